// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QtMath>

namespace forms {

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

QFont makeFont(const FontSpec& wanted, double zoom)
{
    mapDesignFonts();
    QFont font;
    if (!wanted.family.isEmpty())
        font.setFamily(wanted.family);
    if (wanted.points > 0)
        font.setPixelSize(qMax(1, qRound(wanted.points * 96.0 / 72.0 * zoom)));
    font.setBold(wanted.bold);
    return font;
}

} // namespace forms
