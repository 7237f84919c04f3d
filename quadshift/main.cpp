#include "windows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quadshift"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quadshift.svg")));
    quadshift::Windows windows;
    return app.exec();
}
