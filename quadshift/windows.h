#pragma once

namespace forms {
class Form;
}

namespace quadshift {

class Form1;
class Form2;
class Form3;
class Form4;

// The program's four windows, which show and hide one another.
struct Windows {
    Form1* form1 = nullptr;
    Form2* form2 = nullptr;
    Form3* form3 = nullptr;
    Form4* form4 = nullptr;
};

// Closing one window closes the other three, in the order Form1, Form2, Form3, Form4.
void UnloadOthers(const Windows& windows, const forms::Form& closing);

} // namespace quadshift
