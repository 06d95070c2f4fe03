#include "app/ApplicationSetup.h"

#include "app/QtTranslations.h"
#include "common/FormatSettings.h"
#include "controls/BRVGraphics.h"
#include "controls/ProgramSymbols.h"
#include "controls/accessible/BRVAccessible.h"
#include "controls/lists/BRVDsgSort.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tempulin"));
    QApplication::setOrganizationName(QStringLiteral("Tempulin"));
    InstallQtTranslations(app);
    ProgramSymbols::install();
    BRVAccessible::install();
    // Lists sort dates as the program reads them (two-digit years included).
    BRVDsgSort::setDateTimeReader(&FormatSettings::parseDateTime);
    // Lets the desktop match the window to tempulin.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tempulin"));
}

void SetProgramWindowIcon()
{
    QApplication::setWindowIcon(BRVGraphics::themeIcon(QStringLiteral("tempulin"), {16, 32, 64, 128}));
}
