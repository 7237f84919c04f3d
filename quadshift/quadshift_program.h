#pragma once

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

namespace quadshift {

// The four windows as the program starts them: Form1 opens hidden, and its Load step
// shows the title window.
struct Program {
    Windows windows;
    Form1 form1{windows};
    Form2 form2{windows};
    Form3 form3{windows};
    Form4 form4{windows};

    Program()
    {
        windows = {&form1, &form2, &form3, &form4};
        form1.Load();
    }
};

} // namespace quadshift
