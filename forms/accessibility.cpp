// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "announcer.h"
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

// The announcer is no control: a reader meets it only when it speaks.
bool isReadAlone(const QWidget& control)
{
    return !control.property(readAsPart).toBool() && !qobject_cast<const windowing::Announcer*>(&control);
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

// A text box as Qt reads a line edit, but with one run of text attributes over the whole
// line: Qt 6.4 reports the run at each offset as empty, and Orca then reads the line
// without its last character ("2." for 2.5, nothing for 0).
class BoxView : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit BoxView(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box().text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !box().isReadOnly())
            box().setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box().isReadOnly();
        state.readOnly = box().isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text
    QString text(int startOffset, int endOffset) const override
    {
        return box().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box().text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && box().hasSelectedText()) {
            *startOffset = box().selectionStart();
            *endOffset = box().selectionEnd();
        }
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box().deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box().setSelection(startOffset, endOffset - startOffset);
    }
    // Each character is placed at the whole box, as a line edit gives no place of its own.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
    void scrollToSubstring(int startIndex, int) override { box().setCursorPosition(startIndex); }

    // Editing, as typing would
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (box().isReadOnly())
            return;
        QString now = box().text();
        now.replace(startOffset, endOffset - startOffset, text);
        box().setText(now);
    }

private:
    TextBox& box() const { return *static_cast<TextBox*>(widget()); }
};

// An option button as Qt reads one, but not labelled by its frame: a reader that enters
// the frame reads the frame's name, and then read it again as the option's group.
class OptionView : public QAccessibleWidget {
public:
    explicit OptionView(OptionButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && option().accessibleName().isEmpty())
            return option().text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option().isChecked();
        return state;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(option().parentWidget());
        related.removeIf(
            [frame](const auto& relation) { return relation.first == frame && relation.second == QAccessible::Label; });
        return related;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            option().click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton& option() const { return *static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* readersView(const QString& className, QObject* object)
{
    if (auto* option = qobject_cast<OptionButton*>(object))
        return new OptionView(option);
    if (auto* form = qobject_cast<Form*>(object))
        return new FormView(form);
    if (auto* box = qobject_cast<TextBox*>(object))
        return new BoxView(box);
    // By its class name, so that the forms layer's readers do not bring in the pictures.
    if (className == QLatin1String("forms::PictureBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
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
        // Qt's cache of accessible objects follows each object it holds by a connection
        // to its destroyed(), and leaves that connection in place when the object is
        // deleted: one more at every showing, which memory never gets back. Nothing
        // else follows a control's end by that signal, so all go, and the new object
        // makes the one it needs.
        QObject::disconnect(&control, &QObject::destroyed, nullptr, nullptr);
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
