// SPDX-License-Identifier: MIT
#pragma once

#include "formulalabel.h"

#include <QString>

#include <memory>
#include <typeindex>
#include <vector>

namespace forms {
class Application;
class Form;
} // namespace forms

namespace quadshift {

// What the title shows of a window it offers as a row: the formula to compare with, its
// words, and its label's width and exponent.
struct TitleRow {
    QString formula;
    QString spoken;
    int width;
    forms::ExponentNudge nudge;
};

// The program's windows and the ways between them. The windows ask for a way by what the
// learner meant; only this class knows the windows and the order in which they show and
// hide: they are listed once, in windows.cpp, and a new window is a row there.
class Windows {
public:
    // Opens the program on the title window of the application. The first window of the
    // list counts as loaded from the start, hidden, its Load step having brought up the
    // title; the graph windows themselves are made only when first needed, so that the
    // program starts as fast as its title shows.
    explicit Windows(forms::Application& application);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // A window by its class, made when first asked for.
    template <class W>
    W& window()
    {
        return static_cast<W&>(window(std::type_index(typeid(W))));
    }
    // Every window, each made if it was not yet, in the program's order: Form1, Form2,
    // Form3, Form4. The tests and the benchmarks go through them by this.
    std::vector<forms::Form*> all();
    // The rows the title offers, in order: y = x² + 3, y = (x − 2)².
    std::vector<TitleRow> titleRows() const;

    // The Load step of a graph window: the window hides and the title shows.
    void GraphWindowLoaded(forms::Form& loading);
    // Opens the window of the title's row `row`, counted from 0.
    void StartChosenRow(int row);
    void OpenAdvanced();
    void BackToTitle(forms::Form& from);
    // Closing one window closes the others, in the program's order.
    void CloseAll(const forms::Form& closing);

private:
    struct Entry;
    static std::vector<Entry> listed();

    forms::Form& window(std::type_index type);
    forms::Form& window(Entry& entry);
    forms::Form& title();

    std::vector<Entry> entries_;
    forms::Application& application_;
    bool loadingFormerly_ = false; // the first window's Load step, whose showing of the title was at the start
};

} // namespace quadshift
