#include "twips.h"

#include <QtMath>

namespace forms {

QRect toPixels(const Twips& place)
{
    return QRect(qRound(place.left / double(twipsPerPixel)), qRound(place.top / double(twipsPerPixel)),
                 qRound(place.width / double(twipsPerPixel)), qRound(place.height / double(twipsPerPixel)));
}

} // namespace forms
