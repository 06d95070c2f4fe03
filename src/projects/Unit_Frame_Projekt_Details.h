#pragma once

#include <QWidget>

// The right-hand side of the projects overview while a project is selected:
// its data, its sums and its documents.
class TFrame_Projekt_Details final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Projekt_Details)

public:
    explicit TFrame_Projekt_Details(QWidget *AOwner);

    // Shows the project's data and sums; true when the query ran (also without a row).
    bool LadeProjektDetails(const QString &aProjektID);
    // Refills the document list of the shown project.
    void LadeDokumente();

private:
    QString FProjektID;
};
