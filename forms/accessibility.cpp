// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "controls.h"
#include "form.h"
#include "textrow.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

namespace forms {

namespace {

const char* const readAsPart = "forms_readAsPart";
const char* const readsPrintedTexts = "forms_readsPrintedTexts";

bool isReadAlone(const QWidget& control)
{
    return !control.property(readAsPart).toBool();
}

// One printed text, read as a line of text.
class PrintedRow : public windowing::TextRow {
public:
    PrintedRow(Form& form, const Surface::PrintedText& printed)
        : TextRow(form), text_(printed.text.trimmed()), area_(printed.area)
    {
    }

    QString content() const override { return text_; }
    QRect area() const override
    {
        const QWidget* form = shownWindow();
        return form ? area_.translated(form->mapToGlobal(QPoint(0, 0))) : QRect();
    }

private:
    QString text_;
    QRect area_;
};

// A window as a frame: its controls, without the parts read with another control, then
// the rows printed on it when it asks for them.
class FormView : public QAccessibleWidget {
public:
    explicit FormView(Form* form) : QAccessibleWidget(form, QAccessible::Window)
    {
        for (const Surface::PrintedText& printed : printedRows())
            rows_.push_back({printed, addRow(printed)});
        printing_ = QObject::connect(form, &Form::printedTextsChanged, form, [this] { followPrinting(); });
    }
    ~FormView() override
    {
        QObject::disconnect(printing_);
        for (const Row& row : rows_)
            QAccessible::deleteAccessibleInterface(row.id);
    }
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    int childCount() const override { return int(controls().size() + rows_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList listed = controls();
        if (index >= 0 && index < listed.size())
            return QAccessible::queryAccessibleInterface(listed.at(index));
        const auto row = std::size_t(index - listed.size());
        return index >= 0 && row < rows_.size() ? QAccessible::accessibleInterface(rows_[row].id) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QWidgetList listed = controls();
        if (child->object())
            return int(listed.indexOf(qobject_cast<QWidget*>(child->object())));
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (QAccessible::accessibleInterface(rows_[row].id) == child)
                return int(listed.size() + row);
        }
        return -1;
    }

private:
    struct Row {
        Surface::PrintedText printed;
        QAccessible::Id id;
    };

    Form& form() const { return *static_cast<Form*>(widget()); }

    // The window may ask for them after its view was made.
    std::vector<Surface::PrintedText> printedRows() const
    {
        if (!form().property(readsPrintedTexts).toBool())
            return {};
        return form().surface().printedTexts();
    }

    // In reading order, row by row from the top and left to right, rather than in the
    // order they are stacked.
    QWidgetList controls() const
    {
        QWidgetList listed;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow() && isReadAlone(*control))
                listed.append(control);
        }
        std::stable_sort(listed.begin(), listed.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return listed;
    }

    QAccessible::Id addRow(const Surface::PrintedText& printed) const
    {
        return QAccessible::registerAccessibleInterface(new PrintedRow(form(), printed));
    }

    // Rows printed since keep their objects; the rest leave, newest first, and the new
    // ones come in the order they were printed.
    void followPrinting()
    {
        const std::vector<Surface::PrintedText> now = printedRows();
        std::size_t kept = 0;
        while (kept < rows_.size() && kept < now.size() && rows_[kept].printed == now[kept])
            ++kept;
        const bool telling = QAccessible::isActive();
        while (rows_.size() > kept) {
            const QAccessible::Id id = rows_.back().id;
            if (telling) {
                QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&gone);
            }
            rows_.pop_back();
            QAccessible::deleteAccessibleInterface(id);
        }
        for (std::size_t i = kept; i < now.size(); ++i) {
            rows_.push_back({now[i], addRow(now[i])});
            if (telling) {
                QAccessibleEvent created(QAccessible::accessibleInterface(rows_.back().id), QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&created);
            }
        }
    }

    std::vector<Row> rows_;
    QMetaObject::Connection printing_;
};

QAccessibleInterface* readersView(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<Form*>(object))
        return new FormView(form);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

// A reader that cached a control while it was hidden keeps it hidden: Qt tells it only
// that the control is showing, never that it is visible. So each time a control of a
// window, or the window, is shown it gets a new object, which the reader reads afresh.
// An application filter, because only it sees every control's Show, whenever it was added.
class FreshWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && QAccessible::isActive()) {
            auto* control = qobject_cast<QWidget*>(watched);
            if (control && qobject_cast<Form*>(control->window()) && isReadAlone(*control))
                renew(*control);
        }
        return false;
    }

private:
    static void renew(QWidget& control)
    {
        QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&control);
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleEvent created(&control, QAccessible::ObjectCreated); // made anew, with an id not used before
        QAccessible::updateAccessibility(&created);
    }
};

} // namespace

void installAccessibility(QObject& owner)
{
    QAccessible::installFactory(readersView); // Qt keeps a factory once, however often it is installed
    QCoreApplication::instance()->installEventFilter(new FreshWhenShown(&owner));
}

void readFormulaAs(QWidget& formula, QWidget& exponent, const QString& words)
{
    formula.setAccessibleName(words);
    exponent.setProperty(readAsPart, true);
}

void readPrintedTexts(Form& form)
{
    form.setProperty(readsPrintedTexts, true);
}

} // namespace forms
