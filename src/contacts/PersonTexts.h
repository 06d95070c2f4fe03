#pragma once

#include <QString>
#include <QStringList>

// The texts the persons list and the person dialog show for stored values.

// "Allgemein", "Auftragnehmer", "Auftraggeber" by their stored index.
const QStringList &PersonArtItems();
// The dialog's index of a stored kind: 0 ("Allgemein") for anything but 0, 1 or 2.
int PersonArtIndex(const QString &storedArt);
// The list's text of a stored kind: "Keine Angabe" for anything but "0", "1", "2".
QString PersonArtText(const QString &storedArt);

// "Muster, Erika"; "Muster, " without a first name; "" without a last name.
QString PersonNameText(const QString &nachname, const QString &vorname);
// "12345 Musterstadt, Am Markt 1"; the separators stay when parts are empty.
QString PersonAddressText(const QString &plz, const QString &ort, const QString &strasse);
// "Keine Personen vorhanden", "1 Person vorhanden", "12 Personen vorhanden".
QString PersonCountText(int count);

// The country suggestions in their shown order; five of them end in a blank.
const QStringList &CountryItems();
// The country a new person starts with.
QString DefaultCountry();
