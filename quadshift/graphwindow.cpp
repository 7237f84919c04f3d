// SPDX-License-Identifier: MIT
#include "graphwindow.h"

#include "accessibility.h"
#include "lesson.h"
#include "numbertext.h"
#include "windows.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace quadshift {

namespace {

// Gives the graph windows their shared plane, steppers and dragging, while each derived window
// supplies the compared curve. view_ holds the visible part of the plane; resizing and dragging
// change it and then redraw everything through DrawFrame. The grid, axes and numbers are drawn
// with auto-redraw on and the parabolas with it off, so a new stepper value needs only Cls and
// DrawParabolas. A derived constructor must call FinishLayout once its controls exist.
const forms::FontSpec gothic12{QStringLiteral("ＭＳ Ｐゴシック"), 12};
const forms::FontSpec headingFont{QStringLiteral("ＭＳ Ｐゴシック"), 27.75, true};
const forms::FontSpec switchFont{QStringLiteral("ＭＳ Ｐゴシック"), 15.75};

constexpr double maxGridLines = 100000; // far more than any screen has pixels
constexpr int repeatDelay = 400;        // ms a stepper button is held before it repeats
constexpr int repeatInterval = 100;     // ms between its repeats

} // namespace

GraphWindow::GraphWindow(forms::Application& application, Windows& windows, const graphLayout::Own& own)
    : Form(application),
      Label1(this, QStringLiteral("Label1"), {120, 120, 3255, 495}, tr("グラフの比較"), headingFont),
      Command7(this, QStringLiteral("Command7"), {120, 720, 3255, 375}, tr("タイトルに戻る"), gothic12),
      Check1(this, QStringLiteral("Check1"), {}, tr("グラフをかく"), switchFont),
      Check2(this, QStringLiteral("Check2"), {}, tr("グラフをかく"), switchFont),
      Label2(this, QStringLiteral("Label2"), own.baseFormula, tr("y=x^2"), graphLayout::formulaFont(own.formulaPoints),
             graphLayout::exponentFont, own.baseNudge),
      windows_(windows),
      own_(own)
{
    setObjectName(own.name);
    setCaption(own.caption);
    setAccessibleName(own.spokenName);
    setBackColor(lesson::paper);
    display().setFillsFullScreen(true); // the plane fills the screen, as any size change fills the window
    Label1.setForeColor(lesson::headingText);
    forms::fillBackground(Label1, lesson::headingGround);
    connect(&Command7, &forms::CommandButton::Click, this, &GraphWindow::Command7_Click);
}

void GraphWindow::Command7_Click()
{
    windows_.BackToTitle(*this);
}

// A key the focused control did not take, not a shortcut: a screen reader hears the key
// first, and the keypad's Home is one of its review keys.
void GraphWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() != Qt::Key_Home || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)) {
        Form::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) // held down, it says so once
        ShowFirstView();
}

void GraphWindow::ShowFirstView()
{
    mouseState_ = 1; // a drag held on would carry the plane back under the pointer
    view_ = openedView(clientSize().width(), clientSize().height());
    Cls();
    DrawFrame();
    announce(tr("最初の表示に戻しました"));
}

void GraphWindow::StyleFormula(forms::FormulaLabel& formula, const QString& spoken)
{
    forms::fillBackground(formula, lesson::paper);
    formula.setAccessibleName(spoken);
}

void GraphWindow::ConnectStepper(forms::CommandButton& up, LessonValue& value, forms::CommandButton& down)
{
    forms::TextBox& box = value.box();
    box.setAlignment(Qt::AlignCenter);
    forms::fillBackground(box, lesson::paper);
    box.setAccessibleName(value.letter());
    const QString step = forms::standardNumberText(lesson::step);
    up.setAccessibleName(tr("%1 を %2 増やす").arg(value.letter(), step));
    down.setAccessibleName(tr("%1 を %2 減らす").arg(value.letter(), step));
    connect(&up, &forms::CommandButton::Click, this, [this, &value] { StepValue(value, lesson::step); });
    connect(&down, &forms::CommandButton::Click, this, [this, &value] { StepValue(value, -lesson::step); });
    for (forms::CommandButton* button : {&up, &down}) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(repeatDelay);
        button->setAutoRepeatInterval(repeatInterval);
        button->setFocusPolicy(Qt::TabFocus);
    }
    box.onStepKeys([&up, &down](int step) { (step > 0 ? up : down).click(); });
    forms::onWheelNotches({&box, &up, &down}, [&up, &down](int notch) { (notch > 0 ? up : down).click(); });
    connect(&box, &forms::TextBox::Enter, this, [this, &value] {
        Cls();
        DrawParabolas();
        TellValue(value);
    });
}

void GraphWindow::FinishLayout(std::initializer_list<QWidget*> focusOrder)
{
    StyleFormula(Label2, tr("y イコール x の2乗"));
    for (forms::CheckBox* box : {&Check1, &Check2}) {
        forms::fillBackground(*box, lesson::graphSwitch);
        box->setValue(1);
        box->hide();
    }
    Check1.setPlace(own_.check1);
    Check2.setPlace(own_.check2);
    for (auto* formula : findChildren<forms::FormulaLabel*>(Qt::FindDirectChildrenOnly))
        formula->raiseExponent();
    // Labels lie at the bottom, the text boxes over them and the buttons and switches on
    // top, where a button's edge meets its stepper box.
    for (auto* box : findChildren<forms::TextBox*>(Qt::FindDirectChildrenOnly))
        box->raise();
    for (auto* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        button->raise();
    forms::setFocusOrder(focusOrder);
}

void GraphWindow::Form_Load()
{
    // 1 means no drag is under way, 2 that the plane follows the mouse.
    mouseState_ = 1;
    view_ = openedView(clientSize().width(), clientSize().height());
    windows_.GraphWindowLoaded(*this);
}

void GraphWindow::Form_Unload()
{
    windows_.CloseAll(*this);
}

void GraphWindow::Form_Resize()
{
    Refresh();
    Cls();
    refitView(view_, clientSize().width(), clientSize().height());
    Scale(view_.xMin, view_.yMax, view_.xMax, view_.yMin);
    setBackColor(lesson::paper);
    DrawFrame();
    DrawParabolas();
}

void GraphWindow::DrawFrame()
{
    applyPan(view_);
    Scale(view_.xMin, view_.yMax, view_.xMax, view_.yMin);
    setBackColor(lesson::paper);
    setAutoRedraw(true);
    Cls();

    // 軸をかく: the grid, the axes and the origin.
    setDrawWidth(1);
    // Counted, so that a view far out, where adding 1 changes nothing, cannot hang the loop.
    const double firstRow = std::floor(view_.yMin);
    for (double k = 0; firstRow + k <= view_.yMax && k < maxGridLines; ++k)
        Line(view_.xMin, firstRow + k, view_.xMax, firstRow + k, lesson::grid);
    const double firstColumn = std::floor(view_.xMin);
    for (double k = 0; firstColumn + k <= view_.xMax && k < maxGridLines; ++k)
        Line(firstColumn + k, view_.yMin, firstColumn + k, view_.yMax, lesson::grid);
    setDrawWidth(lesson::axisWidth);
    Line(view_.xMin, 0, view_.xMax, 0);
    Line(0, view_.yMin, 0, view_.yMax);
    setDrawWidth(lesson::originWidth);
    PSet(0, 0, lesson::originDot);
    setDrawWidth(1);

    // メモリをいれる: the scale numbers.
    DrawScaleNumbers();

    // 式の表示: the parabolas, on the screen only.
    setAutoRedraw(false);
    DrawParabolas();
}

void GraphWindow::DrawScaleNumbers()
{
    struct ScaleNumber {
        double number;
        double dx;
        double cy;
    };
    static constexpr ScaleNumber numbers[] = {
        {0, -0.9, 0},     {-10, -10.8, 0}, {-5, -5.5, 0},    {5, 4.4, 0},       {10, 9.2, 0},
        {10, -1.4, 10.5}, {5, -0.9, 5.5},  {-5, -1.0, -4.5}, {-10, -1.5, -9.5},
    };
    const double outerWidth = outerWidthTwips();
    setFontName(own_.numberFont.family);
    setFontSize(std::floor(outerWidth * 20 / 11490));
    for (const ScaleNumber& n : numbers) {
        setCurrentX(0.09 * outerWidth / 11490 + n.dx);
        setCurrentY(n.cy);
        Print(n.number);
    }
}

void GraphWindow::DrawParabolas()
{
    DrawBaseGraph(); // each draws only while its graph switch is ticked
    DrawComparedGraph();
}

void GraphWindow::DrawBaseGraph()
{
    if (Check1.Value() != 1)
        return;
    setDrawWidth(lesson::curveWidth);
    if (const auto range = sampleRange(view_, view_.xMax * view_.xMax, 0, 0))
        PlotCurve(
            *range, [](double x) { return x * x; }, ForeColor());
    setDrawWidth(1);
}

void GraphWindow::PlotCurve(Range range, const std::function<double(double)>& f, const QColor& color)
{
    const double reach = pixelsToGraph(DrawWidth());
    const SampleRun run = visibleSamples(range, view_.xMin - reach, view_.xMax + reach, lesson::sampleStep);
    for (double k = 0; k < run.count; ++k) {
        const double x = run.firstX + k * run.step;
        PSet(x, f(x), color);
    }
}

void GraphWindow::DrawVertexMarkers(double x, double y)
{
    setDrawWidth(lesson::markerWidth);
    PSet(0, 0, lesson::vertexMarker);
    PSet(x, y, lesson::vertexMarker);
}

void GraphWindow::DrawUpDownArrow(double x, double y, double by)
{
    const double tip = y + by;
    const double back = by > 0 ? tip - lesson::headBack : tip + lesson::headBack;
    Line(x, y, x, tip, lesson::green);
    Line(x, tip, x - lesson::headSide, back, lesson::green);
    Line(x, tip, x + lesson::headSide, back, lesson::green);
}

void GraphWindow::DrawSidewaysArrow(double x, double y, double by)
{
    const double tip = x + by;
    const double back = by > 0 ? tip - lesson::headBack : tip + lesson::headBack;
    Line(x, y, tip, y, lesson::sidewaysArrow);
    Line(tip, y, back, y - lesson::headSide, lesson::sidewaysArrow);
    Line(tip, y, back, y + lesson::headSide, lesson::sidewaysArrow);
}

WholeNumbers GraphWindow::ArrowsFromZeroUp(double right) const
{
    const double pen = pixelsToGraph(lesson::arrowWidth);
    return wholeNumbersBetween(std::max(0.0, view_.xMin - pen - right), view_.xMax);
}

WholeNumbers GraphWindow::ArrowsFromMinusOneDown(double left) const
{
    const double pen = pixelsToGraph(lesson::arrowWidth);
    return wholeNumbersBetween(view_.xMin, std::min(-1.0, view_.xMax + pen + left));
}

void GraphWindow::StepValue(LessonValue& value, double step)
{
    value.step(step);
    if (value.box().hasFocus())
        value.box().selectWhole(); // typing replaces the stepped value, as in a spin box
    Cls();
    DrawParabolas();
    TellValue(value);
}

void GraphWindow::TellValue(const LessonValue& value)
{
    announce(value.spoken());
}

void GraphWindow::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y)
{
    // A second press during a drag ends it and sets no new starting point.
    if (mouseState_ == 2) {
        mouseState_ = 1;
        return;
    }
    dragX0_ = x;
    dragY0_ = y;
    mouseState_ = 2;
}

void GraphWindow::Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y)
{
    if (mouseState_ == 2 && buttons == Qt::NoButton)
        mouseState_ = 1; // released where the window never heard of it
    if (mouseState_ == 1)
        return;
    // The offset is in graph units and takes effect in DrawFrame, which applies it to view_ before
    // setting the scale.
    view_.panX = x - dragX0_;
    view_.panY = y - dragY0_;
    Cls();
    DrawFrame();
    // Once more, though DrawFrame has drawn them: as after a size change, each dot is laid
    // twice, so the parabolas of a moved plane have the same full smoothed edges.
    DrawParabolas();
}

} // namespace quadshift
