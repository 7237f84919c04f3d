// SPDX-License-Identifier: MIT
#pragma once

#include "plaintext.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace windowing {

// A row of text that a window shows without a widget of its own, as a reader meets it:
// a read-only line of text in the window, named by its text, invisible while the window
// is hidden; the subclass says what it holds and where it is.
class TextRow : public QAccessibleInterface, public PlainText {
public:
    explicit TextRow(QWidget& window) : window_(&window) {}

    virtual QString name() const { return content(); }

    bool isValid() const override { return window_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name() : QString(); }
    using PlainText::text;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return area(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isShown();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

protected:
    // The window, while it is there and shown; null otherwise.
    QWidget* shownWindow() const { return isShown() ? window_.data() : nullptr; }
    bool isShown() const { return window_ && window_->isVisible(); }

private:
    QPointer<QWidget> window_;
};

} // namespace windowing
