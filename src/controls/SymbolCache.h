#pragma once

#include <QImage>
#include <QString>

// Drawn symbols kept between runs in the user's cache folder, so that the
// first page can show its toolbar without reading the icon theme: looking up
// the first theme symbol parses the theme's whole index, which cost the start
// more than all else it draws. An entry belongs to the icon themes, their
// folders' state and this program's build; when any of them changes, the
// symbol is looked up and drawn again.
namespace SymbolCache {

// Where the entries live: "Tempulin/symbols" in the user's cache folder, or
// the folder set with setFolder (tests, which run side by side, each use
// their own). Empty when there is no cache folder.
QString folder();
void setFolder(const QString &aFolder);

// The symbol drawn earlier for these themes and this build, or a null image.
QImage load(const QString &name, int aSize, qreal ratio);

// Keeps a drawn symbol for the next runs; a cache folder that cannot be
// written only costs the next start the lookup.
void store(const QString &name, int aSize, qreal ratio, const QImage &image);

} // namespace SymbolCache
