// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>

namespace screen {

// The Japanese monospace font at the size of a text cell: a half-width character is one
// cell wide, a full-width one two. Each character is drawn at its own cell, so the row
// keeps to the grid whatever the font's own advances.
class CellFont {
public:
    explicit CellFont(qreal cellWidth);

    qreal cellWidth() const { return cellWidth_; }
    qreal height() const { return height_; }
    const QFont& font() const { return font_; }
    // Draws `text` with the top-left of its first character's box at `topLeft`.
    void draw(QPainter& painter, QPointF topLeft, const QString& text, const QColor& colour) const;

private:
    QFont font_;
    qreal cellWidth_;
    qreal ascent_;
    qreal height_;
};

} // namespace screen
