#include "TestRegistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

namespace TestRegistry {
std::vector<Factory> &factories()
{
    static std::vector<Factory> list;
    return list;
}
} // namespace TestRegistry

// Runs every registered class. "-class Name" picks one class ("-class A,B" a
// few); the remaining
// arguments go to QTest as usual (test function names, -v2, ...).
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    QStringList args = app.arguments();
    QStringList onlyClasses;
    const qsizetype at = args.indexOf(QStringLiteral("-class"));
    if (at > 0 && at + 1 < args.size()) {
        onlyClasses = args.at(at + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        args.remove(at, 2);
    }

    int failures = 0;
    for (const auto &make : TestRegistry::factories()) {
        std::unique_ptr<QObject> test = make();
        if (!onlyClasses.isEmpty() && !onlyClasses.contains(QLatin1String(test->metaObject()->className())))
            continue;
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
