#pragma once

#include "transfer/ImportModel.h"

#include <QByteArray>

// "timew export": a JSON array of intervals with UTC times
// ("20240301T080000Z"), tags and an annotation. The first tag is the project,
// the second the task, further tags and the annotation the activities. An
// interval is known by its start: the export's ids count back from the newest
// and change with every new interval. A time without its zone rejects the file.
ImportData ReadTimewarrior(const QByteArray &content);
