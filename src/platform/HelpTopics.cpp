#include "platform/HelpTopics.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

QString HelpFolder()
{
    // Beside the program in the build tree; below the prefix's share folder
    // once installed (bin/tempulin, share/tempulin/help).
    const QString programFolder = platform().programFolder();
    const QString beside = programFolder + QStringLiteral("help");
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("../share/tempulin/help"));
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir())
        return installed;
    return beside;
}
