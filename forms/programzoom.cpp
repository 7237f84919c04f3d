/*
 * Holds the shared zoom percentage, which signals only real changes, and converts zoomed window
 * sizes back to logical ones.
 */
#include "programzoom.h"

#include <QtGlobal>

namespace forms {

QSize unzoomedSize(QSize pixels, double zoom)
{
    return {qRound(pixels.width() / zoom), qRound(pixels.height() / zoom)};
}

void Zoom::setPercent(int percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    emit changed();
}

Zoom& programZoom()
{
    static Zoom zoom;
    return zoom;
}

} // namespace forms
