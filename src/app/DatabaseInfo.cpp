/*
 * Reads figures of the whole database and compacts it, through TQuery or from the file's size.
 */
#include "app/DatabaseInfo.h"

#include "common/Unit_Func.h"
#include "common/Unit_Var.h"
#include "data/TQuery.h"

DBCounts LoadDBCounts()
{
    TQuery query(QStringLiteral("SELECT"
                                " (SELECT COUNT(*) FROM Personen) AS c1"
                                ",(SELECT COUNT(*) FROM Bereiche) AS c2"
                                ",(SELECT COUNT(*) FROM Projekte) AS c3"
                                ",(SELECT COUNT(*) FROM Aufgaben) AS c4"
                                ",(SELECT COUNT(*) FROM Erfassungen) AS c5"));
    query.Exec();
    DBCounts counts;
    // The counts are subqueries of one SELECT without a FROM of its own, so a single row carries
    // all five.
    if (query.Next()) {
        counts.Personen = query.AsText(QStringLiteral("c1"));
        counts.Bereiche = query.AsText(QStringLiteral("c2"));
        counts.Projekte = query.AsText(QStringLiteral("c3"));
        counts.Aufgaben = query.AsText(QStringLiteral("c4"));
        counts.Erfassungen = query.AsText(QStringLiteral("c5"));
    }
    return counts;
}

QString GetDBFileSizeText()
{
    return GetFileSizeText(DatabaseFile);
}

void VacuumDatabase()
{
    // SQLite refuses VACUUM inside a transaction, so none may be open on this connection.
    TQuery(QStringLiteral("VACUUM")).Exec();
}
