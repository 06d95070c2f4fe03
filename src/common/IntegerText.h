#pragma once

#include <QString>

#include <optional>

// An integer as the program writes it into settings and colour texts: decimal,
// or hexadecimal after "$" or "0x", with an optional sign in front of it and
// blanks around it. The callers narrow the range to what they store.
std::optional<qlonglong> ReadIntegerText(const QString &text);
