/*
 * Turns layout values into the Qt types used for drawing: twips into logical pixels, colour
 * numbers into QColor and font specs into QFont. Nothing is kept between calls except font
 * substitutions, which makeFont registers with Qt before building its first font.
 */
#include "look.h"

#include <QtMath>

namespace forms {

QRect toPixels(const Twips& place)
{
    // The four values are rounded separately: 22 twips give 1 pixel, 23 give 2.
    return QRect(qRound(place.left / double(twipsPerPixel)), qRound(place.top / double(twipsPerPixel)),
                 qRound(place.width / double(twipsPerPixel)), qRound(place.height / double(twipsPerPixel)));
}

QColor rgbColor(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

QColor QBColor(int index)
{
    static const quint32 palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return rgbColor(palette[qBound(0, index, 15)]);
}

namespace {

void mapDesignFonts()
{
    static const bool mapped = [] {
        QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
        QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
        QFont::insertSubstitution(QStringLiteral("HG行書体"), QStringLiteral("AoyagiKouzanFontT"));
        return true;
    }();
    Q_UNUSED(mapped);
}

} // namespace

QFont makeFont(const FontSpec& wanted)
{
    mapDesignFonts();
    QFont font;
    if (!wanted.family.isEmpty())
        font.setFamily(wanted.family);
    // 9 points become 12 pixels; zero or fewer points keep Qt's default size.
    if (wanted.points > 0)
        font.setPixelSize(qMax(1, qRound(wanted.points * 96.0 / 72.0)));
    font.setBold(wanted.bold);
    return font;
}

} // namespace forms
