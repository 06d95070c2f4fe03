#include "contacts/PersonLinks.h"

#include "common/Unit_Func.h"
#include "platform/ShellLinks.h"

#include <QRegularExpression>

QUrl PersonMailUrl(const QString &aMail)
{
    return ShellLinks::mailUrl(aMail.trimmed());
}

QUrl PersonWebUrl(const QString &aInternet)
{
    const QString typed = aInternet.trimmed();
    if (typed.isEmpty())
        return {};
    // A scheme of its own ("javascript:", "file:", "mailto:") is never guessed
    // away; "example.de:8080" is a host with a port, not a scheme.
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    if (withScheme.match(typed).hasMatch())
        return ShellLinks::webUrl(typed);
    return ShellLinks::webUrl(QStringLiteral("https://") + typed);
}

QStringList MissingMapFields(const QString &aPlz, const QString &aOrt, const QString &aStrasse)
{
    QStringList missing;
    if (aPlz.isEmpty())
        missing.append(QStringLiteral("Plz"));
    if (aOrt.isEmpty())
        missing.append(QStringLiteral("Ort"));
    if (aStrasse.isEmpty())
        missing.append(QStringLiteral("Straße"));
    return missing;
}

QString MissingMapFieldsText(const QStringList &aMissing)
{
    QString text = QStringLiteral("Folgende Angaben sind erforderlich:\r\n\r\n");
    for (const QString &name : aMissing)
        text += name + QStringLiteral("\r\n");
    return text;
}

QUrl PersonMapsUrl(const QString &aPlz, const QString &aOrt, const QString &aStrasse)
{
    return QUrl(GetMapsURL(aPlz + QLatin1Char(' ') + aOrt, aStrasse), QUrl::StrictMode);
}
