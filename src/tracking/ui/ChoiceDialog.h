#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class TVistaQuadButton;

// A question with its own answers, one button each, shown through the
// platform like every other dialog. The last button is the safe answer: it
// is also chosen by Escape or by closing the window.
class ChoiceDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChoiceDialog)

public:
    struct Answer {
        QString name; // the button's object name
        QString caption;
    };

    ChoiceDialog(QWidget *parent, const QString &aName, const QString &aCaption, const QString &text,
                 const QList<Answer> &aAnswers);

    // Shows the dialog modally; the index of the chosen answer.
    int ask();

private:
    int FChosen = -1;
};
