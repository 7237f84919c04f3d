// SPDX-License-Identifier: MIT
#include "windows.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>

namespace quadshift {

namespace {

// What a window is to the others.
enum class Role {
    Row,      // a graph window the title offers as one of its rows
    Title,    // the title window, made and shown at the start
    Advanced, // the graph window "発展" opens once a row has been started
};

using Make = std::unique_ptr<forms::Form> (*)(forms::Application&, Windows&);

template <class W>
std::unique_ptr<forms::Form> make(forms::Application& application, Windows& windows)
{
    return std::make_unique<W>(application, windows);
}

// The title reads its rows' texts; each is marked where it is written, for the translations.
QString titleText(const char* text)
{
    return QCoreApplication::translate("quadshift::Form3", text);
}

} // namespace

struct Windows::Entry {
    Role role;
    std::type_index type;
    Make make;
    TitleRow row; // for a row of the title only
    std::unique_ptr<forms::Form> form = nullptr;
};

// The program's windows, in its order; the first is the start-up window. A new window is
// a row here.
std::vector<Windows::Entry> Windows::listed()
{
    std::vector<Entry> entries;
    entries.push_back({Role::Row,
                       typeid(Form1),
                       make<Form1>,
                       {titleText(QT_TRANSLATE_NOOP("quadshift::Form3", "y=x^2 +3 と比較する")),
                        titleText(QT_TRANSLATE_NOOP("quadshift::Form3", "y イコール x の2乗 プラス 3 と比較する")),
                        3615,
                        {-127, -120}}});
    entries.push_back({Role::Row,
                       typeid(Form2),
                       make<Form2>,
                       {titleText(QT_TRANSLATE_NOOP("quadshift::Form3", "y=(x-2)^2 と比較する")),
                        titleText(QT_TRANSLATE_NOOP("quadshift::Form3",
                                                    "y イコール かっこ x マイナス 2 かっこ閉じ の2乗 と比較する")),
                        3735,
                        {-122, -240}}});
    entries.push_back({Role::Title, typeid(Form3), make<Form3>, {}});
    entries.push_back({Role::Advanced, typeid(Form4), make<Form4>, {}});
    return entries;
}

Windows::Windows(forms::Application& application) : entries_(listed()), application_(application)
{
    // What the first window's Load step does at the start: that window hides, which a
    // window not yet made is, and the title shows.
    title().ShowWindow();
}

Windows::~Windows() = default;

forms::Form& Windows::window(Entry& entry)
{
    if (!entry.form) {
        entry.form = entry.make(application_, *this);
        if (&entry == &entries_.front()) {
            const QScopedValueRollback formerly(loadingFormerly_, true);
            entry.form->Load();
        }
    }
    return *entry.form;
}

forms::Form& Windows::window(std::type_index type)
{
    return window(*std::find_if(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; }));
}

forms::Form& Windows::title()
{
    return window(
        *std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.role == Role::Title; }));
}

std::vector<forms::Form*> Windows::all()
{
    std::vector<forms::Form*> all;
    for (Entry& entry : entries_)
        all.push_back(&window(entry));
    return all;
}

std::vector<TitleRow> Windows::titleRows() const
{
    std::vector<TitleRow> rows;
    for (const Entry& entry : entries_) {
        if (entry.role == Role::Row)
            rows.push_back(entry.row);
    }
    return rows;
}

void Windows::GraphWindowLoaded(forms::Form& loading)
{
    // The title stays behind Form2: Form2 loads at its first showing, and its Load step
    // shows the title before Form2 itself shows over it. Form1 loads at the start, hidden,
    // which opens the program on the title; Form4's first showing raises the title only
    // for OpenAdvanced to hide it again.
    loading.HideWindow();
    if (!loadingFormerly_)
        title().ShowWindow();
}

void Windows::StartChosenRow(int row)
{
    title().HideWindow();
    int index = 0;
    for (Entry& entry : entries_) {
        if (entry.role == Role::Row && index++ == row)
            window(entry).ShowWindow();
    }
}

void Windows::OpenAdvanced()
{
    for (Entry& entry : entries_) {
        if (entry.role == Role::Advanced)
            window(entry).ShowWindow();
    }
    title().HideWindow();
    // The rows' windows last to first: Form2, then Form1.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->role == Role::Row)
            window(*entry).HideWindow();
    }
}

void Windows::BackToTitle(forms::Form& from)
{
    // Hiding a window loads it first, so every row's window is loaded on every way back.
    for (Entry& entry : entries_) {
        if (entry.role == Role::Row)
            window(entry).HideWindow();
    }
    from.HideWindow();
    title().ShowWindow();
}

void Windows::CloseAll(const forms::Form& closing)
{
    for (Entry& entry : entries_) {
        if (entry.form && entry.form.get() != &closing) // a window never made was never loaded
            entry.form->Unload();
    }
}

} // namespace quadshift
