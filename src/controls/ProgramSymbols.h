#pragma once

#include <QIcon>
#include <QString>

// Where the toolbar, menu and dialog symbols come from: the desktop's icon
// theme first, Breeze for any name that theme lacks, and the program's own
// picture for a name neither has.
namespace ProgramSymbols {

// The icon set Qt turns to when the desktop's theme has no such name.
inline const QString FallbackTheme = QStringLiteral("breeze");

// Sets the fallback theme and makes the program's own pictures reachable; call
// once after the application object exists.
void install();

// The symbol of that name, or a null icon when neither the themes nor the
// program have one.
QIcon icon(const QString &aName);

// The program's own picture for a name, in its resources.
QString ownPicturePath(const QString &name);

} // namespace ProgramSymbols
