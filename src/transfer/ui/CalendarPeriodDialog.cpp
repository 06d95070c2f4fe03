/*
 * Builds a small form with two date fields and hands the chosen dates to the caller. The buttons
 * only set the dialog's result, so the caller checks for acceptance and then reads from() and to()
 * while the dialog object still exists.
 */
#include "transfer/ui/CalendarPeriodDialog.h"

#include "controls/FormParts.h"
#include "controls/buttons/VistaQuadButton.h"

#include <QDateEdit>

using namespace FormParts;

CalendarPeriodDialog::CalendarPeriodDialog(QWidget *parent, const QDate &today)
    : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("DLG_KalenderExport"), QStringLiteral("Als Kalender exportieren"),
                     QSize(330, 150));
    // Each date field is created before its label, because the label takes the field as its buddy
    // and its shortcut key moves the focus there.
    DatePicker_Von = datePicker(this, QStringLiteral("DatePicker_Von"), QRect(60, 20, 120, 24));
    buddyLabel(this, QStringLiteral("Label_Von"), QStringLiteral("&Von:"), QPoint(16, 24), DatePicker_Von);
    DatePicker_Bis = datePicker(this, QStringLiteral("DatePicker_Bis"), QRect(60, 56, 120, 24));
    buddyLabel(this, QStringLiteral("Label_Bis"), QStringLiteral("&Bis:"), QPoint(16, 60), DatePicker_Bis);
    // With 15 March 2024 as today, the period starts out as 1 to 15 March.
    DatePicker_Von->setDate(QDate(today.year(), today.month(), 1));
    DatePicker_Bis->setDate(today);
    Button_OK = quadButton(this, QStringLiteral("Button_OK"), QStringLiteral("Exportieren"), QRect(130, 110, 100, 24));
    Button_OK->setDefault(true);
    Button_Cancel
        = quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"), QRect(236, 110, 84, 24));
    Button_Cancel->setCancel(true);
    connect(Button_OK, &TVistaQuadButton::OnClick, this, &QDialog::accept);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
}

QDate CalendarPeriodDialog::from() const
{
    return DatePicker_Von->date();
}

QDate CalendarPeriodDialog::to() const
{
    return DatePicker_Bis->date();
}
