// SPDX-License-Identifier: MIT
#include "screenaccessibility.h"

#include "screen.h"
#include "textrow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace screen {

namespace {

// The characters of the cells from `from` up to `to`, row after row; an empty cell reads
// as a blank. A cursor past the last row reads no further.
QString cellsText(const TextGrid& grid, QPoint from, QPoint to)
{
    // The first row is read from `from` on, the last up to but not including `to`, and rows
    // between them in full. With 80 columns, from (5, 2) to (3, 4) takes columns 5 to 79 of row 2,
    // all of row 3 and columns 0 to 2 of row 4.
    QString text;
    for (int row = from.y(); row <= std::min(to.y(), TextGrid::rows - 1); ++row) {
        const int end = row == to.y() ? to.x() : TextGrid::columns;
        for (int column = row == from.y() ? from.x() : 0; column < end; ++column) {
            // The right half of a full-width character is skipped, so the character is read once.
            // Offsets into the text are therefore not column numbers.
            const TextGrid::Cell& cell = grid.at(column, row);
            if (!cell.rightHalf)
                text += cell.character ? QString::fromUcs4(&cell.character, 1) : QStringLiteral(" ");
        }
    }
    return text;
}

// One line as a reader meets it: a row that holds text, or the line being read.
struct Line {
    int row; // where it begins
    // Inclusive: the same as `row` for a printed row, further down for an input line that has run
    // on.
    int lastRow;
    QString text;
    std::optional<int> reading; // which reading, for the line being read
    // An offset into `text`, not a column; 0 for a printed row.
    int caret = 0;

    bool isSameObject(const Line& other) const
    {
        // A line being read is matched by its reading number alone, so typing "1" and then "2"
        // keeps its object, while a rejected line, whose number goes up, gets a new one. A printed
        // row must match in both place and text, so one that moves to another row also becomes a
        // new object.
        return reading ? other.reading == reading : !other.reading && other.row == row && other.text == text;
    }
};

std::vector<Line> linesShown(const Screen& screen)
{
    const TextGrid& grid = screen.textLayer();
    const std::optional<Screen::LineRead> read = screen.lineBeingRead();
    std::vector<Line> lines;
    for (int row = 0; row < TextGrid::rows; ++row) {
        if (read && row == read->promptStart.y()) {
            const QPoint end = grid.cursor();
            const QString text = cellsText(grid, read->promptStart, end);
            // The line ends at the cursor, so the caret stands at the end of its text.
            lines.push_back({row, end.y(), text, read->reading, int(text.size())});
            row = end.y(); // the rows it runs on to are part of it
            continue;
        }
        // The end is exclusive, so column `TextGrid::columns` takes in the whole row. Trimming
        // leaves a blank row empty, and it then gives no line.
        const QString text = cellsText(grid, {0, row}, {TextGrid::columns, row}).trimmed();
        if (!text.isEmpty())
            lines.push_back({row, row, text, std::nullopt, 0});
    }
    return lines;
}

// One line as an accessible object. It answers from its own copy of the Line, which
// ScreenView::followText() replaces through setLine(), so the object and its id last while the
// text is typed on.
class LineObject : public windowing::TextRow {
public:
    LineObject(Screen& screen, Line line) : TextRow(screen), screen_(&screen), line_(std::move(line)) {}

    const Line& line() const { return line_; }
    void setLine(Line line) { line_ = std::move(line); }
    // The keyboard focus stays with the window; the line being read only stands in for it. The
    // window may be gone already, hence the null check.
    bool isFocused() const { return line_.reading && screen_ && screen_->hasFocus(); }

    // The line being read has no name: its text is given by content(), as the value being edited.
    QString name() const override { return line_.reading ? QString() : line_.text; }
    QAccessible::Role role() const override
    {
        return line_.reading ? QAccessible::EditableText : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = TextRow::state();
        state.readOnly = !line_.reading;
        state.editable = bool(line_.reading);
        state.focusable = bool(line_.reading);
        state.focused = isFocused();
        return state;
    }

    QString content() const override { return line_.text; }
    int cursorPosition() const override { return line_.caret; }
    QRect area() const override
    {
        if (!shownWindow())
            return {};
        const QRect picture = screen_->pictureArea();
        // Multiplying before dividing makes neighbouring rows share an edge, with no gap from
        // rounding. For a height of 720 and 25 rows, row 1 begins at 28 and row 2 at 57, so row 0
        // is 28 high and row 1 is 29.
        const auto rowTop = [&](int row) { return picture.top() + picture.height() * row / TextGrid::rows; };
        const QRect rows(picture.left(), rowTop(line_.row), picture.width(),
                         rowTop(line_.lastRow + 1) - rowTop(line_.row));
        return rows.translated(screen_->mapToGlobal(QPoint(0, 0)));
    }

private:
    QPointer<Screen> screen_;
    Line line_;
};

void tell(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

// The window as a frame holding its lines, which it follows as the text changes: a line
// whose text changes is a new one, except the line being read, which changes as it is typed.
class ScreenView : public QAccessibleWidget {
public:
    explicit ScreenView(Screen* screen) : QAccessibleWidget(screen, QAccessible::Window)
    {
        // These lines were there before the view, so they are registered without any event.
        for (Line& line : linesShown(*screen))
            lines_.push_back(add(std::move(line)));
        following_ = QObject::connect(screen, &Screen::textChanged, screen, [this] { followText(); });
        // Qt tells of the window's focus when it comes back to it, after this; the line
        // being read takes it on from there.
        refocusing_ = QObject::connect(qApp, &QApplication::focusChanged, screen, [this](QWidget*, QWidget* now) {
            if (now == widget()) // as a widget: a screen being destroyed gives up the focus too
                QMetaObject::invokeMethod(
                    now, [this] { focusLineBeingRead(); }, Qt::QueuedConnection);
        });
    }
    ~ScreenView() override
    {
        // The connections belong to the window, which can outlive this view; their lambdas hold
        // `this` and must not run after it.
        QObject::disconnect(following_);
        QObject::disconnect(refocusing_);
        // The line objects are registered with Qt on their own and would not go with the view.
        for (const QAccessible::Id id : lines_)
            QAccessible::deleteAccessibleInterface(id);
    }
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    int childCount() const override { return int(lines_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && std::size_t(index) < lines_.size() ? QAccessible::accessibleInterface(lines_[index])
                                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (QAccessible::accessibleInterface(lines_[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Agrees with state() below: while the line has the focus, the window does not claim it as
        // well.
        if (LineObject* reading = lineBeingRead(); reading && reading->isFocused())
            return reading;
        return QAccessibleWidget::focusChild();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (LineObject* reading = lineBeingRead(); reading && reading->isFocused())
            state.focused = false; // the line being read has the focus
        return state;
    }

private:
    Screen& screen() const { return *static_cast<Screen*>(widget()); }
    // The cast holds because lines_ has only ids that add() registered. An id of 0 has no object
    // and must not be passed to be dereferenced.
    static LineObject* object(QAccessible::Id id)
    {
        return static_cast<LineObject*>(QAccessible::accessibleInterface(id));
    }

    LineObject* lineBeingRead() const
    {
        const auto reading =
            std::find_if(lines_.begin(), lines_.end(), [](QAccessible::Id id) { return object(id)->line().reading; });
        return reading == lines_.end() ? nullptr : object(*reading);
    }

    // Qt holds the object from here on; it is released by its id, through
    // deleteAccessibleInterface().
    QAccessible::Id add(Line line)
    {
        return QAccessible::registerAccessibleInterface(new LineObject(screen(), std::move(line)));
    }

    // Matches the lines now shown against the old objects: a match is kept and updated, a line
    // without one gets a new object, and old objects left over are deleted. Events go out only
    // once lines_ is complete, so a reader that asks for the children in reply finds the new
    // state.
    void followText()
    {
        // Must be asked before lines_ is emptied, since lineBeingRead() searches it.
        const bool wasReading = lineBeingRead() != nullptr;
        std::vector<QAccessible::Id> before = std::move(lines_);
        lines_.clear();
        std::vector<QAccessible::Id> added;
        std::vector<std::pair<QAccessible::Id, Line>> changed; // with what each was
        for (Line& line : linesShown(screen())) {
            const auto same = std::find_if(before.begin(), before.end(), [&](QAccessible::Id id) {
                return id != 0 && object(id)->line().isSameObject(line);
            });
            if (same == before.end()) {
                lines_.push_back(add(std::move(line)));
                added.push_back(lines_.back());
                continue;
            }
            // The 0 marks the old object as taken: it is not matched again, and the loop over what
            // is gone passes it by.
            lines_.push_back(std::exchange(*same, 0));
            // The old line is copied before setLine() overwrites it; tellChange() needs both.
            changed.emplace_back(lines_.back(), object(lines_.back())->line());
            object(lines_.back())->setLine(std::move(line));
        }
        // The objects are kept up to date even when nobody listens; only the events are left out.
        const bool telling = QAccessible::isActive();
        for (auto gone = before.rbegin(); gone != before.rend(); ++gone) {
            if (*gone == 0)
                continue;
            if (telling) {
                // Sent before the deletion, as the event refers to an object that must still
                // exist.
                QAccessibleEvent destroyed(object(*gone), QAccessible::ObjectDestroyed);
                tell(destroyed);
            }
            QAccessible::deleteAccessibleInterface(*gone);
        }
        if (!telling)
            return;
        for (const QAccessible::Id id : added) {
            QAccessibleEvent created(object(id), QAccessible::ObjectCreated);
            tell(created);
            // The creation event carries no text, so the whole line is also told as inserted at 0.
            QAccessibleTextInsertEvent appeared(object(id), 0, object(id)->line().text);
            tell(appeared);
        }
        // A printed row that was matched has the same text and caret as before, so tellChange()
        // sends nothing for it.
        for (const auto& [id, was] : changed)
            tellChange(*object(id), was);
        // A new reading takes the focus, including the one that follows a rejected line; typing on
        // in the same reading does not tell of it again. When reading has ended, the focus goes
        // back to the window.
        if (std::any_of(added.begin(), added.end(), [](QAccessible::Id id) { return object(id)->line().reading; })) {
            focusLineBeingRead();
        } else if (wasReading && !lineBeingRead() && screen().hasFocus()) {
            QAccessibleEvent focus(&screen(), QAccessible::Focus);
            tell(focus);
        }
    }

    void focusLineBeingRead() const
    {
        // Checked afresh because the queued call after a focus change may come when the line has
        // been finished or the focus has moved on.
        if (LineObject* reading = lineBeingRead(); reading && reading->isFocused() && QAccessible::isActive()) {
            QAccessibleEvent focus(reading, QAccessible::Focus);
            tell(focus);
        }
    }

    // The line being read has been typed on, or erased back.
    static void tellChange(LineObject& line, const Line& before)
    {
        const QString& was = before.text;
        const QString& is = line.line().text;
        // Everything after the common beginning counts as changed. Erasing the last digit of "X?
        // 12" gives "X? 1": they part at 4, "2" is removed and nothing is inserted, so a removal
        // is told.
        const auto from = std::mismatch(was.begin(), was.end(), is.begin(), is.end());
        const int at = int(from.first - was.begin());
        const QString removed = was.mid(at);
        const QString inserted = is.mid(at);
        if (!removed.isEmpty() && !inserted.isEmpty()) {
            QAccessibleTextUpdateEvent update(&line, at, removed, inserted);
            tell(update);
        } else if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent remove(&line, at, removed);
            tell(remove);
        } else if (!inserted.isEmpty()) {
            QAccessibleTextInsertEvent insert(&line, at, inserted);
            tell(insert);
        }
        // Told after the text, so that the new position fits the text the reader knows.
        if (line.line().caret != before.caret) {
            QAccessibleTextCursorEvent caret(&line, line.line().caret);
            tell(caret);
        }
    }

    // From the top of the screen down; the place in this list is the child index.
    std::vector<QAccessible::Id> lines_;
    QMetaObject::Connection following_;
    QMetaObject::Connection refocusing_;
};

// Qt asks this for objects of other classes too; a null answer leaves them to its other factories.
QAccessibleInterface* readersView(const QString&, QObject* object)
{
    if (auto* screen = qobject_cast<Screen*>(object))
        return new ScreenView(screen);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(readersView); // Qt keeps a factory once, however often it is installed
}

void describeDrawing(Screen& screen, const QString& sentence)
{
    // Sentences pile up, one to a line, until PsCLS(Clear::All) empties the description. tell()
    // only queues the new one, which is spoken when the program next waits for a key.
    const QString before = screen.accessibleDescription();
    screen.setAccessibleDescription(before.isEmpty() ? sentence : before + u'\n' + sentence);
    screen.tell(sentence);
}

} // namespace screen
