#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class TVistaQuadButton;

// "Als Kalender exportieren": the period whose entries go into the calendar
// file, this month up to today at first.
class CalendarPeriodDialog final : public QDialog
{
    Q_OBJECT

public:
    CalendarPeriodDialog(QWidget *parent, const QDate &today);
    Q_DISABLE_COPY_MOVE(CalendarPeriodDialog)

    QDate from() const;
    QDate to() const;

private:
    QDateEdit *DatePicker_Von = nullptr;
    QDateEdit *DatePicker_Bis = nullptr;
    TVistaQuadButton *Button_OK = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
