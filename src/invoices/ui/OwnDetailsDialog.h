#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;
class TVistaQuadButton;

// "Eigene Angaben": the sender of the invoices, tax numbers, bank, contact,
// the number pattern with its next number and the payment term. Accepted
// after they were stored.
class OwnDetailsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OwnDetailsDialog)

public:
    explicit OwnDetailsDialog(QWidget *parent);

private Q_SLOTS:
    void Button_SaveClick();

private:
    void buildForm();
    QLineEdit *field(const char *name, const QString &caption, int column, int row);
    void load();

    QLineEdit *Edit_Name = nullptr;
    QLineEdit *Edit_Strasse = nullptr;
    QLineEdit *Edit_Plz = nullptr;
    QLineEdit *Edit_Ort = nullptr;
    QLineEdit *Edit_Land = nullptr;
    QLineEdit *Edit_Steuernummer = nullptr;
    QLineEdit *Edit_UStIdNr = nullptr;
    QCheckBox *CheckBox_Kleinunternehmer = nullptr;
    QLineEdit *Edit_Steuersatz = nullptr;
    QLineEdit *Edit_Kontoinhaber = nullptr;
    QLineEdit *Edit_IBAN = nullptr;
    QLineEdit *Edit_BIC = nullptr;
    QLineEdit *Edit_Kontakt = nullptr;
    QLineEdit *Edit_Telefon = nullptr;
    QLineEdit *Edit_Mail = nullptr;
    QLineEdit *Edit_Nummernmuster = nullptr;
    QLineEdit *Edit_NaechsteNummer = nullptr;
    QLineEdit *Edit_Zahlungsziel = nullptr;
    TVistaQuadButton *Button_Save = nullptr;
    TVistaQuadButton *Button_Cancel = nullptr;
};
