// SPDX-License-Identifier: MIT
#include "screen.h"

#include "cellfont.h"
#include "coordinates.h"
#include "inputline.h"
#include "palette.h"
#include "picturecopy.h"
#include "screenaccessibility.h"
#include "typednumbers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace screen {

namespace {

// Until the program sets its window coordinates, they are the pixels of the default size.
const QRectF defaultWindow(QPointF(0, 0), Screen::laidOutSize);

// Printable ASCII, the full-width characters that stand for it in a number, and the
// dashes an input method types for a minus.
bool isTypable(QChar key)
{
    const char16_t ascii = windowing::asciiForm(key).unicode();
    return (ascii >= 0x20 && ascii < 0x7F) || windowing::isMinusDash(key);
}

// Keys that give no character but that a learner asked for "any key" presses all the
// same. F11 is the window's full-screen key, and Alt, Ctrl or Meta with a key are the
// desktop's, not the program's.
bool isKeyWithoutCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Insert:
        return true;
    case Qt::Key_F11:
        return false;
    default:
        return event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35;
    }
}

} // namespace

Screen::Screen(QWidget* parent) : QWidget(parent), graphics_(defaultWindow)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(Screen::sizeHint());
    installAccessibility();
    windowing::addPictureCopyKey(*this, announcer_, [this] { return picture(windowing::pictureCopyScale); });
}

void Screen::PsWINDOW1(float x1, float y1, float x2, float y2)
{
    graphics_.setWindow(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    update();
}

void Screen::PsCLS(Clear what)
{
    if (what == Clear::All) {
        graphics_.clear(paletteColour(background_));
        if (!accessibleDescription().isEmpty())
            setAccessibleDescription({}); // it told what was drawn
    }
    text_.clear();
    update();
    emit textChanged();
}

void Screen::PsCOLOR(int text)
{
    textColour_ = text;
}

void Screen::PsCOLOR(int text, int background, int, int)
{
    textColour_ = text;
    background_ = background;
}

void Screen::PsLOCATE(int column, int row)
{
    text_.locate(column, row);
}

void Screen::PsPRINTs(const QString& text)
{
    text_.print(text, textColour_);
    untold_ << text;
}

void Screen::PsPRINT5()
{
    text_.newLine();
}

void Screen::PsPRINTend()
{
    update();
    emit textChanged();
}

void Screen::PsINPUTs(const QString& prompt)
{
    promptStart_ = text_.cursor();
    text_.print(prompt, textColour_);
    prompt_ = prompt;
    untold_ << prompt;
    update(); // readers are told of the prompt with the line read after it
}

std::optional<Screen::LineRead> Screen::lineBeingRead() const
{
    if (!readingLine_)
        return std::nullopt;
    return LineRead{promptStart_, lineReadings_};
}

void Screen::PsINPUT(std::initializer_list<std::reference_wrapper<float>> variables)
{
    const QPoint start = text_.cursor();
    QString line;
    readingLine_ = true;
    setAttribute(Qt::WA_InputMethodEnabled); // the keys wait for no input method
    ++lineReadings_;
    update();
    emit textChanged();
    for (;;) {
        const QChar key = nextKey();
        if (key == u'\r') {
            if (const auto numbers = parseNumbers(line, qsizetype(variables.size()))) {
                auto number = numbers->cbegin();
                for (float& variable : variables)
                    variable = *number++;
                break;
            }
            ++lineReadings_;
            tell(tr("「%1」は受け付けられません。").arg(line));
            tell(prompt_);
            line.clear();
            rewriteInput(start, line);
        } else if (key == u'\b') {
            if (!line.isEmpty()) {
                line.chop(1);
                rewriteInput(start, line);
            }
        } else if (isTypable(key) && text_.hasRoomFor(cellWidth(key.unicode()))) {
            line += key;
            text_.print(key, textColour_);
            update();
            emit textChanged();
        }
    }
    readingLine_ = false;
    setAttribute(Qt::WA_InputMethodEnabled, false);
    composition_.clear();
    update();
    emit textChanged();
}

void Screen::rewriteInput(QPoint start, const QString& line)
{
    // Every cell from the start to the cursor, which counts the two of a full-width
    // character and a cell left empty where one went on at the next row.
    const QPoint end = text_.cursor();
    const int shownCells = (end.y() - start.y()) * TextGrid::columns + end.x() - start.x();
    text_.locate(start.x(), start.y());
    text_.print(QString(shownCells, u' '), textColour_);
    text_.locate(start.x(), start.y());
    text_.print(line, textColour_);
    update();
    emit textChanged();
}

QString Screen::PfINKEY24()
{
    if (keys_.isEmpty()) {
        lookForKey();
        if (keys_.isEmpty()) {
            pollFoundNoKey_ = true;
            return {};
        }
    }
    return nextKey();
}

QChar Screen::nextKey()
{
    while (keys_.isEmpty()) {
        lookForKey();
        sleepUntilWoken();
    }
    const QChar key = keys_.front();
    keys_.remove(0, 1);
    return key;
}

void Screen::lookForKey()
{
    woken_ = false;
    tellUntold();
    emit waitingForKey();
    if (closed_)
        throw ProgramEnd{};
}

void Screen::sleepUntilWoken()
{
    if (!woken_)
        sleep_.exec();
    if (closed_)
        throw ProgramEnd{};
}

void Screen::wake()
{
    woken_ = true;
    sleep_.quit();
}

void Screen::tellUntold()
{
    if (untold_.isEmpty())
        return;
    announcer_.announce(untold_.join(u' '));
    untold_.clear();
}

void Screen::PsLINE(float x1, float y1, float x2, float y2, int colour)
{
    draw(Line{QLineF(x1, y1, x2, y2), colour});
}

void Screen::PsCIRCLE(float x, float y, float radius, int colour, float ratio)
{
    draw(Ellipse{QPointF(x, y), radius, radius * ratio, colour});
}

void Screen::PsSYMBOL40(float x, float y, const QString& text, float scaleX, float scaleY, int colour)
{
    draw(Symbol{QPointF(x, y), text, scaleX, scaleY, colour});
}

void Screen::draw(const Shape& shape)
{
    const QRect area = pictureArea();
    // Known before the first shape, so that it is drawn at the size shown as well.
    graphics_.setReferenceSize(largestPicture());
    graphics_.showAt(area.size(), devicePixelRatioF());
    if (!graphics_.add(shape))
        return;
    emit shapeDrawn(shape);
    // Only the shape's own area is painted again: a curve is drawn one circle at a time.
    const QRectF covered = windowToPicture(graphics_.window(), area.size()).mapRect(graphics_.bounds(shape));
    // Cut to the picture first: a shape far outside it would not fit whole-pixel coordinates.
    update((covered.translated(area.topLeft()) & QRectF(area)).toAlignedRect().adjusted(-1, -1, 1, 1) & area);
}

void Screen::PsEND()
{
    throw ProgramEnd{};
}

void Screen::PbCheckTrapMsg()
{
    QCoreApplication::processEvents();
    if (closed_)
        throw ProgramEnd{};
    // After a poll that found no key the program polls again at once: rather than spin,
    // it sleeps in the event loop until a key or a close wakes it.
    if (std::exchange(pollFoundNoKey_, false) && keys_.isEmpty()) {
        lookForKey();
        sleepUntilWoken();
    }
}

void Screen::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), paletteColour(background_));
    const QRect area = pictureArea();
    graphics_.paint(painter, area.topLeft(), area.size(), devicePixelRatioF());
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const Cells cells(area.size());
    drawText(painter, cells, event->rect().translated(-area.topLeft()));
    drawTyping(painter, cells, area.height());
}

Screen::Cells::Cells(const QSizeF& picture)
    : font(picture.width() / TextGrid::columns),
      rowHeight(picture.height() / TextGrid::rows),
      top((rowHeight - font.height()) / 2)
{
}

QPointF Screen::Cells::topLeft(QPoint cell) const
{
    return {cell.x() * font.cellWidth(), cell.y() * rowHeight + top};
}

void Screen::drawText(QPainter& painter, const Cells& cells, const QRectF& dirty) const
{
    const CellFont& font = cells.font;
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (int row = 0; row < TextGrid::rows; ++row) {
        for (int column = 0; column < TextGrid::columns; ++column) {
            const TextGrid::Cell& cell = text_.at(column, row);
            const QPointF topLeft = cells.topLeft({column, row});
            const QRectF box(topLeft, QSizeF(2 * font.cellWidth(), font.height()));
            if (cell.character > u' ' && box.intersects(dirty))
                font.draw(painter, topLeft, QString::fromUcs4(&cell.character, 1), paletteColour(cell.colour));
        }
    }
}

void Screen::drawTyping(QPainter& painter, const Cells& cells, qreal pictureHeight) const
{
    const CellFont& font = cells.font;
    QPoint cursor = text_.cursor();
    if (!readingLine_ || cursor.x() >= TextGrid::columns || cursor.y() >= TextGrid::rows)
        return;
    const qreal caret = 2 * pictureHeight / 400;
    // The composition follows the line on its row, underlined, as far as the row reaches.
    for (const char32_t character : composition_.toUcs4()) {
        const int width = cellWidth(character);
        if (cursor.x() + width > TextGrid::columns)
            break;
        const QPointF topLeft = cells.topLeft(cursor);
        font.draw(painter, topLeft, QString::fromUcs4(&character, 1), paletteColour(textColour_));
        painter.fillRect(
            QRectF(topLeft.x(), topLeft.y() + font.height() - caret / 2, width * font.cellWidth(), caret / 2),
            paletteColour(textColour_));
        cursor.rx() += width;
    }
    if (cursor.x() < TextGrid::columns) {
        const QPointF topLeft = cells.topLeft(cursor);
        painter.fillRect(QRectF(topLeft.x(), topLeft.y() + font.height() - caret, font.cellWidth(), caret),
                         paletteColour(textColour_));
    }
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    if (windowing::takeDisplayKey(*event, *this))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keys_ += u'\r';
        break;
    case Qt::Key_Backspace:
        keys_ += u'\b';
        break;
    default:
        if (event->text().isEmpty() && !isKeyWithoutCharacter(*event)) {
            QWidget::keyPressEvent(event);
            return;
        }
        keys_ += event->text().isEmpty() ? QString(keyWithoutCharacter) : event->text();
    }
    wake();
}

void Screen::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
    if (!readingLine_)
        return;
    keys_ += event->commitString();
    composition_ = event->preeditString();
    update();
    wake();
}

QVariant Screen::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImCursorRectangle:
        return cellArea(text_.cursor()).toAlignedRect();
    case Qt::ImFont:
        return CellFont(pictureArea().width() / qreal(TextGrid::columns)).font();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

QRectF Screen::cellArea(QPoint cell) const
{
    const QRect area = pictureArea();
    const QSizeF size(area.width() / qreal(TextGrid::columns), area.height() / qreal(TextGrid::rows));
    return QRectF(area.topLeft() + QPointF(cell.x() * size.width(), cell.y() * size.height()), size);
}

void Screen::closeEvent(QCloseEvent* event)
{
    closed_ = true;
    wake();
    event->accept();
}

} // namespace screen
