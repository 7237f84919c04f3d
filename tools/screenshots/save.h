#pragma once

#include <QDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

// Saves what the window shows as <directory>/<name>.png; a picture that cannot be written
// ends the program with a failure.
inline void save(QWidget& window, const QString& directory, const QString& name)
{
    const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}
