/*
 * Tests how persons are saved, loaded, listed and deleted, straight against a fresh database
 * without the user interface. Most tests prepare rows with insertPerson or plain SQL, call one
 * record function and read the tables back with SQL, so that a mistake shared by saving and
 * loading cannot hide. An empty key passed to SavePersonRecord means a new person, a filled one an
 * edit. Failures of the database arrive as TDatabaseError and must leave the tables as they were,
 * while a row that is not there is reported through the result.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "contacts/PersonRecords.h"
#include "contacts/PersonTexts.h"
#include "data/TDatabaseError.h"

#include <QTest>

namespace {

// Sets the last name alone; the other fields keep the defaults of PersonRecord. Used for an edit,
// such a record overwrites the stored fields with those defaults.
PersonRecord named(const QString &nachname)
{
    PersonRecord person;
    person.Nachname = nachname;
    return person;
}

} // namespace

class TestPersonRecords : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void newPersonsTakeTheNextKeyAndPosition()
    {
        SaveResult first = SavePersonRecord(QString(), named(QStringLiteral("Muster")));
        QVERIFY(first.Saved());
        QCOMPARE(first.ID, QStringLiteral("PN000001"));
        QCOMPARE(FDb->value("SELECT PositionNr FROM Personen WHERE Person_ID = 'PN000001'"), QStringLiteral("1"));
        // Key and position are given different maxima here, 9 and 7. The next person must get 10
        // and 8, so each is counted on from its own highest value and not from the number of rows,
        // which would give 3.
        insertPerson(*FDb, QStringLiteral("PN000009"), 7, QStringLiteral("0"), QString(), QString(), QString());
        const SaveResult next = SavePersonRecord(QString(), named(QStringLiteral("Beispiel")));
        QCOMPARE(next.ID, QStringLiteral("PN000010"));
        QCOMPARE(FDb->value("SELECT PositionNr FROM Personen WHERE Person_ID = 'PN000010'"), QStringLiteral("8"));
    }

    void editingKeepsKeyAndPosition()
    {
        insertPerson(*FDb, QStringLiteral("PN000004"), 3, QStringLiteral("1"), QStringLiteral("Alt"), QString(),
                     QString());
        // Built from scratch and not loaded first, so Firma is empty in it. The edit writes that
        // too: "Alt" is gone in the expected text.
        PersonRecord person = named(QStringLiteral("Neu"));
        person.Art = 2;
        person.Land = QStringLiteral("Schweden ");
        QVERIFY(SavePersonRecord(QStringLiteral("PN000004"), person).Saved());
        // In SQL, joining with a NULL gives NULL, so the comparison also fails if one of these
        // columns was left NULL. "3" is the old position, and the blank after "Schweden" is kept.
        QCOMPARE(FDb->value("SELECT PositionNr || '|' || Art || '|' || Firma || '|' || Nachname || '|' || Land "
                            "FROM Personen"),
                 QStringLiteral("3|2||Neu|Schweden "));
    }

    void updatingAVanishedPersonIsNoSuccess()
    {
        const SaveResult result = SavePersonRecord(QStringLiteral("PN000042"), named(QStringLiteral("Weg")));
        QVERIFY(!result.Saved());
        // An update that matches no row raises no error in SQL, so it has to be told apart from
        // success. It must not turn into an insert either, hence the empty table.
        QCOMPARE(result.outcome, SaveOutcome::RowNotFound);
        QCOMPARE(FDb->count("Personen"), 0);
    }

    void aFailedInsertHandsOutNoKey()
    {
        // Makes the database itself refuse the insert, which lets the failure happen after the key
        // has been worked out.
        FDb->exec("CREATE TRIGGER refuse BEFORE INSERT ON Personen BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, SavePersonRecord(QString(), named(QStringLiteral("Muster"))));
        FDb->exec("DROP TRIGGER refuse");
        // The failed attempt must not use up a number: the next person still gets PN000001.
        QCOMPARE(SavePersonRecord(QString(), named(QStringLiteral("Muster"))).ID, QStringLiteral("PN000001"));
        QCOMPARE(FDb->count("Personen"), 1);
    }

    void badInputIsStoredVerbatim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"der Ältere\"");
        QTest::newRow("semicolon") << QStringLiteral("Muster; Erika");
        // If this text were pasted into the statement, its quote would end the SQL literal. It has
        // to come back as ordinary text.
        QTest::newRow("injection") << QStringLiteral("'); DROP TABLE Personen;--");
        QTest::newRow("10000 characters") << QString(10000, QLatin1Char('x'));
        QTest::newRow("emoji and euro") << QStringLiteral("Café 😀 € ™");
    }
    // Sends each text through three fields, then reads it back on both paths, as a single record
    // and as a list row.
    void badInputIsStoredVerbatim()
    {
        QFETCH(QString, text);
        PersonRecord person = named(text);
        person.Firma = text;
        person.Bemerkung = text;
        const SaveResult saved = SavePersonRecord(QString(), person);
        QVERIFY(saved.Saved());
        const std::optional<PersonRecord> loaded = LoadPersonRecord(saved.ID);
        // Stops the test here if there is no record, since the lines below read through the
        // optional.
        QVERIFY(loaded);
        QCOMPARE(loaded->Nachname, text);
        QCOMPARE(loaded->Firma, text);
        QCOMPARE(loaded->Bemerkung, text);
        const QList<PersonRow> rows = LoadPersonRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].Firma, text);
        // The list name is last name, comma and blank, then the first name. With an empty first
        // name the separator stays, so the row with 10000 characters gives 10002, uncut.
        QCOMPARE(rows[0].Name, text + QStringLiteral(", "));
    }

    void remarksAreStoredWithCrLfAndReadEitherWay()
    {
        PersonRecord person = named(QStringLiteral("Muster"));
        person.Bemerkung = QStringLiteral("erste\nzweite\n\ndritte");
        const QString id = SavePersonRecord(QString(), person).ID;
        // Each line feed is stored as CR LF, the empty line included: two in a row become two full
        // pairs.
        QCOMPARE(FDb->value("SELECT Bemerkung FROM Personen"), QStringLiteral("erste\r\nzweite\r\n\r\ndritte"));
        // Loading turns the pairs back into single line feeds, so an unchanged remark compares
        // equal after a round trip.
        QCOMPARE(LoadPersonRecord(id)->Bemerkung, person.Bemerkung);
        // Writes a remark with a bare line feed past SavePersonRecord. Loading must accept this
        // form as well.
        FDb->exec("UPDATE Personen SET Bemerkung = 'erste' || char(10) || 'zweite'");
        QCOMPARE(LoadPersonRecord(id)->Bemerkung, QStringLiteral("erste\nzweite"));
    }

    void aLockedFileChangesNothing()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, QStringLiteral("0"), QStringLiteral("Firma"), QString(),
                     QString());
        insertProject(*FDb, QStringLiteral("PR000001"), QString(), QStringLiteral("PN000001"), QString());
        {
            // The lock covers an insert, an edit and a delete, and each must throw by itself. It
            // ends with the block, before the tables are read.
            FileLock lock(FDb->file());
            QVERIFY_THROWS_EXCEPTION(TDatabaseError, SavePersonRecord(QString(), named(QStringLiteral("Neu"))));
            QVERIFY_THROWS_EXCEPTION(TDatabaseError,
                                     SavePersonRecord(QStringLiteral("PN000001"), named(QStringLiteral("Neu"))));
            QVERIFY_THROWS_EXCEPTION(TDatabaseError, DeletePersonRecord(QStringLiteral("PN000001")));
        }
        // An inserted person would add a second entry to the joined text, and the edit would have
        // emptied Firma.
        QCOMPARE(FDb->value("SELECT group_concat(Person_ID || Firma) FROM Personen"), QStringLiteral("PN000001Firma"));
        QCOMPARE(FDb->value("SELECT Auftraggeber_ID FROM Projekte"), QStringLiteral("PN000001"));
    }

    void deletingEmptiesTheProjectsReferences()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, QStringLiteral("2"), QStringLiteral("Kunde"), QString(),
                     QString());
        insertPerson(*FDb, QStringLiteral("PN000002"), 2, QStringLiteral("1"), QStringLiteral("Andere"), QString(),
                     QString());
        // The three projects cover PN000001 as client beside another contractor, as client alone,
        // and as contractor. The reference to PN000002 in the first and third must survive.
        insertProject(*FDb, QStringLiteral("PR000001"), QStringLiteral("BR000001"), QStringLiteral("PN000001"),
                      QStringLiteral("PN000002"));
        insertProject(*FDb, QStringLiteral("PR000002"), QString(), QStringLiteral("PN000001"), QString());
        insertProject(*FDb, QStringLiteral("PR000003"), QString(), QStringLiteral("PN000002"),
                      QStringLiteral("PN000001"));
        // An empty key deletes nothing and gives false. It matters here because PR000002 has an
        // empty contractor, which an empty key would match.
        QVERIFY(!DeletePersonRecord(QString()));
        QVERIFY(DeletePersonRecord(QStringLiteral("PN000001")));
        QCOMPARE(FDb->value("SELECT group_concat(Person_ID) FROM Personen"), QStringLiteral("PN000002"));
        // The inner SELECT hands the rows over in key order, so the joined text has a fixed
        // sequence. A NULL in one column would make that project's whole text NULL and
        // group_concat would skip it, so the references must be emptied to '' and not to NULL.
        // PR000002, for example, ends up as its key and three colons.
        QCOMPARE(FDb->value("SELECT group_concat(Projekt_ID || ':' || Bereich_ID || ':' || Auftraggeber_ID || ':' "
                            "|| Auftragnehmer_ID, ' ') FROM (SELECT * FROM Projekte ORDER BY Projekt_ID)"),
                 QStringLiteral("PR000001:BR000001::PN000002 PR000002::: PR000003::PN000002:"));
    }

    void aFailingDeleteLeavesBothTables()
    {
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, QStringLiteral("2"), QStringLiteral("Kunde"), QString(),
                     QString());
        // The person is both client and contractor. The trigger fires per updated row, so without
        // the contractor reference the last statement would touch nothing and succeed.
        insertProject(*FDb, QStringLiteral("PR000001"), QString(), QStringLiteral("PN000001"),
                      QStringLiteral("PN000001"));
        // The last of the three statements fails: the first two must be undone.
        FDb->exec("CREATE TRIGGER refuse BEFORE UPDATE OF Auftragnehmer_ID ON Projekte "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, DeletePersonRecord(QStringLiteral("PN000001")));
        QCOMPARE(FDb->count("Personen"), 1);
        // Both references still stand, one behind the other. If the first change had been kept,
        // the key would appear once.
        QCOMPARE(FDb->value("SELECT Auftraggeber_ID || Auftragnehmer_ID FROM Projekte"),
                 QStringLiteral("PN000001PN000001"));
    }

    void listTexts_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("artText");
        QTest::addColumn<QString>("name");
        QTest::newRow("general, both names") << "0"
                                             << "Muster"
                                             << "Erika"
                                             << "Allgemein"
                                             << "Muster, Erika";
        QTest::newRow("contractor, last name only") << "1"
                                                    << "Muster"
                                                    << ""
                                                    << "Auftragnehmer"
                                                    << "Muster, ";
        // Without a last name the list shows no name at all, even though a first name is there.
        QTest::newRow("client, first name only") << "2"
                                                 << ""
                                                 << "Erika"
                                                 << "Auftraggeber"
                                                 << "";
        // A blank is not empty, so the name is put together: blank, comma and blank, blank. The
        // kind "5" is outside 0 to 2 and gets the fallback text.
        QTest::newRow("blank names") << "5"
                                     << " "
                                     << " "
                                     << "Keine Angabe"
                                     << " ,  ";
        QTest::newRow("seven") << "7"
                               << ""
                               << ""
                               << "Keine Angabe"
                               << "";
        // Two characters long, which matters for the expected number worked out in the test below.
        QTest::newRow("minus one") << "-1"
                                   << ""
                                   << ""
                                   << "Keine Angabe"
                                   << "";
        QTest::newRow("letter") << "x"
                                << ""
                                << ""
                                << "Keine Angabe"
                                << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "Keine Angabe"
                               << "";
    }
    void listTexts()
    {
        QFETCH(QString, art);
        QFETCH(QString, nachname);
        QFETCH(QString, vorname);
        QFETCH(QString, artText);
        QFETCH(QString, name);
        insertPerson(*FDb, QStringLiteral("PN000001"), 1, art, QString(), vorname, nachname);
        const QList<PersonRow> rows = LoadPersonRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].Art, artText);
        QCOMPARE(rows[0].Name, name);
        // Postal code, blank, town, comma and blank, street: with the three fields empty, the
        // separators remain.
        QCOMPARE(rows[0].adresse, QStringLiteral(" , "));
        // Works out the expected number from the text: a single character below "3" counts,
        // anything else becomes 0. "2" gives 2, while "x" sorts behind "3" and gives 0. The length
        // test is needed for "-1", which sorts before "3" as text and would otherwise be expected
        // as -1.
        QCOMPARE(LoadPersonRecord(QStringLiteral("PN000001"))->Art, art.size() == 1 && art < "3" ? art.toInt() : 0);
    }

    void aRowOfNullsShows()
    {
        FDb->exec("INSERT INTO Personen (Person_ID) VALUES ('PN000001')");
        // Puts a word where a number belongs. Reading it must give position 0, the same as for the
        // unset position of the first person, and not stop the list from loading.
        FDb->exec("INSERT INTO Personen (Person_ID, PositionNr, Plz, Ort, Strasse) "
                  "VALUES ('PN000002', 'erste', '12345', 'Musterstadt', 'Am Markt 1')");
        const QList<PersonRow> rows = LoadPersonRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].Data.PersonID, QStringLiteral("PN000001"));
        QCOMPARE(rows[0].Data.PositionNr, 0);
        QCOMPARE(rows[0].Art, QStringLiteral("Keine Angabe"));
        QCOMPARE(rows[1].Data.PositionNr, 0);
        QCOMPARE(rows[1].adresse, QStringLiteral("12345 Musterstadt, Am Markt 1"));
        const std::optional<PersonRecord> loaded = LoadPersonRecord(QStringLiteral("PN000001"));
        QVERIFY(loaded);
        QCOMPARE(loaded->Art, 0);
        // Unset columns arrive as empty strings, so users of the record need no separate case for
        // NULL.
        QVERIFY(loaded->Nachname.isEmpty() && loaded->Bemerkung.isEmpty());
    }

    void countTexts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Zero has a wording without a number, one takes the singular, and the last row shows that
        // large numbers get no thousands separator.
        QTest::newRow("none") << 0 << "Keine Personen vorhanden";
        QTest::newRow("one") << 1 << "1 Person vorhanden";
        QTest::newRow("twelve") << 12 << "12 Personen vorhanden";
        QTest::newRow("ten thousand") << 10000 << "10000 Personen vorhanden";
    }
    void countTexts()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(PersonCountText(count), text);
    }

    void countriesInTheirOrder()
    {
        const QStringList &countries = CountryItems();
        QCOMPARE(countries.size(), 47);
        QCOMPARE(countries.first(), QStringLiteral("Albanien"));
        // Fixes a position inside the list, so an entry added or removed before it is noticed even
        // if the total still fits.
        QCOMPARE(countries.at(6), QStringLiteral("Deutschland"));
        QCOMPARE(countries.last(), QStringLiteral("Zypern"));
        // Collects the entries that end in a blank. These five are part of the expected data:
        // tidying them would change the texts offered for selection, while stored values such as
        // "Schweden " keep their blank.
        QStringList withBlank;
        for (const QString &country : countries) {
            if (country.endsWith(QLatin1Char(' ')))
                withBlank.append(country);
        }
        QCOMPARE(withBlank, QStringList({"San Marino ", "Schweden ", "Serbien ", "Slowakei ", "Slowenien "}));
        // The list is not sorted: "Mazedonien" stands before "Malta".
        QVERIFY(countries.indexOf(QStringLiteral("Mazedonien")) < countries.indexOf(QStringLiteral("Malta")));
    }
};

TEMPULIN_TEST(TestPersonRecords)
#include "tst_PersonRecords.moc"
