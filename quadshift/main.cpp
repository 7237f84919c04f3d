#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Windows windows;
    Form1 form1(windows);
    Form2 form2(windows);
    Form3 form3(windows);
    Form4 form4(windows);
    windows = {&form1, &form2, &form3, &form4};
    form1.Load(); // opens hidden; its Load step shows the title window
    return app.exec();
}
