#pragma once

#include <QString>

// Remove a project or a task with everything that hangs on it, in one
// transaction on the main connection. False, with nothing changed, when the
// key is empty or any statement or the commit fails; the error is not shown.

// The project, its tasks and their time entries. The project's documents stay.
bool DeleteProject(const QString &aProjektID);

// The task and its time entries.
bool DeleteTask(const QString &aAufgabeID);
