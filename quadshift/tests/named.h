// SPDX-License-Identifier: MIT
#pragma once

#include "quadshift_program.h"

#include <QTest>

namespace quadshift {

// One of the program's four windows, by its name ("Form3").
inline forms::Form* windowNamed(Program& program, const QString& name)
{
    for (forms::Form* form : program.windows.all()) {
        if (form->objectName() == name)
            return form;
    }
    QTest::qFail(qPrintable("no window " + name), __FILE__, __LINE__);
    return nullptr;
}

// The numbers of the windows shown, in order: "23" while Form2 shows over the title.
inline QString visibleWindows(Program& p)
{
    QString visible;
    for (forms::Form* form : p.windows.all()) {
        if (form->isVisible())
            visible += form->objectName().back();
    }
    return visible;
}

// A control by its window and name ("Form1.Text1").
inline QWidget* controlNamed(Program& program, const QString& windowAndControl)
{
    forms::Form* form = windowNamed(program, windowAndControl.section('.', 0, 0));
    auto* control =
        form ? form->findChild<QWidget*>(windowAndControl.section('.', 1), Qt::FindDirectChildrenOnly) : nullptr;
    if (!control)
        QTest::qFail(qPrintable("no control " + windowAndControl), __FILE__, __LINE__);
    return control;
}

} // namespace quadshift
