// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

namespace forms {
class Application;
class Form;
} // namespace forms

namespace quadshift {

class Form1;
class Form2;
class Form3;
class Form4;

// The program's windows and the ways between them. The windows ask for a way by what the
// learner meant; only this class knows the windows and the order in which they show and
// hide, so a new window is added here and nowhere else.
class Windows {
public:
    // Opens the program on the title window of the application. Form1 counts as loaded
    // from the start, hidden, its Load step having brought up the title; the graph
    // windows themselves are made only when first needed, so that the program starts as
    // fast as its title shows.
    explicit Windows(forms::Application& application);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // Each window, made when first asked for.
    Form1& form1();
    Form2& form2();
    Form3& form3() { return *form3_; }
    Form4& form4();
    // Every window, each made if it was not yet, in the program's order: Form1, Form2,
    // Form3, Form4. The tests and the benchmarks go through them by this.
    std::vector<forms::Form*> all();

    // The Load step of a graph window: the window hides and the title shows.
    void GraphWindowLoaded(forms::Form& loading);
    enum class Row { First, Second }; // the title's rows: y = x² + 3, y = (x − 2)²
    void StartChosenRow(Row row);
    void OpenAdvanced();
    void BackToTitle(forms::Form& from);
    // Closing one window closes the others, in the order Form1, Form2, Form3, Form4.
    void CloseAll(const forms::Form& closing);

private:
    // The windows made so far, in the program's order, a window not made yet as null.
    std::vector<forms::Form*> made() const;

    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form4> form4_;
    forms::Application& application_;
    bool loadingFormerly_ = false; // Form1's Load step, whose showing of the title was at the start
};

} // namespace quadshift
