// SPDX-License-Identifier: MIT
#include "laidout.h"

#include "emboldened.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace forms {

namespace {

// The application's style, with the tick boxes and choice marks of check boxes and option
// buttons as large as their zoom makes them, and bold captions bold at any size.
class ZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        if (text.isEmpty() || !losesSyntheticBold(*painter)) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        const QBrush brush = role == QPalette::NoRole
                                 ? painter->pen().brush()
                                 : palette.brush(enabled ? QPalette::Active : QPalette::Disabled, role);
        drawEmboldenedText(*painter, rect, flags, text, brush);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        const auto* control = dynamic_cast<const LaidOut*>(widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return control ? qRound(size * control->zoom()) : size;
        default:
            return size;
        }
    }
};

} // namespace

QStyle* makeZoomedStyle(QObject& owner)
{
    auto* style = new ZoomedStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&owner);
    return style;
}

LaidOut::LaidOut(QWidget& control, const Twips& where, std::optional<FontSpec> font)
    : control_(control), place_(where), font_(std::move(font))
{
}

void LaidOut::setUp(const QString& name, const QString& caption)
{
    control_.setObjectName(name);
    control_.setAccessibleName(caption);
    control_.setGeometry(toPixels(place_));
    if (font_)
        takeFont(makeFont(*font_));
}

void LaidOut::takeFont(const QFont& font)
{
    control_.setFont(font);
}

void LaidOut::setPlace(const Twips& where)
{
    place_ = where;
    control_.setGeometry(toPixels(place_, zoom_).translated(offset_));
}

void LaidOut::setZoom(double zoom, QPoint offset)
{
    if (zoom == zoom_ && offset == offset_)
        return;
    const bool newFont = zoom != zoom_;
    zoom_ = zoom;
    offset_ = offset;
    control_.setGeometry(toPixels(place_, zoom_).translated(offset_));
    if (font_ && newFont)
        takeFont(makeFont(*font_, zoom_));
    if (font_)
        relaidOut();
}

} // namespace forms
