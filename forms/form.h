#pragma once

#include "colors.h"
#include "fonts.h"
#include "surface.h"
#include "twips.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace forms {

class WindowlessControl;

// A window of the program: its life (Load, Show, Hide, Unload), its events in user
// coordinates, its drawing surface and its windowless controls. The surface is painted
// first, the windowless controls (lines, shapes) over it, the child widgets over all.
//
// The window is shown at the program's zoom: its client area, in the logical pixels of
// its layout, is what the program sees at every zoom (its size, ScaleWidth, Width, the
// mouse's place); only what is shown grows, and no handler runs. In full screen, a window
// that fills it (setFillsFullScreen) gets a client area as large as the screen at the
// zoom, as any size change does; any other shows its content centred, at the largest
// step at which it fits.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Window
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setClientArea(const Twips& place); // the client area's place on the screen and size
    void setClientSize(int widthTwips, int heightTwips);
    void setSizable(bool sizable);
    QSize clientSize() const { return clientSize_; } // in logical pixels, the same at every zoom
    void Load();                                     // opens the window without showing it
    void Show();                                     // Visible = True: opens the window first when needed
    void Hide();                                     // Visible = False: likewise
    void Unload(); // runs the Unload step and closes; the program ends with the last window
    bool isLoaded() const { return loaded_; }
    int Width() const; // the outer width in twips
    void setTag(const QString& tag) { tag_ = tag; }
    QString Tag() const { return tag_; }

    // Drawing surface
    void Scale(double x1, double y1, double x2, double y2) { surface_.Scale(x1, y1, x2, y2); }
    double ScaleWidth() const { return surface_.ScaleWidth(); }
    double ScaleHeight() const { return surface_.ScaleHeight(); }
    void setDrawWidth(int pixels) { surface_.setDrawWidth(pixels); }
    int DrawWidth() const { return surface_.DrawWidth(); }
    void setForeColor(const QColor& color) { surface_.setForeColor(color); }
    QColor ForeColor() const { return surface_.ForeColor(); }
    void setBackColor(const QColor& color) { surface_.setBackColor(color); } // clears all drawing
    QColor BackColor() const { return surface_.BackColor(); }
    void setAutoRedraw(bool on) { surface_.setAutoRedraw(on); }
    bool AutoRedraw() const { return surface_.AutoRedraw(); }
    void setCurrentX(double x) { surface_.setCurrentX(x); }
    void setCurrentY(double y) { surface_.setCurrentY(y); }
    double CurrentX() const { return surface_.CurrentX(); }
    double CurrentY() const { return surface_.CurrentY(); }
    void setFontName(const QString& family) { surface_.setFontName(family); }
    void setFontSize(double points) { surface_.setFontSize(points); }
    double FontSize() const { return surface_.FontSize(); }
    void PSet(double x, double y) { surface_.PSet(x, y, ForeColor()); }
    void PSet(double x, double y, const QColor& color) { surface_.PSet(x, y, color); }
    void Line(double x1, double y1, double x2, double y2) { surface_.Line(x1, y1, x2, y2, ForeColor()); }
    void Line(double x1, double y1, double x2, double y2, const QColor& color) { surface_.Line(x1, y1, x2, y2, color); }
    void Print(const QString& text) { surface_.Print(text); }
    void Print(double number) { surface_.Print(number); }
    void Cls() { surface_.Cls(); }
    void Refresh() { repaint(); }
    std::vector<Surface::PrintedText> printedTexts() const { return surface_.printedTexts(); }

    // Display: the program's zoom, full screen.
    double zoom() const { return zoom_; } // what the window is shown at
    void setFillsFullScreen(bool fills) { fillsFullScreen_ = fills; }
    void zoomIn();
    void zoomOut();
    void zoomToActualSize();
    void toggleFullScreen();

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

signals:
    void printedTextsChanged(); // a text was printed, or printed texts were cleared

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
    QPointF userPoint(QPointF pixel) const { return surface_.toUser((pixel - origin_) / zoom_); }
    // Changes the program's zoom; a larger one only as far as this window still fits its screen.
    void zoomTo(int percent);
    void followZoom();
    // Takes the client area, the zoom it is shown at and its place in the window from the
    // window's size and state; a new client area is a size change.
    void fitToWindow();
    void setClient(QSize client);
    void placeControls();
    // Whether the window manager holds the window's size, so that the zoom changes the
    // client area instead.
    bool sizeIsHeld() const { return isFullScreen() || isMaximized(); }
    int largestFittingZoom(int atMost) const;
    void keepOnScreen();
    QMargins frameMargins() const;
    QRect toWidget(const QRect& logical) const;
    QRect toLogical(const QRect& widget) const;

    bool loaded_ = false;
    bool unloading_ = false;
    bool shownOnce_ = false;
    QString tag_;
    QSize clientSize_;
    double zoom_;
    QPoint origin_; // where the client area's top-left corner is shown
    bool sizable_ = true;
    bool fillsFullScreen_ = false;
    QRect normalGeometry_; // before full screen, with the client area below
    QSize normalClient_;
    Surface surface_;
    std::vector<std::unique_ptr<WindowlessControl>> windowless_;
};

// Ends the program at once.
void End();
// Whether End has run, or the last window has been unloaded.
bool programEnded();

} // namespace forms
