// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "form.h"
#include "picturebox.h"
#include "windowless.h"

namespace balldrop {

// The falling-ball window: the tower picture, the ball and its fall scale, the printed
// data rows, the watcher picture and the column of options and buttons.
class Form1 : public forms::Form {
    Q_OBJECT

public:
    explicit Form1(forms::Application& application);

    forms::PictureBox Picture1;
    forms::ControlArray<forms::ShapeControl> Shape1; // the ball, then the trail balls
    forms::LineControl& Line2;                       // the scale's vertical line
    forms::ControlArray<forms::LineControl> Line3;   // the scale's ticks
    forms::LineControl& Line1;                       // the ground between the pictures
    forms::PictureBox Picture2;
    forms::Timer Timer1;
    forms::Frame Frame1;
    forms::OptionButton Option1;
    forms::OptionButton Option2;
    forms::Frame Frame2;
    forms::OptionButton Option3;
    forms::OptionButton Option5;
    forms::OptionButton Option4;
    forms::Frame Frame3;
    forms::OptionButton Option6;
    forms::OptionButton Option7;
    forms::Label Label1;
    forms::CommandButton Command2;
    forms::CommandButton Command3;
    forms::CommandButton Command1;

    qint16 tickCount = 0;
    qint16 ballTop = 0;
    qint16 dataEvery = 0;

    void Command1_Click();
    void Command2_Click() { StartFall(1); }
    void Command3_Click() { StartFall(2); }
    void Option1_Click();
    void Option2_Click();
    void Option4_Click() { ClearRows(); }
    void Option5_Click() { ClearRows(); }
    void Option7_Click();
    void Timer1_Timer();

    // A teacher's hold on a fall, by keys that work wherever the focus is: P or Pause
    // holds a falling ball and lets it go on, "." moves a held fall on by one tick, and H
    // switches between the normal pace and half of it, for this fall and the next.
    void PauseOrResume();
    void StepPausedFall();
    void SwitchSpeed();
    bool isPaused() const { return !Timer1.Enabled(); }
    bool isSlowMotion() const { return slowMotion_; }

protected:
    void Form_Load() override;

private:
    void StartFall(qint16 every);
    void ClearRows();
    void ShowScale(bool shown);
    void PrintAt(qint16 x, qint16 y, const QString& text);
    // What a pupil who cannot see the fall hears at a tick: the row printed at it, or else
    // the new second; nothing when neither is new.
    void TellTick(const QString& shownSeconds, std::size_t rowsShown);
    // The window's description, read as it opens: the chosen option of each group.
    void TellChosenOptions();
    void AddKey(const QList<QKeySequence>& keys, void (Form1::*handler)(), bool repeats);
    int TickInterval() const;

    bool slowMotion_ = false;
};

} // namespace balldrop
