/*
 * Shows the row counts and the file size of the database in a dialog of fixed size and compacts
 * the file on request. The constructor builds the widgets, connects the buttons and only then
 * fills the figures through FormCreate, so the labels exist before LoadDBInfo writes to them.
 * LoadDBInfo runs again after a confirmed compaction, whether that worked or failed. Both calls go
 * through RunGuarded, because LoadDBInfo has no exception handler of its own.
 */
#include "app/Unit_DLG_DBInfos.h"

#include "app/DatabaseInfo.h"
#include "controls/FormParts.h"
#include "controls/buttons/VistaQuadButton.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"

#include <QLabel>

using namespace FormParts;

TDLG_DBInfos::TDLG_DBInfos(QWidget *parent)
    : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("DLG_DBInfos"), QStringLiteral("Datenbank"), QSize(473, 369));
    buildForm();
    connect(Button_Vacuum, &TVistaQuadButton::OnClick, this, &TDLG_DBInfos::Button_VacuumClick);
    connect(Button_Close, &TVistaQuadButton::OnClick, this, &TDLG_DBInfos::Button_CloseClick);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, &TDLG_DBInfos::Button_HelpClick);
    FormCreate();
}

void TDLG_DBInfos::buildForm()
{
    headerBand(this, QStringLiteral("Panel_Top"), 73, 48, QStringLiteral("server-database"),
               QStringLiteral("Datenbank"), QStringLiteral("Informationen und Optimierung"));

    heading(this, QStringLiteral("Label_Datenbestand"), QStringLiteral("Datenbestand"), QRect(16, 89, 205, 22));
    // The left column spans x 16 to 221 and the right one 252 to 457, which leaves 16 pixels at
    // either edge of the 473-pixel dialog. There is no layout, so a new width has to be carried
    // through these rectangles by hand.
    const int left = 16;
    const int width = 205;
    Label_Personen = label(this, QStringLiteral("Label_Personen"), QString(), QRect(left, 125, width, 20));
    Label_Bereiche = label(this, QStringLiteral("Label_Bereiche"), QString(), QRect(left, 147, width, 20));
    Label_Projekte = label(this, QStringLiteral("Label_Projekte"), QString(), QRect(left, 169, width, 20));
    Label_Aufgaben = label(this, QStringLiteral("Label_Aufgaben"), QString(), QRect(left, 191, width, 20));
    Label_Erfassungen = label(this, QStringLiteral("Label_Erfassungen"), QString(), QRect(left, 213, width, 20));
    Label_DBSize = label(this, QStringLiteral("Label_DBSize"), QString(), QRect(left, 245, width, 20));

    heading(this, QStringLiteral("Label_Optimierung"), QStringLiteral("Optimierung"), QRect(252, 89, 205, 22));
    label(this, QStringLiteral("Label_VacuumInfo"),
          QStringLiteral("Komprimieren Sie die Datenbank, um ungenutzten Speicherplatz frei zu geben und die Daten "
                         "neu zu ordnen."),
          QRect(252, 125, 205, 72), true);
    Button_Vacuum = quadButton(this, QStringLiteral("Button_Vacuum"), QStringLiteral("Datenbank komprimieren  "),
                               QRect(252, 205, 205, 28));
    Button_Vacuum->setPicIdle(themePicture(QStringLiteral("run-build-clean"), 16).toImage());

    Button_Help = helpButton(this, QRect(16, 329, 24, 24));
    Button_Close
        = quadButton(this, QStringLiteral("Button_Close"), QStringLiteral("Schließen"), QRect(363, 329, 94, 24));
    Button_Close->setCancel(true);
    // The dialog is not visible yet; Qt remembers the choice and gives the button the keyboard
    // once the window becomes active.
    Button_Vacuum->setFocus();
}

void TDLG_DBInfos::FormCreate()
{
    RunGuarded([this] { LoadDBInfo(); });
}

void TDLG_DBInfos::LoadDBInfo()
{
    // Resetting the captions first matters on a refresh: the figures are appended to the label
    // text, so 12 would otherwise turn into 1212. If LoadDBCounts throws, the bare captions remain
    // instead of outdated counts.
    Label_Personen->setText(QStringLiteral("Personen: "));
    Label_Bereiche->setText(QStringLiteral("Bereiche: "));
    Label_Projekte->setText(QStringLiteral("Projekte: "));
    Label_Aufgaben->setText(QStringLiteral("Aufgaben: "));
    Label_Erfassungen->setText(QStringLiteral("Erfassungen: "));
    const DBCounts counts = LoadDBCounts();
    Label_Personen->setText(Label_Personen->text() + counts.Personen);
    Label_Bereiche->setText(Label_Bereiche->text() + counts.Bereiche);
    Label_Projekte->setText(Label_Projekte->text() + counts.Projekte);
    Label_Aufgaben->setText(Label_Aufgaben->text() + counts.Aufgaben);
    Label_Erfassungen->setText(Label_Erfassungen->text() + counts.Erfassungen);
    Label_DBSize->setText(QStringLiteral("Größe der Datenbank: ") + GetDBFileSizeText());
}

void TDLG_DBInfos::Button_VacuumClick()
{
    if (platform().messageDlg(QStringLiteral("Soll der ungenutzte Speicherplatz jetzt freigegeben werden?"),
                              mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    Button_Vacuum->setEnabled(false);
    Button_Close->setEnabled(false);
    {
        TBusyCursor busy;
        QString message;
        try {
            // Has to be read before VacuumDatabase, as the former size cannot be found out
            // afterwards.
            const QString before = GetDBFileSizeText();
            VacuumDatabase();
            const QString after = GetDBFileSizeText();
            message = QStringLiteral("Der ungenutzte Speicherplatz wurde freigegeben.\r\n\r\nUrsprüngliche Größe: ")
                + before + QStringLiteral("\r\nAktuelle Größe: ") + after;
        } catch (...) {
            // An empty message stands for failure below. Catching everything here also lets
            // control reach the lines that enable the buttons again.
            message.clear();
        }
        if (message.isEmpty())
            platform().messageDlg(QStringLiteral("Fehler beim Freigeben von Speicherplatz!"), mtError, mbOK);
        else
            platform().messageDlg(message, mtInformation, mbOK);
        Button_Vacuum->setEnabled(true);
        Button_Close->setEnabled(true);
        // Runs after a failure too. The guard is needed because Qt does not support exceptions
        // that leave a slot.
        RunGuarded([this] { LoadDBInfo(); });
    }
}

void TDLG_DBInfos::Button_CloseClick()
{
    reject();
}

void TDLG_DBInfos::Button_HelpClick()
{
    platform().showHelp(HelpFolder(), htDatabaseInfo);
}
