// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "form.h"
#include "formulalabel.h"
#include "lessonvalue.h"
#include "view.h"

#include <functional>

namespace quadshift {

class Windows;

// The kinds of control the graph windows are laid out with.
namespace graphLayout {

inline const forms::FontSpec stepperButtonFont{QStringLiteral("ＭＳ Ｐゴシック"), 14.25};
inline forms::FontSpec formulaFont(double points)
{
    return {QStringLiteral("HG行書体"), points};
}
inline const forms::FontSpec exponentFont{QStringLiteral("HG行書体"), 15.75};
inline forms::FontSpec stepperBoxFont(double points)
{
    return {QStringLiteral("ＭＳ Ｐ明朝"), points};
}
// A stepper's controls from the top-left corner of its box: ▲ just above it, ▼ just below.
inline forms::Twips stepperUp(int left, int top)
{
    return {left, top - 360, 975, 375};
}
inline forms::Twips stepperBox(int left, int top)
{
    return {left, top, 975, 645};
}
inline forms::Twips stepperDown(int left, int top)
{
    return {left, top + 600, 975, 375};
}

// What one graph window's layout has of its own beside the compared formula and steppers.
struct Own {
    QString name;
    QString caption;
    QString spokenName; // what the window is, read instead of its caption
    forms::FontSpec numberFont;
    forms::Twips baseFormula; // y = x², its exponent nudged
    double formulaPoints;
    forms::ExponentNudge baseNudge;
    forms::Twips check1;
    forms::Twips check2;
};

} // namespace graphLayout

// What the three graph windows share: the view, the frame, the base parabola, the
// steppers' work, drag panning and the way back to the title window.
class GraphWindow : public forms::Form {
    Q_OBJECT

public:
    GraphWindow(forms::Application& application, Windows& windows, const graphLayout::Own& own);

    const View& view() const { return view_; }
    int mouseState() const { return mouseState_; }
    // Moves the view by a drag step not yet applied and draws the frame and both parabolas anew.
    void DrawFrame();

    forms::Label Label1;
    forms::CommandButton Command7;
    forms::CheckBox Check1;
    forms::CheckBox Check2;
    forms::FormulaLabel Label2;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override { DrawFrame(); }
    void Form_Unload() override;
    void Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) override;
    void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) override;
    void Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, double, double) override { mouseState_ = 1; }
    // Home where the focused control leaves it (a box keeps it for its cursor), and
    // Ctrl+Home everywhere, bring back the first view.
    void keyPressEvent(QKeyEvent* event) override;

    void DrawParabolas();
    void DrawBaseGraph();
    virtual void DrawComparedGraph() = 0;
    void Command7_Click();
    // The view the window opened on, wherever the plane was dragged, drawn anew.
    void ShowFirstView();

    // A formula label, white behind its text, read aloud as `spoken` (the exponent with it).
    static void StyleFormula(forms::FormulaLabel& formula, const QString& spoken);
    // A stepper: the value's box, white with its text centred, whose
    // ▲ and ▼ step it, also held down, with the arrow and page keys in the box and with
    // the wheel over the stepper; Return in the box (or the input method's commit) draws
    // the value as typed. As a spin box's arrows, a click on ▲ or ▼ leaves the focus where
    // it was; Tab still reaches them. Each button is read by what it does to the value.
    void ConnectStepper(forms::CommandButton& up, LessonValue& value, forms::CommandButton& down);
    // The press of a stepper button: steps the value and draws both parabolas anew.
    void StepValue(LessonValue& value, double step);
    // Has a screen reader say the value, "b は 1.5", wherever the focus is.
    void TellValue(const LessonValue& value);
    // Puts the graph switches at their places, ticked and hidden, and the buttons, boxes
    // and switches over the labels; the focus moves through `focusOrder`.
    void FinishLayout(std::initializer_list<QWidget*> focusOrder);

    // Dots x = start + k × the sample step of y = f(x) over the range, those that can be seen only.
    void PlotCurve(Range range, const std::function<double(double)>& f, const QColor& color);
    void DrawUpDownArrow(double x, double y, double by);
    void DrawSidewaysArrow(double x, double y, double by);
    // The whole numbers i from 0 up to xMax whose arrows, reaching `right` to the right of
    // i, can be seen at all; and those from -1 down to xMin, reaching `left` to the left.
    WholeNumbers ArrowsFromZeroUp(double right) const;
    WholeNumbers ArrowsFromMinusOneDown(double left) const;
    // Light-cyan dots on the vertex of the base parabola and on the given one.
    void DrawVertexMarkers(double x, double y);

private:
    void DrawScaleNumbers();
    double pixelsToGraph(double pixels) const
    {
        return pixels * (view_.xMax - view_.xMin) / qMax(1, clientSize().width());
    }

    Windows& windows_;
    graphLayout::Own own_;
    View view_;
    double dragX0_ = 0;
    double dragY0_ = 0;
    int mouseState_ = 1;
};

} // namespace quadshift
