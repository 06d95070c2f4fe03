#pragma once

#include <QString>

// Asked before a time entry is edited or deleted: an entry that an invoice
// bills stays as it was billed. False after telling the user which invoice
// bills it; true for every entry of a file without invoices.
bool EntryMayChange(const QString &erfassungID, bool deleting);

// Asked before a project or task is deleted with its entries: false after
// telling the user which invoice bills one of them.
bool ProjektMayGo(const QString &projektID);
bool AufgabeMayGo(const QString &aufgabeID);
