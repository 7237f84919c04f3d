#pragma once

#include "colors.h"
#include "fonts.h"
#include "twips.h"
#include "mapping.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

class WindowlessControl;

// A window of the program: its drawing surface, its windowless controls and its events.
// Drawing with AutoRedraw on goes into the persistent image; with it off, onto the screen
// image only, which starts from the persistent image and lasts until the next Cls or
// persistent drawing (a mere repaint does not lose it). Windowless controls (lines,
// shapes) are drawn over it; child widgets over everything.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Window
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setClientArea(const Twips& place); // the client area's place on the screen and size
    void setClientSize(int widthTwips, int heightTwips);
    void Load();   // opens the window without showing it
    void Show();   // Visible = True: opens the window first when needed
    void Hide();   // Visible = False: likewise
    void Unload(); // runs the Unload step and closes; the program ends with the last window
    bool isLoaded() const { return loaded_; }
    int Width() const; // the outer width in twips
    void setTag(const QString& tag) { tag_ = tag; }
    QString Tag() const { return tag_; }

    // Drawing surface
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setDrawWidth(int pixels) { drawWidth_ = qMax(1, pixels); }
    int DrawWidth() const { return drawWidth_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor ForeColor() const { return foreColor_; }
    void setBackColor(const QColor& color); // clears all drawing
    QColor BackColor() const { return backColor_; }
    void setAutoRedraw(bool on);
    bool AutoRedraw() const { return autoRedraw_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setFontName(const QString& family);
    void setFontSize(double points);
    double FontSize() const { return fontSpec_.points; }

    void PSet(double x, double y) { PSet(x, y, foreColor_); }
    void PSet(double x, double y, const QColor& color);
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void Print(const QString& text);
    void Print(double number);
    void Cls();
    void Refresh();

    // Windowless controls, drawn in the order they were added (later ones on top).
    template <class Control, class... Args>
    Control& add(Args&&... args)
    {
        auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
        Control& added = *control;
        windowless_.push_back(std::move(control));
        update();
        return added;
    }
    template <class Control>
    Control& addCopy(const Control& original)
    {
        auto control = std::make_unique<Control>(original);
        Control& added = *control;
        windowless_.push_back(std::move(control));
        return added;
    }
    void bringToFront(const WindowlessControl& control);

protected:
    // Events; the program's windows override the ones they handle.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    virtual void Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double, double) {}
    virtual void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {}
    virtual void Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, double, double) {}

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void becomeActive();
    QImage& drawingLayer();
    QPainter& painterOn(QImage& layer);
    void bringScreenUpToDate();
    void clearPersistent();
    void drawnOver();
    void endPainting();
    void resizeLayers();
    QPointF userPoint(QPointF pixel) const { return scale_.toUser(pixel); }
    bool hasNoSurface() const { return persistent_.isNull(); } // a window without width or height
    void drawDot(QPainter& painter, QPointF at, const QColor& color);
    const QImage& dotImage(const QColor& color);

    bool loaded_ = false;
    bool unloading_ = false;
    bool shownOnce_ = false;
    QString tag_;

    UserScale scale_;
    QImage persistent_;
    QImage screen_;
    bool screenBehind_ = false; // the screen image must start again from the persistent one
    bool persistentBlank_ = false; // nothing drawn on the persistent image since it was cleared
    QColor blankColor_;
    QPainter painter_;
    int drawWidth_ = 1;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    bool autoRedraw_ = false;
    double currentX_ = 0;
    double currentY_ = 0;
    FontSpec fontSpec_;
    QFont printFont_;
    struct PrintedText {
        QString text;
        QPointF at;
        QFont font;
        QColor color;
        bool operator==(const PrintedText&) const = default;
    };
    // Texts printed on each image since it was last cleared or drawn over.
    std::vector<PrintedText> printedOnScreen_;
    std::vector<PrintedText> printedOnPersistent_;
    std::vector<PrintedText>& printedOnDrawingLayer() { return autoRedraw_ ? printedOnPersistent_ : printedOnScreen_; }
    QImage dot_; // a smooth dot of the last width and colour used, drawn once and reused
    QColor dotColor_;
    int dotWidth_ = 0;

    std::vector<std::unique_ptr<WindowlessControl>> windowless_;
};

// Ends the program at once.
void End();
// Whether End has run, or the last window has been unloaded.
bool programEnded();

} // namespace forms
