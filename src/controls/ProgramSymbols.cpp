#include "controls/ProgramSymbols.h"

#include <QFile>

// The resources live in this library; a static library's resources are only
// linked in when something names them. Outside any namespace, as the resource
// function is declared where this is written.
static void initOwnPictures()
{
    Q_INIT_RESOURCE(tempulin);
}

namespace ProgramSymbols {

void install()
{
    initOwnPictures();
    QIcon::setFallbackThemeName(FallbackTheme);
}

QString ownPicturePath(const QString &name)
{
    return QStringLiteral(":/tempulin/") + name + QStringLiteral(".svg");
}

QIcon icon(const QString &aName)
{
    const QIcon themed = QIcon::fromTheme(aName);
    if (!themed.isNull())
        return themed;
    const QString own = ownPicturePath(aName);
    return QFile::exists(own) ? QIcon(own) : QIcon();
}

} // namespace ProgramSymbols
