// SPDX-License-Identifier: MIT
#include "mapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace forms {

// The corners may run either way: (0, 100)-(100, 0) over 200 × 100 pixels gives units of 0.5 and
// -1, so y grows upwards.
UserScale UserScale::fromCorners(double x1, double y1, double x2, double y2, QSize client)
{
    // A zero-size client area still yields a usable unit.
    const int width = client.width() > 0 ? client.width() : 1;
    const int height = client.height() > 0 ? client.height() : 1;
    return {x1, y1, (x2 - x1) / width, (y2 - y1) / height};
}

bool fitsSingle(double value)
{
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

std::optional<QLineF> clipSegment(QPointF a, QPointF b, QSize client, double margin)
{
    // Liang–Barsky: keep the parameter range of the segment inside all four edges.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double edge[4] = {-margin, client.width() + margin, -margin, client.height() + margin};
    const double q[4] = {a.x() - edge[0], edge[1] - a.x(), a.y() - edge[2], edge[3] - a.y()};
    double t0 = 0;
    double t1 = 1;
    // -1 means the end was not cut, so cut() leaves both of its coordinates as computed.
    int startEdge = -1;
    int endEdge = -1;
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this edge, so no t crosses it: it is either outside for its
        // whole length or not limited by this edge.
        if (p[k] == 0) {
            if (q[k] < 0)
                return std::nullopt;
            continue;
        }
        // A negative p enters through the edge and raises t0, a positive one leaves and lowers t1.
        // From x = -10 to 30 over a width of 20 with no margin, t0 becomes 10/40 = 0.25 and t1
        // becomes 30/40 = 0.75, which cuts the line to x = 0 and 20.
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1)
                return std::nullopt;
            if (t > t0) {
                t0 = t;
                startEdge = k;
            }
        } else {
            if (t < t0)
                return std::nullopt;
            if (t < t1) {
                t1 = t;
                endEdge = k;
            }
        }
    }
    // A cut end lies exactly on its edge: with far-away ends, a + t * d alone loses it.
    auto cut = [&](double t, int k) {
        QPointF at(a.x() + t * dx, a.y() + t * dy);
        if (k == 0 || k == 1)
            at.setX(edge[k]);
        else if (k == 2 || k == 3)
            at.setY(edge[k]);
        return at;
    };
    return QLineF(cut(t0, startEdge), cut(t1, endEdge));
}

std::optional<QLineF> crispLine(QLineF line, int width, QSize client)
{
    // An odd width is centred on the middle of a pixel, an even one on the border between two, so
    // that both sides of the stroke fall on pixel borders.
    const double centre = width % 2 ? 0.5 : 0.0;
    if (line.y1() == line.y2()) {
        const double y = pixelIndex(line.y1(), client.height()) + centre;
        return QLineF(line.x1(), y, line.x2(), y);
    }
    if (line.x1() == line.x2()) {
        const double x = pixelIndex(line.x1(), client.width()) + centre;
        return QLineF(x, line.y1(), x, line.y2());
    }
    return std::nullopt;
}

DeviceStroke deviceStroke(QLineF crisp, int width, double scale, QPointF offset)
{
    // Width 1 at scale 1.5 gives thickness 2. With its centre at 10.5 and no offset, the band
    // starts at round(10 × 1.5) = 15, so the centre is 16 and the stroke covers 15 to 17.
    const int thickness = std::max(1, int(std::lround(width * scale)));
    auto centreAcross = [&](double centre, double from) {
        return std::round((centre - width / 2.0) * scale + from) + thickness / 2.0;
    };
    if (crisp.y1() == crisp.y2()) {
        const double y = centreAcross(crisp.y1(), offset.y());
        return {QLineF(crisp.x1() * scale + offset.x(), y, crisp.x2() * scale + offset.x(), y), thickness};
    }
    const double x = centreAcross(crisp.x1(), offset.x());
    return {QLineF(x, crisp.y1() * scale + offset.y(), x, crisp.y2() * scale + offset.y()), thickness};
}

int pixelIndex(double coordinate, int extent)
{
    // Flooring sends -0.5 to -1, not to 0, so coordinates before the first pixel stay outside.
    // With an extent of 100, 100.0 gives 99 but 100.5 gives 100.
    const double index = std::floor(coordinate);
    if (index == extent && coordinate - extent < 1e-6)
        return extent - 1;
    return int(index);
}

} // namespace forms
