// SPDX-License-Identifier: MIT
#include "balldrop_form1.h"

#include "accessibility.h"
#include "application.h"
#include "fall.h"
#include "lesson.h"

#include <QAction>

namespace balldrop {

using forms::FontSpec;

namespace {

// Builds the falling-ball window and runs its animation. The constructor places and connects the
// controls, and Form_Load adds the scale ticks and trail balls that later handlers index. A drop
// button goes through StartFall, which clears the last fall and sets the timer; each tick then
// raises tickCount, from which Timer1_Timer works out the caption, the ball's place, the printed
// rows and the trail. Timer1 also holds the state of the fall: an interval of 0 means it is over,
// and a disabled timer means it is held.
const QString designFont = QStringLiteral("ＭＳ Ｐゴシック");
// The fonts copy designFont as they are built, and globals of one file are built in the order
// written, so designFont must stay above them.
const FontSpec captionFont{designFont, 12, true}; // frames and buttons
const FontSpec optionFont{designFont, 12};
const FontSpec secondsFont{designFont, 20.25, true};

constexpr int ballLeft = 3900;
constexpr int ballWidth = 375;
constexpr int ballHeight = 495;
constexpr int trailBalls = lesson::fall.trailBalls();
constexpr int scaleTicks = lesson::fall.scaleTicks(lesson::scaleMetresPerTick); // tick lines after Line3(0)
constexpr int tickStep = lesson::scaleMetresPerTick * fall::twipsPerMetre;
constexpr int scaleZeroTop = 900;
// With 50 ticks of 125 twips this is 900 + 6250 + 150 = 7300, which makes the window 7590 high; a
// longer fall stretches both.
constexpr int scaleBottom = scaleZeroTop + scaleTicks * tickStep + 150; // the vertical line's lower end
constexpr int clientHeight = scaleBottom + 290;

} // namespace

// Members are built in the header's order, not this list's, so each frame must stay declared
// before the option buttons that take it as parent.
Form1::Form1(forms::Application& application)
    : Form(application),
      Picture1(this, QStringLiteral("Picture1"), {120, 68, 3735, 7455}, QStringLiteral(":/pictures/tower.svg"),
               {253, 414}, QStringLiteral(":/pictures/tower.argb")),
      Shape1(*this, add<forms::ShapeControl>(ballLeft, fall::startTop, ballWidth, ballHeight,
                                             forms::bgrColor(lesson::ballColour))),
      Line2(add<forms::LineControl>(5520, 480, 6720, 480)),
      Line3(*this, add<forms::LineControl>(5520, 840, 6720, 840)),
      Line1(add<forms::LineControl>(360, 6240, 8000, 6240)),
      Picture2(this, QStringLiteral("Picture2"), {6600, 120, 2640, 7455}, QStringLiteral(":/pictures/watcher.svg"),
               {183, 415}, QStringLiteral(":/pictures/watcher.argb")),
      Timer1(this, QStringLiteral("Timer1")),
      Frame1(this, QStringLiteral("Frame1"), {9480, 240, 1815, 1095}, tr("目盛り"), captionFont),
      Option1(Frame1, QStringLiteral("Option1"), {240, 360, 975, 375}, tr("あり"), optionFont),
      Option2(Frame1, QStringLiteral("Option2"), {240, 720, 1215, 300}, tr("なし", "no scale"), optionFont),
      Frame2(this, QStringLiteral("Frame2"), {9480, 1440, 1815, 1575}, tr("データ表示"), captionFont),
      Option3(Frame2, QStringLiteral("Option3"), {240, 360, 1335, 255}, tr("すべて"), optionFont),
      Option5(Frame2, QStringLiteral("Option5"), {240, 720, 1335, 255}, tr("前半のみ"), optionFont),
      Option4(Frame2, QStringLiteral("Option4"), {240, 1080, 1095, 255}, tr("なし", "no rows"), optionFont),
      Frame3(this, QStringLiteral("Frame3"), {9480, 3120, 1815, 1215}, tr("ボールの跡"), captionFont),
      Option6(Frame3, QStringLiteral("Option6"), {240, 360, 1095, 375}, tr("残す"), optionFont),
      Option7(Frame3, QStringLiteral("Option7"), {240, 720, 1215, 375}, tr("残さない"), optionFont),
      Label1(this, QStringLiteral("Label1"), {10320, 4560, 840, 405}, tr("□秒"), secondsFont),
      Command2(this, QStringLiteral("Command2"), {9480, 5160, 1815, 735}, tr("　ボール落下　 (１秒毎)"), captionFont),
      Command3(this, QStringLiteral("Command3"), {9480, 6000, 1815, 735}, tr("　ボール落下　 (２秒毎)"), captionFont),
      Command1(this, QStringLiteral("Command1"), {10080, 6960, 1215, 495}, tr("終了"), captionFont)
{
    setObjectName(QStringLiteral("Form1"));
    setCaption(tr("４．関数(r.Salvi)"));
    setClientArea({255, 735, 11460, clientHeight});
    setSizable(false);
    Picture1.setAccessibleName(tr("斜塔の上からボールを落とす人"));
    Picture2.setAccessibleName(tr("ボールを見上げる子ども"));
    forms::readPrintedTexts(*this);

    Line1.setBorderWidth(2);
    // The option buttons take their frame's colour by showing it through.
    forms::fillBackground(Frame1, forms::bgrColor(lesson::scaleFrameColour));
    forms::fillBackground(Frame2, forms::bgrColor(lesson::rowsFrameColour));
    forms::fillBackground(Frame3, forms::bgrColor(lesson::trailFrameColour));
    // The defaults are chosen before the handlers are connected: Option7_Click walks the trail
    // balls, which do not exist until Form_Load has run.
    Option2.setValue(true);
    Option4.setValue(true);
    Option7.setValue(true);
    forms::fillBackground(Label1, forms::bgrColor(lesson::secondsColour));
    Label1.setAutoSize(true);

    connect(&Command1, &forms::CommandButton::Click, this, &Form1::Command1_Click);
    connect(&Command2, &forms::CommandButton::Click, this, &Form1::Command2_Click);
    connect(&Command3, &forms::CommandButton::Click, this, &Form1::Command3_Click);
    // Option3 and Option6 need no handler: choosing them erases nothing, and the next tick reads
    // their values.
    connect(&Option1, &forms::OptionButton::Click, this, &Form1::Option1_Click);
    connect(&Option2, &forms::OptionButton::Click, this, &Form1::Option2_Click);
    connect(&Option4, &forms::OptionButton::Click, this, &Form1::Option4_Click);
    connect(&Option5, &forms::OptionButton::Click, this, &Form1::Option5_Click);
    connect(&Option7, &forms::OptionButton::Click, this, &Form1::Option7_Click);
    connect(&Timer1, &forms::Timer::Tick, this, &Form1::Timer1_Timer);
    for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3})
        connect(&frame->choices(), &QButtonGroup::buttonToggled, this, &Form1::TellChosenOptions);
    TellChosenOptions();
    // No control takes these keys: the buttons have no access keys, and the option
    // buttons move with the arrow keys. A held step key steps on; a held toggle acts once.
    AddKey({Qt::Key_P, Qt::Key_Pause}, &Form1::PauseOrResume, false);
    AddKey({Qt::Key_Period}, &Form1::StepPausedFall, true);
    AddKey({Qt::Key_H}, &Form1::SwitchSpeed, false);
}

void Form1::AddKey(const QList<QKeySequence>& keys, void (Form1::*handler)(), bool repeats)
{
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(repeats);
    connect(action, &QAction::triggered, this, handler);
    // The keys work only once the action is added to the widget; being its child is not enough.
    addAction(action);
}

void Form1::Form_Load()
{
    Line2.setPlace(5000, 0, 5000, scaleBottom);
    Line3[0].setPlace(4500, scaleZeroTop, 5500, scaleZeroTop);
    // Tick i stands for 5 × i metres: the first lies at 1025, and the 50th at 7150, one past the
    // 245 m of the fall.
    for (int i = 1; i <= scaleTicks; ++i) {
        const int y = scaleZeroTop + tickStep * i;
        Line3.Load().setPlace(4500, y, 5500, y);
    }
    Line2.setVisible(false);
    Line3[0].setVisible(false);
    // Shape1[k] marks second k − 1, the numbering fall::trailIndex counts on. For k = 4 the tick
    // is 15 and the top 660 + 5 × 15² = 1785; k = 8 gives 6785, where the ball comes to rest.
    for (qint16 k = 1; k <= trailBalls; ++k) {
        forms::ShapeControl& trail = Shape1.Load(); // where the ball stands after k − 1 seconds
        trail.setTop(fall::ballTopAt(fall::guardedProduct(k - 1, fall::ticksPerSecond)));
        trail.setBackColor(forms::QBColor(lesson::trailColour));
    }
    // The moving ball passes over the trail balls it leaves.
    bringToFront(Shape1[0]);
}

void Form1::Command1_Click()
{
    application().End();
}

void Form1::StartFall(qint16 every)
{
    Timer1.setEnabled(true); // a new fall is never held
    Timer1.setInterval(TickInterval());
    // These calls borrow the handlers' clearing and leave the chosen options as they are.
    // Option2_Click must come before Option4_Click: it hides the scale, and ClearRows shows it
    // again if Option1 is chosen. The other way round, the scale would stay hidden under a chosen
    // Option1.
    Option2_Click();
    Option4_Click();
    Option7_Click();
    tickCount = 0;
    dataEvery = every;
}

void Form1::Option1_Click()
{
    ShowScale(true);
}

void Form1::Option2_Click()
{
    ShowScale(false);
}

void Form1::ShowScale(bool shown)
{
    Line2.setVisible(shown);
    for (forms::LineControl* tick : Line3)
        tick->setVisible(shown);
}

void Form1::ClearRows()
{
    Cls();
    // Goes by the option, not by what is visible, so it also restores a scale that StartFall has
    // just hidden.
    if (Option1.Value())
        Option1_Click();
}

void Form1::Option7_Click()
{
    // Starts at 1 because Shape1[0] is the moving ball, which must stay visible.
    for (int k = 1; k <= trailBalls; ++k)
        Shape1[k].setVisible(false);
}

void Form1::Timer1_Timer()
{
    // Both are taken before the tick changes anything, so TellTick can see what is new. Rows
    // erased between two ticks do not upset the count, as it is taken afresh each time.
    const QString shownSeconds = Label1.Caption();
    const std::size_t rowsShown = surface().printedTexts().size();
    tickCount = fall::guardedSum(tickCount, 1);
    Label1.setCaption(fall::secondsCaption(tickCount));
    // The ball of second 0 needs its own line: ticks count from 1, and the first row time, tick 5,
    // already gives trail index 2.
    if (Option6.Value())
        Shape1[1].setVisible(true);
    ballTop = fall::ballTopAt(tickCount);
    const qint16 period = fall::periodTicks(dataEvery);
    const bool atRowTime = fall::isMultiple(tickCount, period);
    // The first half of 7 seconds is taken as 4, so Option5 prints up to and including tick 20.
    const bool printing = Option3.Value() || (Option5.Value() && tickCount <= fall::printingTicksFirstHalf);
    if (printing) {
        PrintAt(fall::rowLeft, fall::zeroRowTop, fall::zeroRowText());
        // At tick 15 the ball's top is 1785, so the row \" 3秒 45ｍ\" goes to 1935.
        if (atRowTime)
            PrintAt(fall::rowLeft, fall::guardedSum(ballTop, fall::rowBelowBall), fall::dataRowText(tickCount));
    }
    // After the two-second button row times are 10 ticks apart, so the balls of odd seconds stay
    // hidden: tick 10 shows Shape1[3], tick 20 Shape1[5].
    if (atRowTime && Option6.Value())
        Shape1[fall::trailIndex(tickCount)].setVisible(true);
    // Tick 35 moves the ball to 6785. Tick 36 gives 7140, which is stopTop, so the timer stops and
    // the ball is left where tick 35 put it.
    if (ballTop >= fall::stopTop)
        Timer1.setInterval(0);
    else
        Shape1[0].setTop(ballTop);
    TellTick(shownSeconds, rowsShown);
}

void Form1::TellTick(const QString& shownSeconds, std::size_t rowsShown)
{
    const std::vector<forms::Surface::PrintedText> rows = surface().printedTexts();
    if (rows.size() > rowsShown)
        announce(rows.back().text.trimmed());
    else if (Label1.Caption() != shownSeconds)
        announce(Label1.Caption().trimmed());
}

void Form1::TellChosenOptions()
{
    QStringList chosen;
    // checkedButton() is null in a group with no choice, so the constructor must select an option
    // in each frame before its first call here.
    for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3})
        chosen << tr("%1 %2", "a frame's title and its chosen option")
                      .arg(frame->title(), frame->choices().checkedButton()->text());
    setAccessibleDescription(chosen.join(QLatin1Char(' ')));
}

int Form1::TickInterval() const
{
    // 400 ms in slow motion, otherwise 200 ms; only the wait changes, so a fall has the same 36
    // ticks at either pace.
    return slowMotion_ ? fall::slowTickMilliseconds : fall::tickMilliseconds;
}

void Form1::PauseOrResume()
{
    if (isPaused()) {
        Timer1.setEnabled(true);
        announce(tr("再開"));
    } else if (Timer1.Interval() != 0) {
        // Reached only while a fall is running, so a finished one cannot be held.
        Timer1.setEnabled(false);
        announce(tr("一時停止"));
    }
}

void Form1::StepPausedFall()
{
    if (!isPaused())
        return;
    // The row the tick prints, which begins with its second, or else the tick's time.
    const std::size_t rowsShown = surface().printedTexts().size();
    // A disabled timer sends no ticks, so the handler is called directly and the step does all
    // that a timed tick does.
    Timer1_Timer();
    const std::vector<forms::Surface::PrintedText> rows = surface().printedTexts();
    announce(rows.size() > rowsShown ? rows.back().text.trimmed() : fall::tickTimeText(tickCount));
    if (Timer1.Interval() == 0)
        Timer1.setEnabled(true); // the fall is over: nothing is held any more
    else
        Timer1.setInterval(TickInterval()); // the step was a whole tick: let go, the next comes a whole one later
}

void Form1::SwitchSpeed()
{
    slowMotion_ = !slowMotion_;
    // An interval of 0 must stay 0, or a finished fall would look like a running one; the new pace
    // then waits for StartFall.
    if (Timer1.Interval() != 0)
        Timer1.changePace(TickInterval()); // held or not, the share of the tick already run stays run
    announce(slowMotion_ ? tr("半分の速さ") : tr("ふつうの速さ"));
}

void Form1::PrintAt(qint16 x, qint16 y, const QString& text)
{
    // Print is given only the text, so the position has to be set first.
    setCurrentX(x);
    setCurrentY(y);
    Print(text);
}

} // namespace balldrop
