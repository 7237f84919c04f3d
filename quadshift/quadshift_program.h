// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "windows.h"

namespace quadshift {

// The program with the windows the tests, the benchmarks and the screenshot tool reach by
// name; every window, in order, is `windows.all()`.
struct Program {
    forms::Application application;
    Windows windows{application};
    Form1& form1 = windows.window<Form1>();
    Form2& form2 = windows.window<Form2>();
    Form3& form3 = windows.window<Form3>();
    Form4& form4 = windows.window<Form4>();
};

} // namespace quadshift
