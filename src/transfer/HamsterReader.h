#pragma once

#include "transfer/ImportModel.h"

#include <QString>

// Hamster's "hamster.db", read through a second, read-only connection of its
// own: category → project, activity → task, the fact's description and tags →
// activities. Hamster keeps local times without a zone; they are taken as
// local times. A fact is known by its id; one without an end is still running.
// Another database, or one of an older schema version than MinimumVersion,
// throws ImportError.
namespace HamsterFile {
inline constexpr int MinimumVersion = 9;
}

ImportData ReadHamster(const QString &path);
