#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

// The areas, projects, tasks and client persons of a database by name, as an
// import matches them: an area and a project by Bezeichnung, a task by its
// project and Bezeichnung, a person by Firma. The first row of a name wins.
class ImportTargets final
{
public:
    explicit ImportTargets(QSqlDatabase connection);

    QString bereichID(const QString &name) const { return FBereiche.value(name); }
    QString projektID(const QString &name) const { return FProjekte.value(name); }
    QString aufgabeID(const QString &projektID, const QString &name) const
    {
        return FAufgaben.value(taskKey(projektID, name));
    }
    QString personID(const QString &firma) const { return FPersonen.value(firma); }

    void addBereich(const QString &name, const QString &id) { FBereiche.insert(name, id); }
    void addProjekt(const QString &name, const QString &id) { FProjekte.insert(name, id); }
    void addAufgabe(const QString &projektID, const QString &name, const QString &id)
    {
        FAufgaben.insert(taskKey(projektID, name), id);
    }
    void addPerson(const QString &firma, const QString &id) { FPersonen.insert(firma, id); }

private:
    static QString taskKey(const QString &projektID, const QString &name) { return projektID + QChar(0x1f) + name; }
    void load(QSqlDatabase connection, const QString &sql, QHash<QString, QString> &into, bool task);

    QHash<QString, QString> FBereiche;
    QHash<QString, QString> FProjekte;
    QHash<QString, QString> FAufgaben;
    QHash<QString, QString> FPersonen;
};

// The identity table of imported records: which source record became which
// row. Created at the first import, in the import's transaction.
namespace ImportSources {
inline constexpr char CreateTable[] = "CREATE TABLE IF NOT EXISTS Importquellen (Quelle TEXT NOT NULL,"
                                      "Quell_ID TEXT NOT NULL,Erfassung_ID TEXT,PRIMARY KEY (Quelle,Quell_ID))";
// Whether the table exists; nothing was ever imported without it.
bool exists(QSqlDatabase connection);
// The source ids of a kind already imported.
QSet<QString> known(QSqlDatabase connection, const QString &kindKey);
} // namespace ImportSources
