// Opens the area, project, task and document dialogs one after the other on
// the database file given as the first argument, with the real platform, so
// that a window-level test can work them like a person. The project dialog's
// "Neu" buttons open the person dialog from there.
#include "controls/accessible/BRVAccessible.h"
#include "data/MainConnection.h"
#include "platform/qt/QtPlatform.h"
#include "projects/ui/Unit_DLG_Aufgabe.h"
#include "projects/ui/Unit_DLG_Bereich.h"
#include "projects/ui/Unit_DLG_Dokument.h"
#include "projects/ui/Unit_DLG_Projekt.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace {

bool run(QDialog &aDialog, const char *aName)
{
    const bool accepted = platform().execDialog(aDialog) == QDialog::Accepted;
    QTextStream(stdout) << aName << (accepted ? " saved" : " cancelled") << Qt::endl;
    return accepted;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempulin"));
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    BRVAccessible::install();
    if (argc < 2)
        return 2;
    QtPlatform realPlatform;
    setPlatform(&realPlatform);
    OpenMainConnection(QString::fromLocal8Bit(argv[1]));

    // Each dialog is made once the one before is closed, so that it reads
    // what that one saved.
    const int result = [] {
        TDLG_Bereich bereich(nullptr, QString());
        if (!run(bereich, "area"))
            return 1;
        TDLG_Projekt projekt(nullptr, QString());
        if (!run(projekt, "project"))
            return 1;
        TDLG_Aufgabe aufgabe(nullptr, projekt.GetProjektID(), QString());
        if (!run(aufgabe, "task"))
            return 1;
        TDLG_Dokument dokument(nullptr, QString(), projekt.GetProjektID());
        return run(dokument, "document") ? 0 : 1;
    }();
    RemoveMainConnection();
    setPlatform(nullptr);
    return result;
}
