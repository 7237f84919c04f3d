// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"
#include "colors.h"
#include "fonts.h"
#include "formdisplay.h"
#include "surface.h"
#include "twips.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace forms {

class Application;
class WindowlessControl;

// A window of the program: its life (Load, ShowWindow, HideWindow, Unload), its events in
// user coordinates, the drawing statements of its surface and its windowless controls.
// The surface is painted first, the windowless controls (lines, shapes) over it, the child
// widgets over all. How it is shown, zoomed or in full screen, is its display().
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(Application& application, QWidget* parent = nullptr);
    ~Form() override;

    Application& application() const { return application_; }
    FormDisplay& display() { return display_; }
    const FormDisplay& display() const { return display_; }
    const Surface& surface() const { return surface_; }

    // Window
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setClientArea(const Twips& place); // the client area's place on the screen and size
    void setClientSize(int widthTwips, int heightTwips);
    void setSizable(bool sizable);
    bool isSizable() const { return sizable_; }
    QSize clientSize() const { return clientSize_; }           // in logical pixels, the same at every zoom
    QSize laidOutClientSize() const { return laidOutClient_; } // as the layout set it, before any size change
    void Load();                                               // opens the window without showing it
    // Visible = True: loads the window when needed, shows it, brings it to the front and
    // makes it the program's active window (QWidget::show does none of that bookkeeping).
    void ShowWindow();
    void HideWindow(); // Visible = False: loads it when needed; no longer the active window
    void Unload();     // runs the Unload step and closes; the program ends with the last window
    bool isLoaded() const { return loaded_; }
    int outerWidthTwips() const; // with the frame, as wide as at 100 % (QWidget::width is in pixels, zoomed)
    // Has a screen reader speak `words` at once, wherever the focus is (windowing::Announcer).
    void announce(const QString& words) { announcer_.announce(words); }

    // The surface's drawing statements, for the window's handlers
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
    void setCurrentX(double x) { surface_.setCurrentX(x); }
    void setCurrentY(double y) { surface_.setCurrentY(y); }
    void setFontName(const QString& family) { surface_.setFontName(family); }
    void setFontSize(double points) { surface_.setFontSize(points); }
    void PSet(double x, double y) { surface_.PSet(x, y, ForeColor()); }
    void PSet(double x, double y, const QColor& color) { surface_.PSet(x, y, color); }
    void Line(double x1, double y1, double x2, double y2) { surface_.Line(x1, y1, x2, y2, ForeColor()); }
    void Line(double x1, double y1, double x2, double y2, const QColor& color) { surface_.Line(x1, y1, x2, y2, color); }
    void Print(const QString& text) { surface_.Print(text); }
    void Print(double number) { surface_.Print(number); }
    void Cls() { surface_.Cls(); }
    void Refresh() { repaint(); }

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

    // For the display. The client area the window's size gives it, in logical pixels, and
    // whether it is new: a new one is a size change, and the display then runs the Resize
    // step once the window is shown at its size (the step runs only after the first showing).
    bool takeClient(QSize client);
    void runResizeStep();
    // The surface and the windowless controls over it drawn afresh, in logical pixels, as
    // the window paints them: a picture of the window, which is no repaint of it.
    void drawClientArea(QPainter& painter);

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
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void becomeActive();
    QPointF userPoint(QPointF pixel) const { return surface_.toUser(display_.toLogical(pixel)); }
    void paintWindowless(QPainter& painter) const;

    Application& application_;
    windowing::Announcer announcer_{*this};
    bool loaded_ = false;
    bool unloading_ = false;
    bool shownOnce_ = false;
    QSize clientSize_;
    QSize laidOutClient_;
    bool sizable_ = true;
    Surface surface_;
    FormDisplay display_;
    std::vector<std::unique_ptr<WindowlessControl>> windowless_;
};

} // namespace forms
