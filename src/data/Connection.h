#pragma once
// Interim stand-in, replaced by the data store.
#include <QString>
void OpenMainConnection(const QString &databaseFile);
void CloseMainConnection();
bool MainConnectionOpen();
