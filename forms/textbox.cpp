// SPDX-License-Identifier: MIT
#include "textbox.h"

#include "controlmarks.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace forms {

TextBox::TextBox(QWidget* container, const QString& name, const Twips& where, const QString& text, const FontSpec& font)
    : QLineEdit(text, container), LaidOut(*this, where, font)
{
    setUp(name, text);
    setTextMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitText);
    connect(this, &QLineEdit::returnPressed, this, &TextBox::Enter);
}

void TextBox::setText(const QString& text)
{
    composition_.clear(); // the line edit drops it, and tells the input method so
    QLineEdit::setText(text);
    setCursorPosition(0); // a text too long to show whole shows its start
}

void TextBox::selectWhole()
{
    setSelection(int(text().size()), -int(text().size()));
}

void TextBox::onStepKeys(std::function<void(int)> stepped)
{
    stepped_ = std::move(stepped);
}

void TextBox::commitComposition()
{
    if (composition_.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(composition_);
    QLineEdit::inputMethodEvent(&commit);
    composition_.clear();
    QGuiApplication::inputMethod()->reset();
    fitText();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        selectWhole();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            step = 1;
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            step = -1;
            break;
        default:
            break;
        }
    }
    if (step == 0 || !stepped_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    stepped_(step);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const bool composed = !composition_.isEmpty();
    composition_ = event->preeditString();
    QLineEdit::inputMethodEvent(event);
    fitText();
    if (composed && composition_.isEmpty() && !event->commitString().isEmpty())
        emit Enter();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    if (drawnForPicture(*this) && (hasFocus() || hasSelectedText())) {
        paintUnfocused();
        return;
    }
    QLineEdit::paintEvent(event);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    if (showsFocus(*this, panel)) {
        QPainter painter(this);
        drawFocusMark(painter, rect(), palette(), zoom());
    }
}

// The line edit draws its selection and caret from state of its own; a box like this one
// without the focus draws neither, and taking the focus away would move it in the window.
void TextBox::paintUnfocused()
{
    QLineEdit unfocused(text());
    unfocused.setStyle(style());
    unfocused.setPalette(palette());
    unfocused.setFont(font());
    unfocused.setFrame(hasFrame());
    unfocused.setAlignment(alignment());
    unfocused.setTextMargins(textMargins());
    unfocused.setAutoFillBackground(autoFillBackground());
    unfocused.resize(size());
    unfocused.setCursorPosition(cursorPosition()); // scrolled as this box is
    // Drawn on a device of its own, at the scale the picture draws this box at: a widget
    // rendered through the painter of a widget being rendered draws nothing.
    QPainter painter(this);
    const QTransform toPicture = painter.deviceTransform();
    const double scale = std::max(std::abs(toPicture.m11()), std::abs(toPicture.m22()));
    QImage drawn((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    unfocused.render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    painter.drawImage(QPointF(0, 0), drawn);
}

void TextBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        given_ = font();
        fitText();
    }
}

void TextBox::takeFont(const QFont& font)
{
    given_ = font;
    fitText();
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void TextBox::fitText()
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // QLineEdit scrolls a text that does not fit its contents with two pixels free on
    // either side and one for the cursor.
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).width() - 2 * 2;
    QString shownText = text();
    shownText.insert(cursorPosition(), composition_);
    auto fits = [&](const QFont& font, QStringView text) {
        return qRound(QFontMetricsF(font).horizontalAdvance(text.toString())) + 1 <= room;
    };
    const int full = given_.pixelSize() > 0 ? given_.pixelSize() : QFontInfo(given_).pixelSize();
    const int least = (full * 3 + 4) / 5; // 60 %, rounded up
    // Numbers need none of a font's shaping rules, and without them a long text is laid
    // out several times faster.
    QFont plain = given_;
    plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
    QFont smallest = plain;
    smallest.setPixelSize(least);
    smallest.setStretch(leastStretch);
    // A text whose start alone is too wide at the smallest font is too wide at every size,
    // and measuring a long text at each size would take longer than a frame.
    qsizetype start = qMin(shownText.size(), qsizetype(room) + 1);
    if (start > 0 && start < shownText.size() && shownText[start - 1].isHighSurrogate())
        --start;
    QFont shown = plain;
    if (start < shownText.size() && !fits(smallest, QStringView(shownText).left(start))) {
        shown = smallest;
    } else {
        for (int pixels = full; pixels > least && !fits(shown, shownText);)
            shown.setPixelSize(--pixels);
        // At the smallest size the letters narrow as well, as far as a label's do.
        for (int stretch = QFont::Unstretched; stretch > leastStretch && !fits(shown, shownText);)
            shown.setStretch(--stretch);
    }
    if (shown != font()) {
        const QScopedValueRollback fitting(fitting_, true);
        setFont(shown);
    }
}

} // namespace forms
