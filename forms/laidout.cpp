// SPDX-License-Identifier: MIT
#include "laidout.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace forms {

namespace {

// The application's style, with the tick boxes and choice marks of check boxes and option
// buttons as large as their zoom makes them.
class ZoomedMarks : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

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

QStyle* makeZoomedMarks(QObject& owner)
{
    auto* style = new ZoomedMarks(QStyleFactory::create(QApplication::style()->name()));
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
        control_.setFont(makeFont(*font_));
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
    if (font_ && newFont) {
        control_.setFont(makeFont(*font_, zoom_));
        fontChanged();
    }
}

} // namespace forms
