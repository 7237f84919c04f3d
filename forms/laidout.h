// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"
#include "twips.h"

#include <QRect>
#include <QString>
#include <optional>

class QObject;
class QStyle;
class QWidget;

namespace forms {

// What a control keeps of its layout, so that its window can show it at any zoom: its
// place in its container, in twips, and its font. The zoom it is shown at is its window's
// (FormDisplay::zoom), read there.
class LaidOut {
public:
    LaidOut(const LaidOut&) = delete;
    LaidOut& operator=(const LaidOut&) = delete;
    virtual ~LaidOut() = default;

    void setPlace(const Twips& where);
    // Shows the control at its window's zoom times its place, where the window shows its
    // client area, with its font made afresh at that zoom: the window calls it whenever
    // its zoom or that place changes.
    void layOut();
    double zoom() const; // 1 outside a window of the program

protected:
    LaidOut(QWidget& control, const Twips& where, std::optional<FontSpec> font);
    // Names the control and puts it at its place with its font; called once the control
    // is made, since setting the font runs the control's own handlers.
    void setUp(const QString& name, const QString& caption);
    // Takes the font made for the layout at the zoom.
    virtual void takeFont(const QFont& font);
    // What the control fits to its place and font once they are set afresh at a zoom.
    virtual void relaidOut() {}

private:
    QRect shownPlace() const;

    QWidget& control_;
    Twips place_;
    std::optional<FontSpec> font_;
};

// The application's style with the tick boxes and choice marks of check boxes and option
// buttons as large as their zoom makes them, and bold captions bold at any size, for as
// long as `owner` lives.
QStyle* makeZoomedStyle(QObject& owner);

} // namespace forms
