// The person dialog's controls at their places, in the order Tab walks them.
#include "contacts/ui/Unit_DLG_Person.h"

#include "contacts/PersonTexts.h"
#include "controls/BRVGraphics.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// In pixels. The places in buildForm are absolute within this area: the right column ends at 737,
// which leaves the same margin of 16 as on the left.
constexpr QSize ClientSize(753, 513);
// From the top of a label to the top of its field: a field at y 88 has its label at 68.
constexpr int LabelAbove = 20;

} // namespace

// Creates a one-line field and its label above it. The dialog owns both, so the returned pointer
// must not be deleted by the caller.
QLineEdit *TDLG_Person::addEdit(const QString &name, const QString &label, const QRect &place)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(place);
    // The label's name is the field's without its first five characters: "Edit_Firma" gives
    // "Label_Firma". The name must therefore start with "Edit_".
    FormParts::buddyLabel(this, QStringLiteral("Label_") + name.mid(5), label, place.topLeft() - QPoint(0, LabelAbove),
                          edit, 15);
    return edit;
}

QComboBox *TDLG_Person::addComboBox(const QString &name, const QString &label, const QPoint &labelPlace,
                                    const QRect &place, const QStringList &items, bool typing)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(name);
    // Without typing the user can only pick from the items, so currentIndex is a usable value;
    // with it the text counts.
    combo->setEditable(typing);
    // A typed text is stored as typed; Enter must not make it a suggestion.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setGeometry(place);
    combo->setMaxVisibleItems(16);
    // Nine characters are cut here, the length of "ComboBox_": "ComboBox_Art" gives "Label_Art".
    FormParts::buddyLabel(this, QStringLiteral("Label_") + name.mid(9), label, labelPlace, combo, 15);
    return combo;
}

// Makes a square button of 24 pixels with a 16 pixel picture and no caption.
TVistaQuadButton *TDLG_Person::addPictureButton(const QString &name, const QString &hint, const QString &icon,
                                                const QPoint &place)
{
    TVistaQuadButton *button = FormParts::quadButton(this, name, QString(), QRect(place, QSize(24, 24)));
    button->setPicIdle(BRVGraphics::themeImage(icon, 16));
    button->setToolTip(hint);
    // With an empty caption a screen reader would have no text to read, so the hint serves as the
    // name too.
    button->setAccessibleName(hint);
    return button;
}

// Creates the controls in reading order. Since no tab order is set explicitly, Qt follows the
// order of creation, and moving a call here changes where Tab goes.
void TDLG_Person::buildForm()
{
    // Set before centring, so that the window is placed with its final size.
    setFixedSize(ClientSize);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    // Left column: kind, company, names, postal address.
    ComboBox_Art = addComboBox(QStringLiteral("ComboBox_Art"), QStringLiteral("Art:"), QPoint(16, 27),
                               QRect(43, 24, 326, 23), PersonArtItems(), false);
    // From here the rows of the left column are 56 pixels apart: 88, 144, 200, 256, 312, 368.
    Edit_Firma = addEdit(QStringLiteral("Edit_Firma"), QStringLiteral("Firma:"), QRect(16, 88, 353, 23));
    // addComboBox does not work out the label's place, so it is given: 144 less 20 is 124.
    ComboBox_Anrede = addComboBox(QStringLiteral("ComboBox_Anrede"), QStringLiteral("Anrede:"), QPoint(16, 124),
                                  QRect(16, 144, 81, 23), {QStringLiteral("Herr"), QStringLiteral("Frau")}, true);
    ComboBox_Titel = addComboBox(QStringLiteral("ComboBox_Titel"), QStringLiteral("Titel:"), QPoint(103, 124),
                                 QRect(103, 144, 113, 23), {QStringLiteral("Dr."), QStringLiteral("Dipl.-Ing.")}, true);
    Edit_Vorname = addEdit(QStringLiteral("Edit_Vorname"), QStringLiteral("Vorname:"), QRect(16, 200, 129, 23));
    // The first name ends at 145; after a gap of 7 this field runs from 152 to 369, the right edge
    // of the wide fields.
    Edit_Nachname = addEdit(QStringLiteral("Edit_Nachname"), QStringLiteral("Nachname:"), QRect(152, 200, 217, 23));
    Edit_Strasse = addEdit(QStringLiteral("Edit_Strasse"), QStringLiteral("Straße:"), QRect(16, 256, 353, 23));
    Edit_Plz = addEdit(QStringLiteral("Edit_Plz"), QStringLiteral("Plz:"), QRect(16, 312, 81, 23));
    // Shorter than its row to make room for the map button: it ends at 342, and the button fills
    // 345 to 369.
    Edit_Ort = addEdit(QStringLiteral("Edit_Ort"), QStringLiteral("Ort:"), QRect(103, 312, 239, 23));
    Button_Maps = addPictureButton(QStringLiteral("Button_Maps"), QStringLiteral("Google Maps"),
                                   QStringLiteral("mark-location"), QPoint(345, 312));
    Edit_Zusatz = addEdit(QStringLiteral("Edit_Zusatz"), QStringLiteral("Adresszusatz:"), QRect(16, 368, 353, 23));
    // Typing is allowed, so a country outside the suggestions can be entered and kept.
    ComboBox_Land = addComboBox(QStringLiteral("ComboBox_Land"), QStringLiteral("Land:"), QPoint(16, 402),
                                QRect(16, 422, 353, 23), CountryItems(), true);

    // Right column: how the person is reached, and the remark.
    Edit_Telefon1 = addEdit(QStringLiteral("Edit_Telefon1"), QStringLiteral("Telefon 1:"), QRect(400, 88, 161, 23));
    Edit_Telefon2 = addEdit(QStringLiteral("Edit_Telefon2"), QStringLiteral("Telefon 2:"), QRect(576, 88, 161, 23));
    // Ends at 710, leaving 3 pixels before the button at 713, which closes the column at 737.
    Edit_Mail = addEdit(QStringLiteral("Edit_Mail"), QStringLiteral("E-Mail:"), QRect(400, 144, 310, 23));
    Button_Mail = addPictureButton(QStringLiteral("Button_Mail"), QStringLiteral("E-Mail schreiben"),
                                   QStringLiteral("mail-message-new"), QPoint(713, 144));
    Edit_Internet = addEdit(QStringLiteral("Edit_Internet"), QStringLiteral("Internet:"), QRect(400, 200, 310, 23));
    Button_Internet = addPictureButton(QStringLiteral("Button_Internet"), QStringLiteral("Webseite öffnen"),
                                       QStringLiteral("internet-web-browser"), QPoint(713, 200));
    // Built by hand because addEdit makes one-line fields. Its label stands 22 pixels above it,
    // not 20.
    Memo_Bemerkung = new QPlainTextEdit(this);
    Memo_Bemerkung->setObjectName(QStringLiteral("Memo_Bemerkung"));
    Memo_Bemerkung->setGeometry(400, 280, 337, 166);
    // Tab leaves the remark instead of typing a tab into it.
    Memo_Bemerkung->setTabChangesFocus(true);
    FormParts::buddyLabel(this, QStringLiteral("Label_Bemerkung"), QStringLiteral("Bemerkung:"), QPoint(400, 258),
                          Memo_Bemerkung, 15);

    // The two buttons share the bottom row: 531 to 631, a gap of 6, then 637 to 737.
    Button_Save = FormParts::quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                        QRect(531, 470, 100, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(637, 470, 100, 24));
    Button_Cancel->setCancel(true);
}
