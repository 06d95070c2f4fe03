#pragma once

#include "tracking/ui/TimeEntryForm.h"

#include <QDialog>
#include <QString>

class QDateEdit;
class QPlainTextEdit;
class QTimeEdit;
class TVistaQuadButton;
struct TimeEntry;

// "Neue Tempulin" / "Tempulin bearbeiten": enters a time entry of one task by
// hand, or edits one. Accepted after a successful save; GetErfassungID then
// names the saved entry (a new entry's key only once its row exists).
class TDLG_Erfassung final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Erfassung)

public:
    TDLG_Erfassung(QWidget *parent, const QString &aAufgabeID, const QString &aErfassungID);

    QString GetErfassungID() const { return FErfassungID; }

private Q_SLOTS:
    void Button_SaveClick();
    void Button_CancelClick();

private:
    void buildForm();
    void loadErfassung();
    bool saveEntry(const TimeEntry &entry);
    TimeEntry currentEntry() const;

    QString FAufgabeID;
    QString FErfassungID;

    // The fields both time dialogs share, from "Start:" to the buttons.
    TimeEntryForm::TimeFields FFields;
};
