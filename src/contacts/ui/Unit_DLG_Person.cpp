/*
 * Fills the dialog's fields from one person record, reads them back on Save and opens mail, web
 * and map links from the typed texts. The constructor builds the controls, connects the buttons
 * and then loads, in that order, because the connections and showPerson use pointers that
 * buildForm sets. Saving runs CheckInput first and then SavePerson under RunGuarded; a successful
 * write closes the dialog as accepted. FPersonID ties these steps together: it picks the record to
 * load, goes into the save and takes over the returned key.
 */
#include "contacts/ui/Unit_DLG_Person.h"

#include "contacts/PersonLinks.h"
#include "contacts/PersonTexts.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

TDLG_Person::TDLG_Person(QWidget *AOwner, const QString &aPersonID, int aArtIndex)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FPersonID(aPersonID)
    , FArtIndex(aArtIndex)
{
    setObjectName(QStringLiteral("DLG_Person"));
    // An empty ID stands for a new person.
    setWindowTitle(aPersonID.isEmpty() ? QStringLiteral("Neue Person") : QStringLiteral("Person bearbeiten"));
    buildForm();
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Person::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &TDLG_Person::Button_CancelClick);
    connect(Button_Mail, &TVistaQuadButton::OnClick, this, &TDLG_Person::Button_MailClick);
    connect(Button_Internet, &TVistaQuadButton::OnClick, this, &TDLG_Person::Button_InternetClick);
    connect(Button_Maps, &TVistaQuadButton::OnClick, this, &TDLG_Person::Button_MapsClick);
    LadePerson();
}

void TDLG_Person::LadePerson()
{
    // Stays empty when no record is found and also when loading ends in an error, so showPerson
    // then gets the defaults below.
    std::optional<PersonRecord> stored;
    RunGuarded([this, &stored] { stored = LoadPersonRecord(FPersonID); });
    if (stored) {
        showPerson(*stored);
        return;
    }
    PersonRecord fresh;
    // The caller's index is checked against the list of kinds: with three kinds 2 is kept, while 3
    // or -1 becomes 0.
    fresh.Art = FArtIndex >= 0 && FArtIndex < PersonArtItems().size() ? FArtIndex : 0;
    fresh.Land = DefaultCountry();
    showPerson(fresh);
}

void TDLG_Person::showPerson(const PersonRecord &person)
{
    ComboBox_Art->setCurrentIndex(person.Art);
    Edit_Firma->setText(person.Firma);
    // Set as edit text, not by index, so that a stored form of address missing from the
    // suggestions still shows.
    ComboBox_Anrede->setEditText(person.Anrede);
    ComboBox_Titel->setEditText(person.Titel);
    Edit_Vorname->setText(person.Vorname);
    Edit_Nachname->setText(person.Nachname);
    Edit_Strasse->setText(person.Strasse);
    Edit_Plz->setText(person.Plz);
    Edit_Ort->setText(person.Ort);
    Edit_Zusatz->setText(person.Zusatz);
    ComboBox_Land->setEditText(person.Land);
    Edit_Telefon1->setText(person.Telefon1);
    Edit_Telefon2->setText(person.Telefon2);
    Edit_Mail->setText(person.Mail);
    Edit_Internet->setText(person.Internet);
    Memo_Bemerkung->setPlainText(person.Bemerkung);
}

// Counterpart of showPerson: a field added to one must be added to the other, or its stored value
// is lost on the next save. Texts are passed on as typed, without trimming.
PersonRecord TDLG_Person::inputPerson() const
{
    PersonRecord person;
    // Qt reports -1 when no entry is selected; that is stored as kind 0.
    person.Art = std::max(0, ComboBox_Art->currentIndex());
    person.Firma = Edit_Firma->text();
    person.Anrede = ComboBox_Anrede->currentText();
    person.Titel = ComboBox_Titel->currentText();
    person.Vorname = Edit_Vorname->text();
    person.Nachname = Edit_Nachname->text();
    person.Strasse = Edit_Strasse->text();
    person.Plz = Edit_Plz->text();
    person.Ort = Edit_Ort->text();
    person.Zusatz = Edit_Zusatz->text();
    person.Land = ComboBox_Land->currentText();
    person.Telefon1 = Edit_Telefon1->text();
    person.Telefon2 = Edit_Telefon2->text();
    person.Mail = Edit_Mail->text();
    person.Internet = Edit_Internet->text();
    person.Bemerkung = Memo_Bemerkung->toPlainText();
    return person;
}

// Either a company or a last name is enough; a first name alone is refused.
bool TDLG_Person::CheckInput()
{
    // Blanks count as content: a name is taken as typed.
    if (!Edit_Firma->text().isEmpty() || !Edit_Nachname->text().isEmpty())
        return true;
    platform().messageDlg(QStringLiteral("Bitte geben Sie eine Firma oder einen Namen an!"), mtInformation, mbOK);
    return false;
}

// Lets a database error pass through to Button_SaveClick, which runs it under RunGuarded.
bool TDLG_Person::SavePerson()
{
    const SaveResult result = SavePersonRecord(FPersonID, inputPerson());
    // An empty text means there is nothing specific to say. After a failure with a specific text,
    // Button_SaveClick still adds its general message.
    const QString specific = SaveFailureText(result.outcome, QStringLiteral("Person_ID"));
    if (!specific.isEmpty())
        platform().messageDlg(specific, mtError, mbOK);
    // Taken over after success alone, so a failed save leaves the dialog with the key it had.
    if (result.Saved())
        FPersonID = result.ID;
    return result.Saved();
}

void TDLG_Person::Button_SaveClick()
{
    if (!CheckInput())
        return;
    // Two results are kept apart: RunGuarded tells whether the call ran without an error, saved
    // tells whether the record was written.
    bool saved = false;
    // A database error (a locked file) is shown with its own text; the input stays.
    if (!RunGuarded([this, &saved] { saved = SavePerson(); }))
        return;
    if (!saved) {
        platform().messageDlg(QStringLiteral("Die Daten konnten nicht gespeichert werden!"), mtError, mbOK);
        return;
    }
    accept();
}

void TDLG_Person::Button_CancelClick()
{
    reject();
}

void TDLG_Person::Button_MailClick()
{
    // Built from the field, so an address can be tried before it is saved.
    const QUrl url = PersonMailUrl(Edit_Mail->text());
    if (!url.isValid()) {
        platform().messageDlg(QStringLiteral("Bitte geben Sie eine E-Mailadresse an!"), mtInformation, mbOK);
        return;
    }
    platform().openUrl(url);
}

void TDLG_Person::Button_InternetClick()
{
    const QUrl url = PersonWebUrl(Edit_Internet->text());
    if (!url.isValid()) {
        // A typed "javascript:" or "file:" link is refused, not missing: say why.
        const bool missing = Edit_Internet->text().trimmed().isEmpty();
        // Trimming makes a field of blanks count as missing, so it gets the first text.
        platform().messageDlg(missing ? QStringLiteral("Bitte geben Sie eine Webadresse an!")
                                      : QStringLiteral("Es können nur Webadressen (http, https) geöffnet werden!"),
                              mtInformation, mbOK);
        return;
    }
    platform().openUrl(url);
}

void TDLG_Person::Button_MapsClick()
{
    // The fields are checked before the address is built; an incomplete one is answered with a
    // single message made from the whole list.
    const QStringList missing = MissingMapFields(Edit_Plz->text(), Edit_Ort->text(), Edit_Strasse->text());
    if (!missing.isEmpty()) {
        platform().messageDlg(MissingMapFieldsText(missing), mtInformation, mbOK);
        return;
    }
    platform().openUrl(PersonMapsUrl(Edit_Plz->text(), Edit_Ort->text(), Edit_Strasse->text()));
}
