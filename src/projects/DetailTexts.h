#pragma once

#include <QString>

// A line of a details page: the text and whether it stands in for a missing
// value (then the page draws it as a muted placeholder in italics).
struct DetailLine {
    QString Text;
    bool Placeholder = false;

    bool operator==(const DetailLine &) const = default;
};

// The trimmed description, or "Keine Beschreibung vorhanden" when it is blank.
DetailLine BeschreibungLine(const QString &stored);
