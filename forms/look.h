#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace forms {

// Places and sizes are laid out in twips: 15 twips to a logical pixel.
constexpr int twipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect toPixels(const Twips& place);

// A colour written &H00BBGGRR: blue in the high byte.
QColor rgbColor(quint32 bbggrr);

// The 16-colour palette (0 black ... 15 white).
QColor QBColor(int index);

struct FontSpec {
    QString family;
    double points = 0;
    bool bold = false;
};

// The font at its point size, sized in logical pixels (96 per inch) so that layouts do
// not depend on the screen's reported resolution. The Japanese design font names are
// mapped onto installed fonts here, once.
QFont makeFont(const FontSpec& wanted);

} // namespace forms
