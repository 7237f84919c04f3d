// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QtMath>

namespace forms {

namespace {

// The installed font that stands in for a design font where that font is missing.
const QHash<QString, QString>& standIns()
{
    static const QHash<QString, QString> fonts{
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("HG行書体"), QStringLiteral("AoyagiKouzanFontT")},
    };
    return fonts;
}

// The design font itself where it is installed, else its stand-in. Asking Qt for a
// missing family sends it through fontconfig's fallback search for every script of the
// text, which costs more than all the rest of a window's start; a font asked for by its
// installed name is found at once.
QString installedFamily(const QString& family)
{
    QString standIn = standIns().value(family);
    if (standIn.isEmpty() || QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return family;
    return standIn;
}

} // namespace

QFont makeFont(const FontSpec& wanted, double zoom)
{
    QFont font;
    if (!wanted.family.isEmpty())
        font.setFamily(installedFamily(wanted.family));
    if (wanted.points > 0)
        font.setPixelSize(qMax(1, qRound(wanted.points * 96.0 / 72.0 * zoom)));
    font.setBold(wanted.bold);
    return font;
}

} // namespace forms
