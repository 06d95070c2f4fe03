#pragma once

#include <QWidget>

// The right-hand side of the projects overview while a task is selected: its
// data, its sums and its time entries.
class TFrame_Aufgabe_Details final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Aufgabe_Details)

public:
    explicit TFrame_Aufgabe_Details(QWidget *AOwner);

    // Shows the task's data; true.
    bool LadeAufgabeDetails(const QString &aAufgabeID);
    // Refills the time entries of the shown task with their sums.
    void LadeErfassungen();

private:
    QString FAufgabeID;
};
