#pragma once

#include "platform/ScriptedPlatform.h"

#include <QTemporaryDir>

// A fresh start for one test: empty program state, a scripted platform whose
// special folders lie in a temporary folder, and a help folder beside the
// "program".
class AppFixture final
{
public:
    AppFixture();
    ~AppFixture();
    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    QString path(const QString &relative) const { return FDir.filePath(relative); }
    QString iniPath() const { return path(QStringLiteral("config/Tempulin/Tempulin.ini")); }
    QString defaultDatabase() const { return path(QStringLiteral("docs/Tempulin/Tempulin.db")); }
    void writeIni(const QByteArray &contents) const;

    ScriptedPlatform platform;

private:
    QTemporaryDir FDir;
};
