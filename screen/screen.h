// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"
#include "cellfont.h"
#include "displaykeys.h"
#include "graphics.h"
#include "printpalette.h"
#include "screenwatch.h"
#include "textgrid.h"
#include "wheelnotches.h"

#include <QEventLoop>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

namespace screen {

// Raised by PsEND, and by any statement once the window has been closed; the program's
// main routine catches it and ends with exit status 0.
struct ProgramEnd {};

enum class Clear { All, Text };

// The one window of a sequential program: a graphics layer under a text layer of
// 80 × 25 cells, and a queue of typed keys. The program calls the statements in turn;
// PbCheckTrapMsg and the key waits run the event loop, so the window stays live, and
// sleep in it while no key comes, so that a program waiting for one takes no time.
// The picture keeps the window coordinates' aspect at any window size, with margins.
// The zoom keys make the window larger or smaller, a step at a time; in full screen the
// picture is centred at the largest step at which it fits.
class Screen : public QWidget, public windowing::Display {
    Q_OBJECT

public:
    explicit Screen(QWidget* parent = nullptr);

    void PsWINDOW1(float x1, float y1, float x2, float y2);
    void PsCLS(Clear what);
    void PsCOLOR(int text);
    // The border and the fourth value have no effect on this screen.
    void PsCOLOR(int text, int background, int border, int fourth);
    void PsLOCATE(int column, int row);
    void PsPRINTs(const QString& text); // the item, at the cursor
    void PsPRINT5();                    // the line break that ends the items
    void PsPRINTend();                  // the statement is complete: show it
    void PsINPUTs(const QString& prompt);
    // Reads a line of as many comma-separated numbers as there are variables. A line
    // that does not hold them is erased and asked for again after the same prompt.
    void PsINPUT(std::initializer_list<std::reference_wrapper<float>> variables);
    // The key's character; a key that gives none, such as an arrow or an F-key, is
    // handed on as keyWithoutCharacter.
    QString PfINKEY24();
    static constexpr QChar keyWithoutCharacter = u'\0';
    void PsLINE(float x1, float y1, float x2, float y2, int colour);
    // `ratio` is the height of the ellipse over its width.
    void PsCIRCLE(float x, float y, float radius, int colour, float ratio);
    void PsSYMBOL40(float x, float y, const QString& text, float scaleX, float scaleY, int colour);
    [[noreturn]] void PsEND();
    void PbCheckTrapMsg();

    // Has a screen reader speak `words`, after what was printed before them, when the
    // program next waits for a key or a line (windowing::Announcer).
    void tell(const QString& words) { untold_ << words; }

    const TextGrid& textLayer() const { return text_; }
    // The line PsINPUT is reading: where its prompt begins, and the how manyth reading of a
    // line it is (a rejected line is read again as a new one). The line ends at the cursor.
    struct LineRead {
        QPoint promptStart;
        int reading;
    };
    std::optional<LineRead> lineBeingRead() const;
    QSize sizeHint() const override { return laidOutSize; }

    // Display: the zoom, in per cent, and full screen.
    static constexpr QSize laidOutSize{800, 720}; // the window at 100 %
    int zoom() const { return zoom_; }
    void zoomIn() override;
    void zoomOut() override;
    void zoomToActualSize() override;
    void toggleFullScreen() override;
    bool showsFullScreen() const override { return isFullScreen(); }
    // Shows the window at 100 %, or at the largest step at which it fits its screen's
    // available area with its frame.
    void showFitted();
    // Where the picture is shown in the window.
    QRect pictureArea() const;
    // The picture, graphics and text, at `scale` times the laid-out size whatever the
    // zoom: the text drawn afresh, the graphics from the kept picture; with no caret, and
    // on paper when the program gives a print palette.
    QImage picture(double scale) const;
    void setPrintPalette(const PrintPalette& palette) { print_ = palette; }

signals:
    // The program looks for a key and none is queued: one queued now is taken at once.
    // Raised by a poll that finds none, and before each sleep until a key comes.
    void waitingForKey();
    // The text layer, or the line being read, changed.
    void textChanged();
    // A shape was drawn into the graphics layer (not one dropped outside the window).
    void shapeDrawn(const screen::Shape& shape);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // While a line is read, an input method types into it: what it commits is typed, and
    // what it composes is shown at the cursor.
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the window at a zoom; a larger one only as far as the window still fits its screen.
    void zoomTo(int percent);
    void setZoom(int percent);
    // A changed screen refits the window as opening does.
    void followScreen();
    // In pixels: the picture at the largest size the window can show it at on its screen,
    // in full screen, or as its copy, whichever is larger.
    QSize largestPicture() const;
    // Full screen or maximised however it was asked for: the window as it was before
    // comes back when it ends.
    void followWindowState();
    void draw(const Shape& shape);
    // The text layer's cells in a picture of a size: their font, and where each cell's
    // glyph box lies, in the middle of its row.
    struct Cells {
        explicit Cells(const QSizeF& picture);
        QPointF topLeft(QPoint cell) const;
        CellFont font;
        qreal rowHeight;
        qreal top;
    };
    void drawText(QPainter& painter, const Cells& cells, const QRectF& dirty) const;
    // The line being typed: what the input method composes, and the caret. Not in a copy,
    // which is the lesson's picture, not the keyboard's.
    void drawTyping(QPainter& painter, const Cells& cells, qreal pictureHeight) const;
    // Where the cell at the column and row lies in the window.
    QRectF cellArea(QPoint cell) const;
    // Speaks what is untold and tells that the program looks for a key while none is
    // queued; one may be queued then.
    void lookForKey();
    // Runs the event loop until a key, what an input method composes or a close comes,
    // unless one came since the program last looked for a key.
    void sleepUntilWoken();
    void wake();
    // Speaks what was printed and told since the program last waited.
    void tellUntold();
    QChar nextKey();
    // Erases what the line shows from `start` to the cursor and shows `line` instead.
    void rewriteInput(QPoint start, const QString& line);

    windowing::Announcer announcer_{*this};
    QStringList untold_;
    GraphicsLayer graphics_;
    TextGrid text_;
    int textColour_ = 7;
    int background_ = 0;
    std::optional<PrintPalette> print_;
    bool readingLine_ = false; // shows the caret
    QPoint promptStart_;
    QString prompt_;
    int lineReadings_ = 0;
    QString keys_;
    QString composition_; // what the input method is composing, shown at the cursor
    bool closed_ = false;
    QEventLoop sleep_;
    bool woken_ = false;
    bool pollFoundNoKey_ = false; // by the statement before
    int zoom_ = 100;
    windowing::WheelNotches zoomWheel_; // turned with Ctrl
    bool held_ = false;                 // full screen or maximised when last seen
    QRect normalGeometry_;              // before full screen or maximised
    QRect normalArea_;                  // the screen's available area then
    windowing::ScreenWatch screenWatch_{*this, [this] { followScreen(); }};
};

} // namespace screen
