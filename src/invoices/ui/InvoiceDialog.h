#pragma once

#include "invoices/InvoiceDraft.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TVistaQuadButton;

// "Rechnung erstellen": the invoice of one project's booked time, not yet
// billed, in a period, with further free lines, a VAT case and the customer's
// reference. "Vorschau" shows the letter in the report preview; "Rechnung
// festschreiben" checks everything, stores the invoice with its number and
// offers to save its files. Accepted once stored.
class InvoiceDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InvoiceDialog)

public:
    InvoiceDialog(QWidget *parent, const QString &projektID);

    QString storedNumber() const { return FStoredNumber; }

private Q_SLOTS:
    void refresh();
    void Button_PosAddClick();
    void Button_PosRemoveClick();
    void Button_PreviewClick();
    void Button_FestschreibenClick();

private:
    struct FreeLine {
        QString text;
        QString quantity;
        QString unitCode;
        QString price;
    };

    // InvoiceDialogForm.cpp
    void buildForm();
    void buildFreeLineFields(int top);
    void buildButtons();

    InvoiceDraft currentDraft() const;
    void showDraft(const InvoiceDraft &draft);
    // Tells what keeps the invoice back and offers the dialog that fills it in.
    void offerFix(const InvoiceProblems &problems, const QString &customerID);

    QString FProjektID;
    QString FStoredNumber;
    std::vector<FreeLine> FFreeLines;

    QLabel *Label_Projekt = nullptr;
    QComboBox *ComboBox_Zeitraum = nullptr;
    QComboBox *ComboBox_Steuerfall = nullptr;
    QLabel *Label_Kunde = nullptr;
    QLineEdit *Edit_Referenz = nullptr;
    QLineEdit *Edit_KundeUStIdNr = nullptr;
    QTreeWidget *ListView_Positionen = nullptr;
    QLineEdit *Edit_PosText = nullptr;
    QLineEdit *Edit_PosMenge = nullptr;
    QComboBox *ComboBox_PosEinheit = nullptr;
    QLineEdit *Edit_PosPreis = nullptr;
    TVistaQuadButton *Button_PosAdd = nullptr;
    TVistaQuadButton *Button_PosRemove = nullptr;
    QLabel *Label_Summen = nullptr;
    TVistaQuadButton *Button_Preview = nullptr;
    TVistaQuadButton *Button_Festschreiben = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
