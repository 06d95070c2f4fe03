/*
 * Supplies the German texts of the person list and dialog: kinds, names, addresses, the count line
 * and the countries to choose from. The kind is stored as a number that indexes PersonArtItems,
 * and two functions read it differently: PersonArtIndex always yields a usable index for editing,
 * while PersonArtText admits in the list that no valid kind is stored. The rest joins its
 * arguments or returns fixed texts, without looking at the database.
 */
#include "contacts/PersonTexts.h"

// The order is part of the stored data: 0, 1 and 2 in the table are positions in this list. New
// kinds belong at the end, as reordering would change the meaning of existing rows. The list is
// built on the first call and the reference stays valid afterwards.
const QStringList &PersonArtItems()
{
    static const QStringList items {QStringLiteral("Allgemein"), QStringLiteral("Auftragnehmer"),
                                    QStringLiteral("Auftraggeber")};
    return items;
}

int PersonArtIndex(const QString &storedArt)
{
    bool ok = false;
    const int index = storedArt.toInt(&ok);
    // The conditional applies to the whole && chain. "2" gives 2, while "", "x", "-1" and "7" give
    // 0.
    return ok && index >= 0 && index < PersonArtItems().size() ? index : 0;
}

QString PersonArtText(const QString &storedArt)
{
    // Compared as stored text: "01" or " 1" are no kind the program ever wrote.
    if (storedArt.size() == 1) {
        // The digit's distance from '0' is the index: "2" gives 50 - 48 = 2. Other characters fall
        // outside the range, as "A" gives 17 and a blank -16.
        const int index = storedArt.at(0).unicode() - u'0';
        if (index >= 0 && index < PersonArtItems().size())
            return PersonArtItems().at(index);
    }
    return QStringLiteral("Keine Angabe");
}

QString PersonNameText(const QString &nachname, const QString &vorname)
{
    // Without a last name nothing is shown, even if there is a first name. A missing first name
    // still leaves the separator: "Muster, ".
    if (nachname.isEmpty())
        return QString(QLatin1String(""));
    return nachname + QStringLiteral(", ") + vorname;
}

QString PersonAddressText(const QString &plz, const QString &ort, const QString &strasse)
{
    // The separators are set even around empty parts, so three empty fields give " , " and not an
    // empty text.
    return plz + QLatin1Char(' ') + ort + QStringLiteral(", ") + strasse;
}

QString PersonCountText(int count)
{
    if (count == 0)
        return QStringLiteral("Keine Personen vorhanden");
    // One person needs the singular form, and zero has its own sentence above.
    if (count == 1)
        return QStringLiteral("1 Person vorhanden");
    return QString::number(count) + QStringLiteral(" Personen vorhanden");
}

// Built once and then shared, like PersonArtItems. The entries are plain texts without a code, and
// PersonRecord keeps the country as text too, so renaming an entry does not rename it in stored
// persons.
const QStringList &CountryItems()
{
    static const QStringList items {QStringLiteral("Albanien"),
                                    QStringLiteral("Andorra"),
                                    QStringLiteral("Belgien"),
                                    QStringLiteral("Bosnien-Herzegowina"),
                                    QStringLiteral("Bulgarien"),
                                    QStringLiteral("Dänemark"),
                                    QStringLiteral("Deutschland"),
                                    QStringLiteral("Estland"),
                                    QStringLiteral("Finnland"),
                                    QStringLiteral("Frankreich"),
                                    QStringLiteral("Griechenland"),
                                    QStringLiteral("Großbritannien"),
                                    QStringLiteral("Irland"),
                                    QStringLiteral("Island"),
                                    QStringLiteral("Italien"),
                                    QStringLiteral("Kosovo"),
                                    QStringLiteral("Kroatien"),
                                    QStringLiteral("Lettland"),
                                    QStringLiteral("Liechtenstein"),
                                    QStringLiteral("Litauen"),
                                    QStringLiteral("Luxemburg"),
                                    QStringLiteral("Mazedonien"),
                                    QStringLiteral("Malta"),
                                    QStringLiteral("Moldawien"),
                                    QStringLiteral("Monaco"),
                                    QStringLiteral("Montenegro"),
                                    QStringLiteral("Niederlande"),
                                    QStringLiteral("Norwegen"),
                                    QStringLiteral("Österreich"),
                                    QStringLiteral("Polen"),
                                    QStringLiteral("Portugal"),
                                    QStringLiteral("Rumänien"),
                                    QStringLiteral("Russland"),
                                    QStringLiteral("San Marino "),
                                    QStringLiteral("Schweden "),
                                    QStringLiteral("Schweiz"),
                                    QStringLiteral("Serbien "),
                                    QStringLiteral("Slowakei "),
                                    QStringLiteral("Slowenien "),
                                    QStringLiteral("Spanien"),
                                    QStringLiteral("Tschechische Republik"),
                                    QStringLiteral("Türkei"),
                                    QStringLiteral("Ukraine"),
                                    QStringLiteral("Ungarn"),
                                    QStringLiteral("Vatikan"),
                                    QStringLiteral("Weißrussland"),
                                    QStringLiteral("Zypern")};
    return items;
}

QString DefaultCountry()
{
    // Must stay spelled exactly like its entry in CountryItems, or a search for it in that list
    // finds nothing.
    return QStringLiteral("Deutschland");
}
