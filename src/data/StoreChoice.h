#pragma once

#include <QString>

class IniFile;

// Where the program keeps its data: the database file in the data folder (the
// default), or a database on a PostgreSQL server that several seats share.
enum class StoreKind { SQLite, PostgreSQL };

// The connection fields of a server store. Either a libpq service name
// (pg_service.conf) or host, port and database; the user may be left to the
// service or to libpq's default. The password is never part of it: libpq
// takes it from ~/.pgpass or the service file, or the program asks for it at
// start and keeps it for that run only.
struct ServerStore {
    QString host;
    int port = 5432;
    QString name;
    QString user;
    QString sslMode;
    QString service;
};

struct StoreChoice {
    StoreKind kind = StoreKind::SQLite;
    ServerStore server;
};

namespace StoreSettings {

// The section of the settings file ("[DATABASE]": Kind, Host, Port, Name,
// User, SslMode, Service). A missing or unknown Kind is the file store.
StoreChoice read(const IniFile &ini);
// Writes the kind and the connection fields in one replacement of the file.
bool write(IniFile &ini, const StoreChoice &choice);

// What is wrong with the fields, as one German line each; empty when a
// connection may be tried. Checked before anything is written or opened.
QStringList problems(const ServerStore &server);

} // namespace StoreSettings
