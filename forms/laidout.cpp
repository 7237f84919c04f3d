// SPDX-License-Identifier: MIT
#include "laidout.h"

#include "emboldened.h"
#include "form.h"
#include "storedpicture.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cstring>
#include <qdrawutil.h>

namespace forms {

namespace {

// Fusion's own frame picture, kept as bare pixels at build time (framepicture.cpp): Fusion
// reads its PNG by file name, which has Qt try every image plugin on it first, loading each.
QPixmap fusionFramePicture()
{
    const QResource stored(QStringLiteral(":/forms/groupbox.argb"));
    qint32 size[2] = {0, 0}; // its width and height come first
    // Compressed data would not start with the two integers. The null pixmap returned here, also
    // for a missing resource, makes drawPrimitive fall back to the base style.
    if (stored.size() < qint64(sizeof size) || stored.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // Copied, not read through a cast pointer, as the resource's bytes need not be aligned for a
    // qint32.
    std::memcpy(size, stored.data(), sizeof size);
    return QPixmap::fromImage(windowing::storedPicture(stored, QSize(size[0], size[1]), sizeof size));
}

// The application's style, with the tick boxes and choice marks of check boxes and option
// buttons as large as their zoom makes them, bold captions bold at any size, and frames
// drawn without decoding a picture.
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
        // NoRole means the caller has already set the pen, so its colour is kept.
        const QBrush brush = role == QPalette::NoRole
                                 ? painter->pen().brush()
                                 : palette.brush(enabled ? QPalette::Active : QPalette::Disabled, role);
        drawEmboldenedText(*painter, rect, flags, text, brush);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // compare() gives 0 for equal names, so any style but Fusion draws its own frame.
        if (element != PE_FrameGroupBox || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (groupBoxFrame_.isNull())
            groupBoxFrame_ = fusionFramePicture();
        if (groupBoxFrame_.isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        // A widget that is no QGroupBox counts as having a title. With a text height of 17 and an
        // indicator of 14, the frame starts 3 + 17 = 20 pixels down; a bare box's starts at 3.
        const bool bare = box && !box->isCheckable() && box->title().isEmpty();
        constexpr int fusionTopMargin = 3;
        const int top =
            fusionTopMargin
            + (bare ? 0 : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()));
        // The 6-pixel corners keep their size; only the edges and the middle stretch.
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        // Null for a widget that is not a LaidOut, or for no widget; the metric then stays
        // unzoomed. At zoom 1.5 a 13-pixel indicator becomes 19.5, rounded to 20.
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

private:
    mutable QPixmap groupBoxFrame_; // read at the first frame drawn
};

} // namespace

QStyle* makeZoomedStyle(QObject& owner)
{
    // A new instance of the same style, because QProxyStyle takes ownership of its base and the
    // application's own must stay with the application.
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
    control_.setGeometry(shownPlace());
    if (font_)
        takeFont(makeFont(*font_, zoom()));
}

void LaidOut::takeFont(const QFont& font)
{
    control_.setFont(font);
}

double LaidOut::zoom() const
{
    const auto* form = qobject_cast<const Form*>(control_.window());
    return form ? form->display().zoom() : 1;
}

QRect LaidOut::shownPlace() const
{
    const auto* form = qobject_cast<const Form*>(control_.window());
    if (!form)
        return toPixels(place_);
    // The window's own controls move with its client area; those in a frame, with the frame.
    const QPoint offset = control_.parentWidget() == form ? form->display().origin() : QPoint();
    return toPixels(place_, form->display().zoom()).translated(offset);
}

void LaidOut::setPlace(const Twips& where)
{
    place_ = where;
    control_.setGeometry(shownPlace());
}

void LaidOut::layOut()
{
    control_.setGeometry(shownPlace());
    if (font_) {
        takeFont(makeFont(*font_, zoom()));
        relaidOut();
    }
}

} // namespace forms
