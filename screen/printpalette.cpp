// SPDX-License-Identifier: MIT
#include "printpalette.h"

#include "palette.h"

#include <QHash>
#include <QVector3D>
#include <algorithm>
#include <limits>

namespace screen {

namespace {

QVector3D channels(const QColor& colour)
{
    return {float(colour.red()), float(colour.green()), float(colour.blue())};
}

} // namespace

PrintPalette::PrintPalette(int background, const QColor& paper, const std::vector<Ink>& inks)
    : background_(paletteColour(background)), paper_(paper)
{
    for (const Ink& ink : inks)
        inks_.push_back({paletteColour(ink.index), ink.ink});
}

QImage PrintPalette::onPaper(const QImage& shown) const
{
    QImage paper = shown.convertToFormat(QImage::Format_RGB32);
    // A picture holds few colours, most of its pixels the background's: each is mixed once.
    QHash<QRgb, QRgb> printedAs;
    QRgb last = background_.rgb();
    QRgb lastPrinted = printed(last);
    for (int y = 0; y < paper.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < paper.width(); ++x) {
            if (line[x] != last) {
                last = line[x];
                const auto known = printedAs.constFind(last);
                lastPrinted = known != printedAs.constEnd() ? *known : *printedAs.insert(last, printed(last));
            }
            line[x] = lastPrinted;
        }
    }
    return paper;
}

// The colour is taken as the one ink that, mixed with the background, comes nearest to
// it, and that much of the ink is put on the paper.
QRgb PrintPalette::printed(QRgb shown) const
{
    const QVector3D background = channels(background_);
    const QVector3D drawn = channels(QColor::fromRgb(shown)) - background;
    float amount = 0;
    QVector3D ink = channels(paper_);
    float nearest = std::numeric_limits<float>::max();
    for (const Mix& mix : inks_) {
        const QVector3D full = channels(mix.shown) - background;
        if (full.isNull())
            continue; // drawn in the background's own colour: nothing shows
        const float share = std::clamp(QVector3D::dotProduct(drawn, full) / full.lengthSquared(), 0.0F, 1.0F);
        const float miss = (drawn - share * full).lengthSquared();
        if (miss < nearest) {
            nearest = miss;
            amount = share;
            ink = channels(mix.printed);
        }
    }
    const QVector3D on = channels(paper_) + amount * (ink - channels(paper_));
    return qRgb(qRound(on.x()), qRound(on.y()), qRound(on.z()));
}

} // namespace screen
