// SPDX-License-Identifier: MIT
#include "cellfont.h"

#include "textgrid.h"

#include <QFontMetricsF>
#include <QList>
#include <QStringView>

namespace screen {

// Fits the font to the text grid, keeping its ascent and height from construction so that draw
// only steps from cell to cell.
CellFont::CellFont(qreal cellWidth) : font_(QStringLiteral("IPAGothic")), cellWidth_(cellWidth)
{
    font_.setStyleHint(QFont::Monospace);
    font_.setPixelSize(qMax(1, qRound(2 * cellWidth))); // a full-width glyph is one em wide
    const QFontMetricsF metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
}

void CellFont::draw(QPainter& painter, QPointF topLeft, const QString& text, const QColor& colour) const
{
    painter.setFont(font_);
    painter.setPen(colour);
    qreal x = topLeft.x();
    for (const char32_t character : QStringView(text).toUcs4()) {
        // drawText places the baseline, so the ascent is added to reach the top.
        painter.drawText(QPointF(x, topLeft.y() + ascent_), QString::fromUcs4(&character, 1));
        // Qualified because the member cellWidth() hides the free function.
        x += screen::cellWidth(character) * cellWidth_;
    }
}

} // namespace screen
