/*
 * Searches the rows of a tree owned by someone else and moves its selection from hit to hit. Find
 * and find-more share FindNext, which reads the options afresh and starts after FLastIndex; the
 * first resets that index to -1, the second keeps it. FLastIndex also decides whether find-more is
 * enabled, so updateButtons has to follow each search. Ctrl+S and F3 take the same paths as the
 * buttons.
 */
#include "projects/ui/Unit_DLG_Suche.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"
#include "controls/KeyPreview.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// radio marks the box as one of several alternatives, as used for the search area; without it the
// box stands alone. An empty hint sets neither tooltip nor description.
TVistaQuadCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, QPoint at,
                             const QString &hint, bool radio)
{
    auto *box = new TVistaQuadCheckBox(parent);
    box->setObjectName(name);
    box->RadioCheck = radio;
    box->setStyle(TVistaQuadCheckBox::sFLATBLUE);
    box->setCheckSymbol(TVistaQuadCheckBox::sCross);
    box->setCaption(caption);
    box->move(at);
    box->setAccessibleName(caption);
    if (!hint.isEmpty()) {
        box->setToolTip(hint);
        box->setAccessibleDescription(hint);
    }
    return box;
}

} // namespace

// The tree is only borrowed and is used at each search, so it must outlive any search made here.
TDLG_Suche::TDLG_Suche(QWidget *AOwner, QTreeWidget *aTreeView)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , FTreeView(aTreeView)
{
    setObjectName(QStringLiteral("DLG_Suche"));
    setWindowTitle(QStringLiteral("Suche"));
    buildForm();
    connect(Button_Find, &TVistaQuadButton::OnClick, this, &TDLG_Suche::Button_FindClick);
    connect(Button_FindMore, &TVistaQuadButton::OnClick, this, &TDLG_Suche::Button_FindMoreClick);
    connect(Button_Close, &TVistaQuadButton::OnClick, this, &TDLG_Suche::Button_CloseClick);
    // The handler answers true for a key it has used up and false for one that should go on to the
    // focused control.
    new KeyPreview(this, [this](int aKey, Qt::KeyboardModifiers aModifiers) { return FormKeyDown(aKey, aModifiers); });
    // Nothing has been found yet, FLastIndex is -1, so find-more starts disabled.
    updateButtons();
}

void TDLG_Suche::buildForm()
{
    setFixedSize(369, 209);
    WindowPlacing::centreOnScreen(*this);
    HouseLook::applyWindowLook(this);

    Label_Suche_In = new QLabel(QStringLiteral("Suche nach"), this);
    Label_Suche_In->setObjectName(QStringLiteral("Label_Suche_In"));
    Label_Suche_In->move(16, 26);
    CheckBox_Projekt = checkBox(this, QStringLiteral("CheckBox_Projekt"), QStringLiteral("Projekt"), {104, 26},
                                QStringLiteral("Nur nach Projekte suchen"), true);
    CheckBox_Aufgabe = checkBox(this, QStringLiteral("CheckBox_Aufgabe"), QStringLiteral("Aufgabe"), {192, 26},
                                QStringLiteral("Nur nach Aufgaben suchen"), true);
    CheckBox_Alles = checkBox(this, QStringLiteral("CheckBox_Alles"), QStringLiteral("Alles"), {280, 26},
                              QStringLiteral("Nach Projekte und Aufgaben suchen"), true);
    // One alternative is set from the start: both kinds of rows are searched until the person
    // narrows it.
    CheckBox_Alles->SetRadioChecked();

    Edit_SuchText = new QLineEdit(this);
    Edit_SuchText->setObjectName(QStringLiteral("Edit_SuchText"));
    Edit_SuchText->setGeometry(16, 88, 337, 23);
    FormParts::buddyLabel(this, QStringLiteral("Label_SuchText"), QStringLiteral("Suchbegriff:"), {16, 68},
                          Edit_SuchText);
    CheckBox_Match = checkBox(this, QStringLiteral("CheckBox_Match"), QStringLiteral("Genaue Übereinstimmung"),
                              {16, 125}, QString(), false);

    Button_Find = FormParts::quadButton(this, QStringLiteral("Button_Find"), QStringLiteral("Suchen"),
                                        QRect(16, 169, 89, 24), QStringLiteral("Suche starten (Strg+S)"));
    Button_Find->setDefault(true);
    Button_FindMore
        = FormParts::quadButton(this, QStringLiteral("Button_FindMore"), QStringLiteral("Weitersuchen (F3)"),
                                QRect(111, 169, 136, 24), QStringLiteral("Suche fortsetzen (F3)"));
    Button_Close = FormParts::quadButton(this, QStringLiteral("Button_Close"), QStringLiteral("Schließen"),
                                         QRect(253, 169, 100, 24), QStringLiteral("Dialog schließen"));
    Button_Close->setCancel(true);
    // The search area boxes come earlier in the Tab order, so the text field has to be given the
    // focus explicitly for typing to start at once.
    Edit_SuchText->setFocus();
}

// Read from the controls at every search, so a term or area changed between two hits applies to
// the next find-more.
SuchOptionen TDLG_Suche::Optionen() const
{
    SuchOptionen optionen;
    // Handed over as typed; searchTextMissing trims only for its own test.
    optionen.suchText = Edit_SuchText->text();
    // Falls back to both kinds when neither single box is checked.
    optionen.Bereich = CheckBox_Projekt->Checked() ? sbProjekte : CheckBox_Aufgabe->Checked() ? sbAufgaben : sbAlles;
    optionen.genau = CheckBox_Match->Checked();
    return optionen;
}

// Despite the question in its name it also tells the person, so callers just return. A term of
// blanks only counts as missing.
bool TDLG_Suche::searchTextMissing()
{
    if (!Edit_SuchText->text().trimmed().isEmpty())
        return false;
    platform().messageDlg(QStringLiteral("Bitte geben Sie einen Suchbegriff ein!"), mtInformation, mbOK);
    return true;
}

// On false, selection and FLastIndex are unchanged, so the last hit stays the starting point.
bool TDLG_Suche::FindNext()
{
    // Rows are counted by one running number across projects and tasks. An FLastIndex of -1 starts
    // with row 0, one of 7 with row 8; a negative result means no hit.
    const int hit = FindNextRow(*FTreeView->model(), Optionen(), FLastIndex);
    if (hit < 0)
        return false;
    // Turns the running number back into a model index and that into the tree's item.
    QTreeWidgetItem *item = FTreeView->itemFromIndex(RowAt(*FTreeView->model(), hit));
    if (!item)
        return false;
    // A task of a collapsed project opens it.
    if (item->parent())
        item->parent()->setExpanded(true);
    FTreeView->setCurrentItem(item);
    FTreeView->scrollToItem(item);
    // Kept only once the row is selected, so the index and the visible selection agree.
    FLastIndex = hit;
    return true;
}

void TDLG_Suche::Button_FindClick()
{
    if (searchTextMissing())
        return;
    // Starts over from the top. If nothing is found the index remains -1 and find-more is
    // disabled, even if an earlier search had hits.
    FLastIndex = -1;
    const bool found = FindNext();
    // Current before the message waits for the person.
    updateButtons();
    if (!found)
        platform().messageDlg(QStringLiteral("Keine passenden Elemente gefunden."), mtInformation, mbOK);
}

void TDLG_Suche::Button_FindMoreClick()
{
    if (searchTextMissing())
        return;
    // Without a further hit FLastIndex keeps its value and the button stays enabled: the person
    // can change the term and go on from the same row.
    const bool found = FindNext();
    updateButtons();
    if (!found)
        platform().messageDlg(QStringLiteral("Keine weiteren Elemente gefunden."), mtInformation, mbOK);
}

void TDLG_Suche::Button_CloseClick()
{
    reject();
}

bool TDLG_Suche::FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers)
{
    // Ctrl+S is taken here, so it never types into the search field; the
    // field's own Ctrl keys (copy, paste, select all) keep working.
    if ((aModifiers & Qt::ControlModifier) && aKey == Qt::Key_S) {
        Button_FindClick();
        return true;
    }
    if (aKey == Qt::Key_F3 && aModifiers == Qt::NoModifier) {
        // F3 is used up even while find-more is disabled; it then does nothing.
        if (Button_FindMore->isEnabled())
            Button_FindMoreClick();
        return true;
    }
    return false;
}

void TDLG_Suche::updateButtons()
{
    // Zero is a valid hit, the first row, so the test is not for a positive number.
    const bool enabled = FLastIndex >= 0;
    if (Button_FindMore->isEnabled() != enabled)
        Button_FindMore->setEnabled(enabled);
}
