/*
 * Makes a mail or web URL from trimmed text; blank text gives an invalid URL.
 */
#include "platform/ShellLinks.h"

namespace ShellLinks {

QUrl mailUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(trimmed);
    return url;
}

QUrl webUrl(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url = QUrl::fromUserInput(trimmed);
    const QString scheme = url.scheme().toLower();
    // fromUserInput can yield other schemes too, such as ftp for a host beginning with "ftp.";
    // those are dropped here.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

} // namespace ShellLinks
