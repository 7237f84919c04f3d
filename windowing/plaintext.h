// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleTextInterface>
#include <QRect>

namespace windowing {

// Text a reader reads but cannot select: the whole of content(), with the caret where
// the subclass puts it. Each character is placed at the whole object's area.
class PlainText : public QAccessibleTextInterface {
public:
    virtual QString content() const = 0;
    virtual QRect area() const = 0; // on the screen

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return area(); }
    int offsetAtPoint(const QPoint& point) const override { return area().contains(point) ? 0 : -1; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

} // namespace windowing
