/*
 * Shows the user's own details for invoices in a form of two columns and saves them after a check.
 * The constructor builds the fields, connects the buttons and then has load() fill them.
 * Button_SaveClick() goes the other way: it gathers the fields into a new OwnDetails, collects all
 * complaints and writes to the store when there are none. The VAT rate is kept as hundredths of a
 * percent and converted on both ways.
 */
#include "invoices/ui/OwnDetailsDialog.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/MainConnection.h"
#include "data/RunGuarded.h"
#include "invoices/Money.h"
#include "invoices/OwnDetails.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr int LabelWidth = 142;
constexpr int FieldWidth = 200;
// 142 + 200 + 32 = 374: label, field and the gap to the next column. The second column's labels
// thus start at 16 + 374 = 390 and its fields at 532.
constexpr int ColumnWidth = LabelWidth + FieldWidth + 32;
constexpr int RowHeight = 32;
constexpr int Top = 20;

} // namespace

OwnDetailsDialog::OwnDetailsDialog(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DLG_EigeneAngaben"));
    setWindowTitle(QStringLiteral("Eigene Angaben"));
    buildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &OwnDetailsDialog::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    // Last, since it writes into the fields that buildForm() makes.
    load();
}

// Places a field with its label in a grid whose columns and rows count from 0: column 1, row 2
// puts the label at x = 390 and the field at x = 532, y = 84. The name must start with "Edit_",
// because mid(5) cuts that off to name the label: "Edit_Plz" gives "Label_Plz".
QLineEdit *OwnDetailsDialog::field(const char *name, const QString &caption, int column, int row)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    const int x = 16 + column * ColumnWidth;
    const int y = Top + row * RowHeight;
    edit->setGeometry(x + LabelWidth, y, FieldWidth, 23);
    FormParts::buddyLabel(this, QStringLiteral("Label_") + QString::fromLatin1(name).mid(5), caption, QPoint(x, y + 4),
                          edit, 15);
    return edit;
}

// Two columns, filled top to bottom, so that Tab goes down the first and then
// down the second.
void OwnDetailsDialog::buildForm()
{
    // Room for the rows 0 to 8 and the buttons: 20 + 9 * 32 + 56 = 364 high. It must be set before
    // the button positions are taken from width() and height() below.
    setFixedSize(2 * ColumnWidth + 8, Top + 9 * RowHeight + 56);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);
    Edit_Name = field("Edit_Name", QStringLiteral("Name oder Firma:"), 0, 0);
    Edit_Strasse = field("Edit_Strasse", QStringLiteral("Straße:"), 0, 1);
    Edit_Plz = field("Edit_Plz", QStringLiteral("PLZ:"), 0, 2);
    Edit_Ort = field("Edit_Ort", QStringLiteral("Ort:"), 0, 3);
    Edit_Land = field("Edit_Land", QStringLiteral("Land (z. B. DE):"), 0, 4);
    Edit_Steuernummer = field("Edit_Steuernummer", QStringLiteral("Steuernummer:"), 0, 5);
    Edit_UStIdNr = field("Edit_UStIdNr", QStringLiteral("USt-IdNr.:"), 0, 6);
    // Takes row 7 of the first column, which the calls of field() leave out. It is placed by hand
    // because field() makes line edits with a separate label, and it is created between rows 6 and
    // 8 to keep its place in the Tab order.
    CheckBox_Kleinunternehmer = new QCheckBox(QStringLiteral("Kleinunternehmer (§ 19 UStG)"), this);
    CheckBox_Kleinunternehmer->setObjectName(QStringLiteral("CheckBox_Kleinunternehmer"));
    CheckBox_Kleinunternehmer->setGeometry(16 + LabelWidth, Top + 7 * RowHeight, FieldWidth, 23);
    Edit_Steuersatz = field("Edit_Steuersatz", QStringLiteral("Üblicher USt.-Satz (%):"), 0, 8);
    Edit_Kontoinhaber = field("Edit_Kontoinhaber", QStringLiteral("Kontoinhaber:"), 1, 0);
    Edit_IBAN = field("Edit_IBAN", QStringLiteral("IBAN:"), 1, 1);
    Edit_BIC = field("Edit_BIC", QStringLiteral("BIC:"), 1, 2);
    Edit_Kontakt = field("Edit_Kontakt", QStringLiteral("Ansprechpartner:"), 1, 3);
    Edit_Telefon = field("Edit_Telefon", QStringLiteral("Telefon:"), 1, 4);
    Edit_Mail = field("Edit_Mail", QStringLiteral("E-Mail:"), 1, 5);
    Edit_Nummernmuster = field("Edit_Nummernmuster", QStringLiteral("Nummernmuster:"), 1, 6);
    Edit_NaechsteNummer = field("Edit_NaechsteNummer", QStringLiteral("Nächste Nummer:"), 1, 7);
    Edit_Zahlungsziel = field("Edit_Zahlungsziel", QStringLiteral("Zahlungsziel (Tage):"), 1, 8);
    const int buttonsTop = height() - 40;
    Button_Save = FormParts::quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                        QRect(width() - 222, buttonsTop, 100, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(width() - 116, buttonsTop, 100, 24));
    Button_Cancel->setCancel(true);
}

void OwnDetailsDialog::load()
{
    // If loading throws, own keeps its default values and the form is filled with those.
    OwnDetails own;
    RunGuarded([&own] { own = OwnDetailsStore::load(MainConnection()); });
    Edit_Name->setText(own.seller.name);
    Edit_Strasse->setText(own.seller.street);
    Edit_Plz->setText(own.seller.postcode);
    Edit_Ort->setText(own.seller.city);
    Edit_Land->setText(own.seller.countryCode);
    Edit_Steuernummer->setText(own.seller.taxNumber);
    Edit_UStIdNr->setText(own.seller.vatId);
    CheckBox_Kleinunternehmer->setChecked(own.kleinunternehmer);
    Edit_Steuersatz->setText(Money::shownRate(own.standardRate));
    Edit_Kontoinhaber->setText(own.bank.accountHolder);
    Edit_IBAN->setText(own.bank.iban);
    Edit_BIC->setText(own.bank.bic);
    Edit_Kontakt->setText(own.seller.contactName);
    Edit_Telefon->setText(own.seller.phone);
    Edit_Mail->setText(own.seller.mail);
    Edit_Nummernmuster->setText(own.numberPattern);
    Edit_NaechsteNummer->setText(QString::number(own.nextNumber));
    Edit_Zahlungsziel->setText(QString::number(own.paymentDays));
}

// Gathers what is wrong in all fields before it shows a message, so the user can correct
// everything in one go. Until the list is empty nothing is saved and the dialog stays open with
// the input as typed.
void OwnDetailsDialog::Button_SaveClick()
{
    OwnDetails own;
    // The values go in by position, in the order of the struct's members and not of the form: the
    // VAT ID comes before the tax number here. As all are texts, the compiler would not notice two
    // of them swapped.
    own.seller = {Edit_Name->text(),
                  Edit_Strasse->text(),
                  Edit_Plz->text(),
                  Edit_Ort->text(),
                  Edit_Land->text().trimmed().toUpper(),
                  Edit_UStIdNr->text(),
                  Edit_Steuernummer->text(),
                  Edit_Kontakt->text(),
                  Edit_Telefon->text(),
                  Edit_Mail->text()};
    own.bank = {Edit_Kontoinhaber->text(), Edit_IBAN->text().trimmed(), Edit_BIC->text()};
    own.kleinunternehmer = CheckBox_Kleinunternehmer->isChecked();
    own.numberPattern = Edit_Nummernmuster->text().trimmed();
    // Scaled by two decimals: "19" becomes 1900, and the upper limit of 10000 below stands for 100
    // %. Text that is no number gives an empty optional.
    const std::optional<qint64> rate = Money::parseScaled(Edit_Steuersatz->text(), 2);
    // A failed conversion leaves 0 in own, which by itself looks like a number typed in; the flags
    // tell the two apart.
    bool numberOk = false, daysOk = false;
    own.nextNumber = Edit_NaechsteNummer->text().trimmed().toLongLong(&numberOk);
    own.paymentDays = Edit_Zahlungsziel->text().trimmed().toInt(&daysOk);
    // own has no rate from the form yet at this point, so the rate is checked separately below.
    QStringList wrong = OwnDetailsStore::wrong(own);
    if (!rate || *rate < 0 || *rate > 10000)
        wrong << QStringLiteral("Der USt.-Satz „%1“ ist keine Zahl zwischen 0 und 100.").arg(Edit_Steuersatz->text());
    if (!numberOk)
        wrong << QStringLiteral("Die nächste Nummer „%1“ ist keine ganze Zahl.").arg(Edit_NaechsteNummer->text());
    if (!daysOk)
        wrong << QStringLiteral("Das Zahlungsziel „%1“ ist keine ganze Zahl.").arg(Edit_Zahlungsziel->text());
    // Keeps the first of equal messages and their order.
    wrong.removeDuplicates();
    if (!wrong.isEmpty()) {
        platform().messageDlg(QStringLiteral("Folgende Angaben sind fehlerhaft:\r\n\r\n") + wrong.join("\r\n"),
                              mtInformation, mbOK);
        return;
    }
    // rate has a value here, since an empty one has put a message into the list and ended the
    // method above. The range check also makes it fit an int.
    own.standardRate = int(*rate);
    // If saving fails, RunGuarded returns false and the dialog stays open, so the input is not
    // lost.
    if (RunGuarded([&own] { OwnDetailsStore::save(MainConnection(), own); }))
        accept();
}
