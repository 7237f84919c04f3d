// SPDX-License-Identifier: MIT
#pragma once

#include "fonts.h"
#include "twips.h"

#include <QPoint>
#include <QString>
#include <optional>

class QObject;
class QStyle;
class QWidget;

namespace forms {

// What a control keeps of its layout, so that its window can show it at any zoom: its
// place in its container, in twips, and its font.
class LaidOut {
public:
    LaidOut(const LaidOut&) = delete;
    LaidOut& operator=(const LaidOut&) = delete;
    virtual ~LaidOut() = default;

    void setPlace(const Twips& where);
    // Shows the control at `zoom` times its place, moved by `offset` pixels, with its font
    // made afresh at `zoom` times its size.
    void setZoom(double zoom, QPoint offset);
    double zoom() const { return zoom_; }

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
    QWidget& control_;
    Twips place_;
    std::optional<FontSpec> font_;
    double zoom_ = 1;
    QPoint offset_;
};

// The application's style with the tick boxes and choice marks of check boxes and option
// buttons as large as their zoom makes them, and bold captions bold at any size, for as
// long as `owner` lives.
QStyle* makeZoomedStyle(QObject& owner);

} // namespace forms
