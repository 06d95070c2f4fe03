/*
 * Gives a test its own program environment: fresh global state, folders below FDir and a platform
 * object with two printers. The destructor undoes this in an order that matters.
 */
#include "AppFixture.h"

#include "common/Unit_Var.h"
#include "data/MainConnection.h"

#include <QDir>
#include <QFile>

AppFixture::AppFixture()
{
    ResetProgramState();
    platform.appData = FDir.filePath(QStringLiteral("config/"));
    platform.documents = FDir.filePath(QStringLiteral("docs/"));
    platform.program = FDir.filePath(QStringLiteral("prog/"));
    platform.printers = {QStringLiteral("Drucker A"), QStringLiteral("Drucker B")};
    platform.defaultPrinter = 1;
    QDir().mkpath(platform.program + QStringLiteral("help"));
    QFile help(platform.program + QStringLiteral("help/index.html"));
    if (help.open(QIODevice::WriteOnly))
        help.write("<html></html>");
    setPlatform(&platform);
}

AppFixture::~AppFixture()
{
    // The connection is closed while the platform is still set, and the state is reset last.
    CloseMainConnection();
    setPlatform(nullptr);
    ResetProgramState();
}

void AppFixture::writeIni(const QByteArray &contents) const
{
    // Opening a file for writing does not create its folder, so that is made first.
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    QFile file(iniPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
}
