// SPDX-License-Identifier: MIT
#include "controlmarks.h"

#include "application.h"
#include "form.h"

#include <QPen>
#include <QRegion>
#include <algorithm>

namespace forms {

// darker(250) divides the HSV value by 2.5, so white at 255 gives a grey of 102; black stays
// black.
QColor outlineOn(const QColor& background)
{
    return background.darker(250);
}

QColor focusMarkColor(const QPalette& palette)
{
    return palette.color(QPalette::Highlight).darker(125); // the style's own focus outline
}

bool drawnForPicture(const QWidget& control)
{
    // A control in any other kind of window fails the cast and counts as not drawn for a picture.
    const auto* form = qobject_cast<const Form*>(control.window());
    return form && form->display().drawsPicture();
}

bool showsFocus(const QWidget& control, const QStyleOption& option)
{
    // Form::showEvent sets the window attribute behind State_KeyboardFocusChange, so the mark
    // shows before any Tab press.
    return !drawnForPicture(control) && (option.state & QStyle::State_HasFocus)
           && (option.state & QStyle::State_KeyboardFocusChange);
}

int zoomedWidth(int pixels, double zoom)
{
    // 1 pixel stays 1 at a zoom of 1.4 and becomes 2 at 1.5.
    return std::max(pixels, qRound(pixels * zoom));
}

void drawOutline(QPainter& painter, const QRect& area, const QColor& color, int width)
{
    // An area too small to have an inside is filled whole.
    for (const QRect& edge : QRegion(area).subtracted(area.adjusted(width, width, -width, -width)))
        painter.fillRect(edge, color);
}

void drawFocusMark(QPainter& painter, const QRect& area, const QPalette& palette, double zoom)
{
    const int width = zoomedWidth(2, zoom);
    painter.setPen(QPen(focusMarkColor(palette), width));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its line, so half its width inward keeps the ring inside the area.
    painter.drawRect(QRectF(area).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

void useZoomedStyle(QWidget& control)
{
    if (auto* form = qobject_cast<Form*>(control.window()))
        control.setStyle(form->application().zoomedStyle());
}

} // namespace forms
