#include "projects/DetailTexts.h"

TDetailLine BeschreibungLine(const QString &aStored)
{
    const QString text = aStored.trimmed();
    if (text.isEmpty())
        return {QStringLiteral("Keine Beschreibung vorhanden"), true};
    return {text, false};
}
