#pragma once

#include <QString>

// The folder typed or chosen for the database, as it will be stored: absolute
// and cleaned, so that the next start finds it whatever its working folder.
// Empty when the folder cannot serve: it does not exist, cannot be written to,
// or holds a "Tempulin.db" that is no SQLite database. Such a choice would
// lock the user out at the next start.
QString UsableDataFolder(const QString &aText);
