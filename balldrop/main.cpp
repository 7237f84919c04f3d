#include "balldrop_form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("balldrop"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/balldrop.svg")));
    balldrop::Form1 form1;
    form1.Show();
    return app.exec();
}
