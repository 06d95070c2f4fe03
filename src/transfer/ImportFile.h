#pragma once

#include "transfer/ImportModel.h"

#include <QByteArray>
#include <QString>

// The kind of a file from its first bytes, whatever its name.
ImportKind DetectImportKind(const QByteArray &content);

// Reads the file at path with the reader of its kind and settles its entries
// (SettleEntries). Throws ImportError with a German message for a file that
// cannot be read, is of no known kind, or is broken.
ImportData ReadImportFile(const QString &path);
