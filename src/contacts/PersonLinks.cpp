/*
 * Builds mail, web and map links from the fields of a person and names the address fields still
 * missing for a map search. Mail and web texts are trimmed and passed to ShellLinks, which makes
 * the URL.
 */
#include "contacts/PersonLinks.h"

#include "common/Unit_Func.h"
#include "platform/ShellLinks.h"

#include <QRegularExpression>

QUrl PersonMailUrl(const QString &mail)
{
    return ShellLinks::mailUrl(mail.trimmed());
}

QUrl PersonWebUrl(const QString &internet)
{
    const QString typed = internet.trimmed();
    if (typed.isEmpty())
        return {};
    // A scheme of its own ("javascript:", "file:", "mailto:") is never guessed
    // away; "example.de:8080" is a host with a port, not a scheme.
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)"));
    // The text goes on unchanged, so webUrl judges the scheme that was typed.
    if (withScheme.match(typed).hasMatch())
        return ShellLinks::webUrl(typed);
    return ShellLinks::webUrl(QStringLiteral("https://") + typed);
}

QStringList MissingMapFields(const QString &plz, const QString &ort, const QString &strasse)
{
    QStringList missing;
    if (plz.isEmpty())
        missing.append(QStringLiteral("Plz"));
    if (ort.isEmpty())
        missing.append(QStringLiteral("Ort"));
    if (strasse.isEmpty())
        missing.append(QStringLiteral("Straße"));
    return missing;
}

QString MissingMapFieldsText(const QStringList &missing)
{
    QString text = QStringLiteral("Folgende Angaben sind erforderlich:\r\n\r\n");
    for (const QString &name : missing)
        text += name + QStringLiteral("\r\n");
    return text;
}

QUrl PersonMapsUrl(const QString &plz, const QString &ort, const QString &strasse)
{
    // GetMapsURL has already encoded the address, so it is parsed strictly: "10115", "Berlin" and
    // "Hauptstr. 1" give q=10115%20Berlin,Hauptstr.%201. Empty fields are not refused here;
    // MissingMapFields finds them.
    return QUrl(GetMapsURL(plz + QLatin1Char(' ') + ort, strasse), QUrl::StrictMode);
}
