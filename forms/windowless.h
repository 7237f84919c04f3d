// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <vector>

namespace forms {

class Form;

// A control drawn by its window over the drawing surface and under the child widgets.
// Places are in twips of the window's client area.
class WindowlessControl {
public:
    explicit WindowlessControl(Form& form) : form_(&form) {}
    WindowlessControl(const WindowlessControl&) = default;
    WindowlessControl& operator=(const WindowlessControl&) = delete;
    virtual ~WindowlessControl() = default;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    virtual void paint(QPainter& painter) const = 0;

protected:
    void changed() const;
    const Form& form() const { return *form_; }

private:
    Form* form_;
    bool visible_ = true;
};

class LineControl : public WindowlessControl {
public:
    LineControl(Form& form, int x1, int y1, int x2, int y2)
        : WindowlessControl(form), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
    {
    }

    void setPlace(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setBorderWidth(int pixels);
    void paint(QPainter& painter) const override;

private:
    int x1_;
    int y1_;
    int x2_;
    int y2_;
    int borderWidth_ = 1;
    QColor color_ = Qt::black;
};

// A circle: the largest that fits its box, centred in it, filled, with a thin black outline.
class ShapeControl : public WindowlessControl {
public:
    ShapeControl(Form& form, int left, int top, int width, int height, const QColor& fill)
        : WindowlessControl(form), left_(left), top_(top), width_(width), height_(height), fill_(fill)
    {
    }

    void setTop(int top);
    int Top() const { return top_; }
    int Left() const { return left_; }
    void setBackColor(const QColor& fill);
    QColor BackColor() const { return fill_; }
    void paint(QPainter& painter) const override;

private:
    int left_;
    int top_;
    int width_;
    int height_;
    QColor fill_;
};

// Elements reached by index; a loaded element copies element 0 and starts hidden.
template <class Control>
class ControlArray {
public:
    ControlArray(Form& form, Control& first) : form_(form), elements_{&first} {}

    Control& Load();
    Control& operator[](std::size_t index) const { return *elements_.at(index); }
    std::size_t size() const { return elements_.size(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    Form& form_;
    std::vector<Control*> elements_;
};

} // namespace forms

#include "form.h"

namespace forms {

template <class Control>
Control& ControlArray<Control>::Load()
{
    Control& element = form_.addCopy(*elements_.front());
    element.setVisible(false);
    elements_.push_back(&element);
    return element;
}

} // namespace forms
