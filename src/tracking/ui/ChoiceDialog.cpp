/*
 * Builds a fixed-size dialog from a text and a row of answer buttons and reports which one was
 * clicked. The constructor measures the text and captions before placing anything, so the size
 * follows from the content. A click stores its index in FChosen and ends the dialog, and ask()
 * returns that index.
 */
#include "tracking/ui/ChoiceDialog.h"

#include "controls/FormParts.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "platform/Platform.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int Margin = 16;
constexpr int ButtonHeight = 24;
constexpr int ButtonGap = 6;
constexpr int MinWidth = 380;

int buttonWidth(const QFontMetrics &aMetrics, const QString &aCaption)
{
    return std::max(96, aMetrics.horizontalAdvance(aCaption) + 24);
}

} // namespace

ChoiceDialog::ChoiceDialog(QWidget *parent, const QString &aName, const QString &aCaption, const QString &aText,
                           const QList<Answer> &answers)
    : QDialog(parent)
{
    // The text and the captions decide the size, measured in the house font.
    FormParts::setUpFixedDialog(*this, aName, aCaption, QSize(MinWidth, MinWidth / 2));
    const QFontMetrics metrics(font());
    // Counts one gap per button, so one too many; the start of the row adds it back. Two buttons
    // of 96 give 204, and in a dialog 380 wide the row runs from 380 - 16 - 204 + 6 = 166 to 364,
    // the margin of 16 before the edge.
    int buttonsWidth = 0;
    for (const Answer &answer : answers)
        buttonsWidth += buttonWidth(metrics, answer.caption) + ButtonGap;
    // No word wrap is asked for: the text breaks only at its own newlines, and its longest line
    // counts for the width.
    const QSize textSize = metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, aText).size();
    const int width = std::max({MinWidth, textSize.width() + 2 * Margin, buttonsWidth + 2 * Margin});
    const int height = Margin + textSize.height() + 2 * Margin + ButtonHeight + Margin;
    setFixedSize(width, height);
    WindowPlacing::centreOnScreen(*this);

    QLabel *text = FormParts::label(this, QStringLiteral("Label_Text"), aText,
                                    QRect(Margin, Margin, width - 2 * Margin, textSize.height() + Margin));
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // A screen reader reads the question when the window opens, before its buttons.
    setAccessibleDescription(aText);

    // Right-aligned in a row, created from left to right: the order of the Tab key.
    int left = width - Margin - buttonsWidth + ButtonGap;
    const int top = height - Margin - ButtonHeight;
    TVistaQuadButton *button = nullptr;
    for (int i = 0; i < int(answers.size()); ++i) {
        const int w = buttonWidth(metrics, answers[i].caption);
        button = FormParts::quadButton(this, answers[i].name, answers[i].caption, QRect(left, top, w, ButtonHeight));
        left += w + ButtonGap;
        connect(button, &TVistaQuadButton::OnClick, this, [this, i] {
            FChosen = i;
            // Result codes start at 1 because 0 is QDialog::Rejected.
            done(i + 1);
        });
    }
    if (button) {
        button->setCancel(true);
        button->setDefault(true);
        button->setFocus();
    }
}

int ChoiceDialog::ask()
{
    // Clears the choice of an earlier call; -1 remains when the dialog ends without a button
    // click.
    FChosen = -1;
    platform().execDialog(*this);
    return FChosen;
}
