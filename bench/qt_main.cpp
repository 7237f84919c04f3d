// SPDX-License-Identifier: MIT
// The main of every benchmark program: the widgets need an application, without a display
// and, so that windows can be zoomed as they would be on one, on a screen as large as an
// interactive whiteboard's.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const QTemporaryDir directory;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString screens = directory.filePath(QStringLiteral("screens.json"));
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly)
            && file.write(R"({"screens": [{"name": "whiteboard", "x": 0, "y": 0, "width": 3840, "height": 2160,
                             "logicalDpi": 96}]})")
                   > 0)
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toUtf8());
        else
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
