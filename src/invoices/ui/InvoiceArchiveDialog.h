#pragma once

#include "invoices/InvoiceStore.h"

#include <QDialog>

#include <vector>

class QTreeWidget;
class TVistaQuadButton;

// "Rechnungen": every stored invoice with number, date, customer, net, gross
// and state. The chosen one is shown in the preview or saved again (PDF and
// XRechnung, the same content as stored), marked paid or cancelled by a
// cancellation invoice; the list goes out as CSV for the tax adviser.
class InvoiceArchiveDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InvoiceArchiveDialog)

public:
    explicit InvoiceArchiveDialog(QWidget *parent);

private Q_SLOTS:
    void Button_OpenClick();
    void Button_SaveClick();
    void Button_PaidClick();
    void Button_StornoClick();
    void Button_CsvClick();

private:
    void buildForm();
    void LadeRechnungen(const QString &select = {});
    QString selectedNumber() const;

    std::vector<InvoiceListRow> FRows;

    QTreeWidget *ListView_Rechnungen = nullptr;
    TVistaQuadButton *Button_Open = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Paid = nullptr;
    TVistaQuadButton *Button_Storno = nullptr;
    TVistaQuadButton *Button_Csv = nullptr;
    TVistaQuadButton *Button_Close = nullptr;
};

// The list's rows as the CSV export writes them (state with the day paid).
QStringList InvoiceArchiveColumns();
QStringList InvoiceArchiveRow(const InvoiceListRow &row);
