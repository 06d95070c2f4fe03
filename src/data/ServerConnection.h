#pragma once

#include "data/StoreChoice.h"

#include <QSqlError>
#include <QString>

// The main connection on a server store (QtSql's QPSQL driver on libpq).

// Connects the main connection to the server and prepares its schema
// (ServerSchema::prepare). The password may be empty: libpq then takes it from
// ~/.pgpass or the service file. It is kept in memory for reconnects during
// this run and never written anywhere. Throws TDatabaseError with a German
// message naming what failed (server not found or not answering, login,
// database missing, foreign tables); the connection is then left closed and
// nothing is created, neither a database nor a file.
void OpenServerMainConnection(const ServerStore &server, const QString &password = QString());

// As OpenServerMainConnection with the password from libpq's files; when the
// server wants one they do not hold, the user is asked once through the
// platform, and the answer is kept for this run only.
void OpenServerMainConnectionAsking(const ServerStore &server);

// Opens the closed server connection again with the fields and password of
// the last OpenServerMainConnection.
void ReopenServerMainConnection();

// Whether the main connection is on a server store.
bool MainConnectionIsServer();

// The German message for a failed connect to the server.
QString ServerConnectMessage(const ServerStore &server, const QSqlError &error);
