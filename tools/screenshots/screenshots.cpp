// SPDX-License-Identifier: MIT
// Pictures of every window of the three programs, reached as a teacher would: quadshift's
// four windows stepped to the values of the README, balldrop in the middle of a fall, and
// polyplot's introduction and a few curves typed in.
// usage: screenshots <directory>
#include "application.h"
#include "balldrop_form1.h"
#include "program.h"
#include "quadshift_program.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

QString directory;

// Saves what the window shows as <directory>/<name>.png; a picture that cannot be written
// ends the program with a failure.
void save(QWidget& window, const QString& name)
{
    const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void press(QAbstractButton& button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        button.click();
    QApplication::processEvents();
}

void quadshiftWindows()
{
    quadshift::Program program;
    quadshift::Form1& form1 = program.form1;
    quadshift::Form2& form2 = program.form2;
    quadshift::Form3& form3 = program.form3;
    quadshift::Form4& form4 = program.form4;

    press(form3.row(0).box);
    press(form3.Command1);
    press(form1.Command1, 6); // b = 3
    save(form1, QStringLiteral("quadshift-form1"));

    press(form1.Command7);
    press(form3.row(1).box);
    save(form3, QStringLiteral("quadshift-title")); // the advanced button shows after a first start
    press(form3.Command1);
    press(form2.Command1, 4); // b = 2
    save(form2, QStringLiteral("quadshift-form2"));

    press(form2.Command7);
    press(form3.Command2);
    press(form4.Command1, 4); // p = 2
    press(form4.Command5, 2); // q = -1
    save(form4, QStringLiteral("quadshift-form4"));
}

// In the middle of a fall, with the scale, the data rows and the trail balls shown.
void balldropWindow()
{
    forms::Application application;
    balldrop::Form1 form(application);
    form.ShowWindow();
    form.Option1.click();  // scale
    form.Option3.click();  // every row
    form.Option6.click();  // trail balls
    form.Command2.click(); // a row and a trail ball every second
    // 4.6 seconds: the ball between the trail balls of 4 and 5 seconds
    const qint16 ticks = 23;
    if (!QTest::qWaitFor([&] { return form.tickCount >= ticks; }, 10000) || form.tickCount != ticks) {
        std::fprintf(stderr, "the fall did not stop at tick %d\n", ticks);
        std::exit(1);
    }
    save(form, QStringLiteral("balldrop"));
}

void polyplotScreen()
{
    screen::Screen screen;
    screen.setWindowTitle(QStringLiteral("多項式のグラフ"));
    screen.show();

    // What is typed at each wait for a key: past the introduction, then each polynomial
    // and a key that asks for the next one.
    const QStringList typed = {QStringLiteral("x"), QStringLiteral("0,0,0,2,1\r"),
                               QStringLiteral(" "), QStringLiteral("0,1,0,-9,0\r"),
                               QStringLiteral(" "), QStringLiteral("0.1,0,-2,0,5\r")};
    qsizetype waits = 0;
    QObject::connect(&screen, &screen::Screen::waitingForKey, &screen, [&] {
        if (waits == 0)
            save(screen, QStringLiteral("polyplot-intro"));
        if (waits < typed.size()) {
            QTest::keyClicks(&screen, typed[waits++]);
        } else {
            save(screen, QStringLiteral("polyplot"));
            screen.close();
        }
    });
    polyplot::Program(screen).run();
    if (waits != typed.size()) {
        std::fprintf(stderr, "polyplot ended before its last curve\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    directory = app.arguments().value(1);
    quadshiftWindows();
    balldropWindow();
    polyplotScreen();
}
