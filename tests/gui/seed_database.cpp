// Creates a database file with the program's own tables, as its first start
// would, so that a window-level test can fill in rows before the program runs.
#include "data/MainConnection.h"
#include "data/TDatabaseError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: seed_database FILE" << Qt::endl;
        return 2;
    }
    try {
        OpenMainConnection(QString::fromLocal8Bit(argv[1]));
    } catch (const TDatabaseError &error) {
        QTextStream(stderr) << error.Message() << Qt::endl;
        return 1;
    }
    RemoveMainConnection();
    return 0;
}
