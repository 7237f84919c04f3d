// Pictures of quadshift's four windows, reached and stepped as a teacher would.
// usage: screenshots_quadshift <directory>
#include "program.h"
#include "save.h"

#include <QApplication>

namespace {

void press(QAbstractButton& button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        button.click();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString directory = app.arguments().value(1);
    Program program;
    Form1& form1 = program.form1;
    Form2& form2 = program.form2;
    Form3& form3 = program.form3;
    Form4& form4 = program.form4;

    press(form3.Check1);
    press(form3.Command1);
    press(form1.Command1, 6); // b = 3
    save(form1, directory, QStringLiteral("quadshift-form1"));

    press(form1.Command7);
    press(form3.Check2);
    save(form3, directory, QStringLiteral("quadshift-title")); // the advanced button shows after a first start
    press(form3.Command1);
    press(form2.Command1, 4); // b = 2
    save(form2, directory, QStringLiteral("quadshift-form2"));

    press(form2.Command7);
    press(form3.Command2);
    press(form4.Command1, 4); // p = 2
    press(form4.Command5, 2); // q = -1
    save(form4, directory, QStringLiteral("quadshift-form4"));
}
