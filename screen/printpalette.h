// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <vector>

namespace screen {

// How the screen's picture goes on paper: the background becomes the paper and each
// colour drawn on it an ink, so that a printed worksheet costs no page of toner. A pixel
// smoothed between a colour and the background is as much of that colour's ink on the
// paper, so every line and circle keeps its place and its smooth edge.
class PrintPalette {
public:
    struct Ink {
        int index; // of the screen's palette
        QColor ink;
    };
    PrintPalette(int background, const QColor& paper, const std::vector<Ink>& inks);

    QImage onPaper(const QImage& shown) const;

private:
    struct Mix {
        QColor shown;
        QColor printed;
    };
    QRgb printed(QRgb shown) const;

    QColor background_;
    QColor paper_;
    std::vector<Mix> inks_;
};

} // namespace screen
