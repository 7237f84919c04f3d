#pragma once

#include <QObject>
#include <QSize>

namespace forms {

// The logical size that a window of `pixels` shows at a zoom.
QSize unzoomedSize(QSize pixels, double zoom);

// The one zoom of all the program's windows, kept for the run.
class Zoom : public QObject {
    Q_OBJECT

public:
    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    void setPercent(int percent);

signals:
    void changed();

private:
    int percent_ = 100;
};

Zoom& programZoom();

} // namespace forms
