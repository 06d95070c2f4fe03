#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The links the person dialog hands to the system, built from what is typed.
// An invalid URL means: nothing may be opened.

// "mailto:" with the trimmed address as the link's path, so that nothing typed
// ("?attach=...") can add a query.
QUrl PersonMailUrl(const QString &mail);

// A web address: http and https only; a typed address without a scheme
// ("www.example.de") is taken as https.
QUrl PersonWebUrl(const QString &internet);

// The names of the empty address fields a map search needs, in the order
// "Plz", "Ort", "Straße" (not trimmed: blanks count as content).
QStringList MissingMapFields(const QString &plz, const QString &ort, const QString &strasse);
// "Folgende Angaben sind erforderlich:", an empty line, then one name per line.
QString MissingMapFieldsText(const QStringList &missing);

// The map search for the address.
QUrl PersonMapsUrl(const QString &plz, const QString &ort, const QString &strasse);
