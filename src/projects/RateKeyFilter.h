#pragma once

#include <QString>
#include <Qt>

// What the hourly rate's edit does with one key press before it takes it.
enum class RateKey {
    Pass, // the edit takes the key as it is
    AsComma, // a point: the edit takes a comma instead
    Refuse // swallowed, and the person is told what a rate looks like
};

// Judges only keys that produce a character: Tab, the arrows, Home, End and
// other keys without text pass, and so does Escape, which the dialog's cancel
// button takes. Digits, the comma, Backspace and Delete (with or without Ctrl,
// whatever text the window system gives them) pass; every other
// character, Enter and the Ctrl shortcuts included, is refused. The text as a
// whole (several commas) is not judged.
RateKey JudgeRateKey(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// "Bitte geben Sie einen korrekten Wert ein.", an empty line, "Beispiel: "5,00"".
QString RateKeyMessage();
