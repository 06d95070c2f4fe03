/*
 * Creates the widgets of the invoice dialog at fixed pixel positions and puts them into the
 * members that the dialog's other methods read and fill. The constructor calls buildForm() before
 * it touches a field; buildForm() in turn calls buildFreeLineFields() and buildButtons(). The
 * widgets are children of the dialog, which deletes them. No signals are connected here, and the
 * texts that depend on the project or the draft stay empty until the dialog fills them.
 */
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "invoices/ui/InvoiceDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// Full width of the dialog. Width - 32 in the rectangles below leaves a margin of 16 on both
// sides.
constexpr int Width = 680;
// Left edge of the fields in the upper part; their labels start at 16 and so have 134 pixels.
constexpr int FieldLeft = 150;

QLineEdit *edit(QWidget *parent, const char *name, const QRect &place)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    return field;
}

} // namespace

// By default Tab follows the order in which Qt widgets are created, so moving a block here also
// changes the way through the form.
void InvoiceDialog::buildForm()
{
    // Has to come before buildButtons(), which works out its position from height().
    setFixedSize(Width, 560);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);
    Label_Projekt = FormParts::label(this, QStringLiteral("Label_Projekt"), QString(), QRect(16, 14, Width - 32, 18));
    Label_Projekt->setFont(HouseLook::font(16));

    ComboBox_Zeitraum
        = FormParts::dropDownList(this, QStringLiteral("ComboBox_Zeitraum"), QRect(FieldLeft, 44, 300, 23), 12);
    // currentDraft() casts the index to TFixedPeriodMode, so the order is part of the logic:
    // "Aktueller Monat" is index 5. An entry put in between would shift the meaning of those after
    // it.
    ComboBox_Zeitraum->addItems(
        {QStringLiteral("Alle noch nicht abgerechneten Erfassungen"), QStringLiteral("Heute"),
         QStringLiteral("Gestern"), QStringLiteral("Aktuelle Woche"), QStringLiteral("Letzte Woche"),
         QStringLiteral("Aktueller Monat"), QStringLiteral("Letzter Monat"), QStringLiteral("Aktuelles Quartal"),
         QStringLiteral("Letztes Quartal"), QStringLiteral("Aktuelles Jahr"), QStringLiteral("Letztes Jahr")});
    FormParts::buddyLabel(this, QStringLiteral("Label_Zeitraum"), QStringLiteral("Zeitraum:"), QPoint(16, 48),
                          ComboBox_Zeitraum, 15);
    // Left empty: the constructor adds the entries once the own VAT rate is loaded, as the
    // captions contain it.
    ComboBox_Steuerfall
        = FormParts::dropDownList(this, QStringLiteral("ComboBox_Steuerfall"), QRect(FieldLeft, 76, 400, 23));
    FormParts::buddyLabel(this, QStringLiteral("Label_Steuerfall"), QStringLiteral("Umsatzsteuer:"), QPoint(16, 80),
                          ComboBox_Steuerfall, 15);

    Label_Kunde = FormParts::label(this, QStringLiteral("Label_Kunde"), QString(), QRect(16, 110, Width - 32, 18));
    Edit_Referenz = edit(this, "Edit_Referenz", QRect(FieldLeft, 134, 160, 23));
    FormParts::buddyLabel(this, QStringLiteral("Label_Referenz"), QStringLiteral("Referenz/Leitweg-ID:"),
                          QPoint(16, 138), Edit_Referenz, 15);
    // Placed from the right: 680 - 216 = 464, and 200 wide it ends at 664, 16 before the edge. Its
    // label starts at 330, clear of the reference field, which ends at 310.
    Edit_KundeUStIdNr = edit(this, "Edit_KundeUStIdNr", QRect(Width - 216, 134, 200, 23));
    FormParts::buddyLabel(this, QStringLiteral("Label_KundeUStIdNr"), QStringLiteral("USt-IdNr. des Kunden:"),
                          QPoint(Width - 350, 138), Edit_KundeUStIdNr, 15);

    ListView_Positionen = new QTreeWidget(this);
    ListView_Positionen->setObjectName(QStringLiteral("ListView_Positionen"));
    ListView_Positionen->setAccessibleName(QStringLiteral("Positionen"));
    ListView_Positionen->setGeometry(16, 170, Width - 32, 200);
    ListView_Positionen->setRootIsDecorated(false);
    ListView_Positionen->setHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Menge"),
                                          QStringLiteral("Einheit"), QStringLiteral("Einzelpreis"),
                                          QStringLiteral("Betrag")});
    // In the order of the header labels and of the texts showDraft() puts into a row. They add up
    // to 640, within the list's 648.
    const int widths[] = {290, 80, 70, 100, 100};
    for (int column = 0; column < 5; ++column)
        ListView_Positionen->header()->resizeSection(column, widths[column]);
    // The list ends at 370. The block reaches 76 below its top, to 456, and the sums start at 470,
    // so a taller block needs them moved.
    buildFreeLineFields(380);
    Label_Summen
        = FormParts::label(this, QStringLiteral("Label_Summen"), QString(), QRect(16, 470, Width - 32, 40), true);
    buildButtons();
}

// All positions count from top, the upper edge of the heading. The row below it has gaps of 6 and
// ends at 550 + 114 = 664, in line with the list's right edge.
void InvoiceDialog::buildFreeLineFields(int top)
{
    FormParts::label(this, QStringLiteral("Label_Weitere"), QStringLiteral("Weitere Position:"),
                     QRect(16, top, 130, 18));
    Edit_PosText = edit(this, "Edit_PosText", QRect(16, top + 22, 250, 23));
    // The fields in this row have no labels of their own, so a screen reader gets their names from
    // here.
    Edit_PosText->setAccessibleName(QStringLiteral("Positionstext"));
    Edit_PosMenge = edit(this, "Edit_PosMenge", QRect(272, top + 22, 70, 23));
    Edit_PosMenge->setAccessibleName(QStringLiteral("Menge"));
    // The same value Button_PosAddClick() puts back after a line was added.
    Edit_PosMenge->setText(QStringLiteral("1"));
    ComboBox_PosEinheit
        = FormParts::dropDownList(this, QStringLiteral("ComboBox_PosEinheit"), QRect(348, top + 22, 100, 23));
    ComboBox_PosEinheit->setAccessibleName(QStringLiteral("Einheit"));
    // The caption is for the user; the code goes as item data into the free line and on to the
    // invoice. unitCaption() turns it back into a text for the list and must know a code added
    // here. The captions are read as UTF-8 because of the "ü" in "Stück".
    const std::pair<const char *, const char *> units[]
        = {{"Stück", "C62"}, {"Stunden", "HUR"}, {"Kilometer", "KMT"}, {"Tage", "DAY"}, {"Pauschale", "LS"}};
    for (const auto &[caption, code] : units)
        ComboBox_PosEinheit->addItem(QString::fromUtf8(caption), QString::fromLatin1(code));
    Edit_PosPreis = edit(this, "Edit_PosPreis", QRect(454, top + 22, 90, 23));
    Edit_PosPreis->setAccessibleName(QStringLiteral("Einzelpreis"));
    Button_PosAdd = FormParts::quadButton(this, QStringLiteral("Button_PosAdd"), QStringLiteral("Hinzufügen"),
                                          QRect(550, top + 22, 114, 24));
    Button_PosRemove = FormParts::quadButton(this, QStringLiteral("Button_PosRemove"),
                                             QStringLiteral("Position entfernen"), QRect(550, top + 52, 114, 24));
}

void InvoiceDialog::buildButtons()
{
    // With a height of 560 the buttons start at 520 and end at 544, which leaves 16 below them.
    const int top = height() - 40;
    Button_Preview = FormParts::quadButton(this, QStringLiteral("Button_Preview"), QStringLiteral("Vorschau"),
                                           QRect(16, top, 100, 24));
    Button_Festschreiben
        = FormParts::quadButton(this, QStringLiteral("Button_Festschreiben"), QStringLiteral("Rechnung festschreiben"),
                                QRect(Width - 296, top, 174, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(Width - 116, top, 100, 24));
    Button_Cancel->setCancel(true);
}
