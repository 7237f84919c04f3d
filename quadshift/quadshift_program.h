// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "windows.h"

namespace quadshift {

// The program's four windows by name, for the tests, the benchmarks and the screenshot tool.
struct Program {
    forms::Application application;
    Windows windows{application};
    Form1& form1 = windows.form1();
    Form2& form2 = windows.form2();
    Form3& form3 = windows.form3();
    Form4& form4 = windows.form4();
};

} // namespace quadshift
