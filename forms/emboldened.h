// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>

class QPainter;
class QRect;
class QString;

namespace forms {

// Whether Qt would draw the painter's font without its boldness: a bold font whose face
// has no bold gets a synthetic one only in glyphs small enough for Qt's glyph cache;
// larger glyphs, on a whiteboard or a dense screen, are drawn as plain outlines.
bool losesSyntheticBold(const QPainter& painter);

// Draws `text` where QPainter::drawText(rect, flags, text) puts it, emboldened as the
// synthetic bold of smaller sizes is: each outline widened by a 24th of the font's size.
void drawEmboldenedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QBrush& brush);

} // namespace forms
