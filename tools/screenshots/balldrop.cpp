// A picture of balldrop in the middle of a fall, with the scale, the data rows and the
// trail balls shown.
// usage: screenshots_balldrop <directory>
#include "form1.h"
#include "save.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString directory = app.arguments().value(1);
    Form1 form;
    form.Show();
    form.Option1.click(); // scale
    form.Option3.click(); // every row
    form.Option6.click(); // trail balls
    form.Command2.click(); // a row and a trail ball every second
    // 4.6 seconds: the ball between the trail balls of 4 and 5 seconds
    const qint16 ticks = 23;
    if (!QTest::qWaitFor([&] { return form.tickCount >= ticks; }, 10000) || form.tickCount != ticks) {
        std::fprintf(stderr, "the fall did not stop at tick %d\n", ticks);
        return 1;
    }
    save(form, directory, QStringLiteral("balldrop"));
}
