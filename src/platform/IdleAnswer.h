#pragma once

#include <QVariant>

#include <optional>

// An idle service's answer as milliseconds without input: an unsigned or
// non-negative integer below a year. Anything else (a text, a negative number,
// no value) means the service cannot be trusted, and nullopt is returned.
std::optional<qint64> ReadIdleAnswer(const QVariant &answer);
