// Pictures of polyplot's introduction and of a few curves it has plotted, typed in as a
// learner would.
// usage: screenshots_polyplot <directory>
#include "program.h"
#include "save.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString directory = app.arguments().value(1);
    screen::Screen screen;
    screen.setWindowTitle(QStringLiteral("polyplot"));
    screen.show();

    // What is typed at each wait for a key: past the introduction, then each polynomial
    // and a key that asks for the next one.
    const QStringList typed = {QStringLiteral("x"),
                               QStringLiteral("0,0,0,2,1\r"), QStringLiteral(" "),
                               QStringLiteral("0,1,0,-9,0\r"), QStringLiteral(" "),
                               QStringLiteral("0.1,0,-2,0,5\r")};
    qsizetype waits = 0;
    QObject::connect(&screen, &screen::Screen::waitingForKey, &screen, [&] {
        if (waits == 0)
            save(screen, directory, QStringLiteral("polyplot-intro"));
        if (waits < typed.size()) {
            QTest::keyClicks(&screen, typed[waits++]);
        } else {
            save(screen, directory, QStringLiteral("polyplot"));
            screen.close();
        }
    });
    polyplot::Program(screen).run();
    return waits == typed.size() ? 0 : 1;
}
