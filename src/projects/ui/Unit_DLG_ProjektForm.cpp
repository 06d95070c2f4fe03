// The project dialog's controls at their places, in the order Tab walks them.
#include "projects/ui/Unit_DLG_Projekt.h"

#include "common/Unit_Var.h"
#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/ColorShape.h"
#include "controls/buttons/VistaQuadButton.h"
#include "ui/ProjectChoices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace FormParts;
using namespace ProjectChoices;

namespace {

// Leaves a margin of 16 on the right: the widest controls end at 441.
constexpr QSize ClientSize(457, 561);

// The parent owns the returned field; the caller keeps the pointer and adds alignment or a label
// where needed.
QLineEdit *lineEdit(QWidget *parent, const QString &name, const QRect &place)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    return edit;
}

} // namespace

// Builds one row of label, list and add button. kind completes the object names, so "Auftraggeber"
// gives ComboBox_Auftraggeber, Label_Auftraggeber and Button_Auftraggeber. top is the list's upper
// edge, not the label's.
void TDLG_Projekt::addPersonRow(QComboBox *&list, TVistaQuadButton *&button, const QString &kind, const QString &label,
                                int top, const QString &hint)
{
    // The list spans 16 to 414 and the button 417 to 441, the same columns as the area row.
    list = dropDownList(this, QStringLiteral("ComboBox_") + kind, QRect(16, top, 398, 23), 16);
    // The list must exist before its label, which takes it as its buddy. The label sits 22 pixels
    // higher: for a top of 104 it starts at 82.
    FormParts::buddyLabel(this, QStringLiteral("Label_") + kind, label, QPoint(16, top - 22), list, 15);
    button = pictureButton(this, QStringLiteral("Button_") + kind, hint, QStringLiteral("list-add"),
                           QRect(417, top, 24, 24));
}

// Creation order is also Tab order, so a new control belongs at the point where Tab should reach
// it, not at the end. Every member control is set here, and the constructor connects signals only
// afterwards.
void TDLG_Projekt::buildForm()
{
    // Fixed before centring, which needs the final size.
    setFixedSize(ClientSize);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    ComboBox_Bereich = dropDownList(this, QStringLiteral("ComboBox_Bereich"), QRect(16, 40, 398, 23), 16);
    FormParts::buddyLabel(this, QStringLiteral("Label_Bereich"), QStringLiteral("Bereich:"), QPoint(16, 18),
                          ComboBox_Bereich, 15);
    Button_Breich = pictureButton(this, QStringLiteral("Button_Breich"), QStringLiteral("Neuen Bereich hinzufügen"),
                                  QStringLiteral("list-add"), QRect(417, 40, 24, 24));
    // The first rows lie 64 pixels apart: lists at 40, 104 and 168, and the number field at 232. A
    // changed height in one row has to be carried through those below.
    addPersonRow(ComboBox_Auftraggeber, Button_Auftraggeber, QStringLiteral("Auftraggeber"),
                 QStringLiteral("Auftraggeber, der den Auftrag erteilt:"), 104,
                 QStringLiteral("Neuen Auftraggeber hinzufügen"));
    addPersonRow(ComboBox_Auftragnehmer, Button_Auftragnehmer, QStringLiteral("Auftragnehmer"),
                 QStringLiteral("Auftragnehmer, der den Auftrag übernimmt:"), 168,
                 QStringLiteral("Neuen Auftragnehmer hinzufügen"));

    Edit_Nummer = lineEdit(this, QStringLiteral("Edit_Nummer"), QRect(16, 232, 138, 23));
    FormParts::buddyLabel(this, QStringLiteral("Label_Nummer"), QStringLiteral("Projekt-Nummer:"), QPoint(16, 212),
                          Edit_Nummer, 15);
    // Stands to the right of the number field on the same line and ends at 441 (376 + 65).
    Shape_Farbe = new ColorShape(this);
    Shape_Farbe->setObjectName(QStringLiteral("Shape_Farbe"));
    Shape_Farbe->setGeometry(376, 232, 65, 24);
    Shape_Farbe->setToolTip(QStringLiteral("Farbe wählen..."));
    Shape_Farbe->setAccessibleName(QStringLiteral("Farbe wählen..."));
    FormParts::buddyLabel(this, QStringLiteral("Label_Farbe"), QStringLiteral("Farbe:"), QPoint(333, 235), Shape_Farbe,
                          15);
    // The label names the shape for people; screen readers keep the hint as its name.
    Shape_Farbe->setAccessibleDescription(QStringLiteral("Farbe"));

    Edit_Bezeichnung = lineEdit(this, QStringLiteral("Edit_Bezeichnung"), QRect(16, 288, 425, 23));
    FormParts::buddyLabel(this, QStringLiteral("Label_Bezeichnung"), QStringLiteral("Bezeichnung:"), QPoint(16, 268),
                          Edit_Bezeichnung, 15);

    Edit_Stundenlohn = lineEdit(this, QStringLiteral("Edit_Stundenlohn"), QRect(95, 348, 59, 23));
    // Right-aligned so that the digits stand next to the currency symbol: the field ends at 95 +
    // 59 = 154 and the symbol starts at 160.
    Edit_Stundenlohn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FormParts::buddyLabel(this, QStringLiteral("Label_Stundenlohn"), QStringLiteral("Stundenlohn:"), QPoint(16, 352),
                          Edit_Stundenlohn, 15);
    Label_Currency = new QLabel(CurrencySymbol, this);
    Label_Currency->setObjectName(QStringLiteral("Label_Currency"));
    Label_Currency->move(160, 351);

    // Uses the full width from 16 to 441 and ends at 497, which leaves 23 pixels above the
    // buttons.
    Memo_Beschreibung = memo(this, QStringLiteral("Memo_Beschreibung"), QRect(16, 424, 425, 73));
    FormParts::buddyLabel(this, QStringLiteral("Label_Beschreibung"), QStringLiteral("Beschreibung:"), QPoint(16, 402),
                          Memo_Beschreibung, 15);

    // Placed from the right edge: 235 to 335, a gap of 6, then 341 to 441.
    Button_Save = FormParts::quadButton(this, QStringLiteral("Button_Save"), QStringLiteral("Speichern"),
                                        QRect(235, 520, 100, 24));
    Button_Cancel = FormParts::quadButton(this, QStringLiteral("Button_Cancel"), QStringLiteral("Abbrechen"),
                                          QRect(341, 520, 100, 24));
    Button_Cancel->setCancel(true);
}
