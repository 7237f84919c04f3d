// SPDX-License-Identifier: MIT
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace windowing {

void useDesktopLanguage(const QString& program)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Japanese has no file: the texts are written in it.
    if (translator->load(QLocale(), program, QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace windowing
