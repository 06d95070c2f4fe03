#include "projects/RateKeyFilter.h"

RateKey JudgeRateKey(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // X11 gives Delete (and Ctrl+Delete) the text U+007F: judged by its text it
    // would count as a typed character and nothing could be deleted forwards.
    if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Backspace
        || key == Qt::Key_Delete)
        return RateKey::Pass;
    // A shortcut such as Ctrl+V types a control character; Ctrl with a key
    // without one (Ctrl+Left) moves the cursor and passes.
    const bool shortcut = modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    if (text.isEmpty() && !shortcut)
        return RateKey::Pass;
    if (shortcut || text.size() != 1)
        return RateKey::Refuse;
    const QChar typed = text.front();
    if (typed == QLatin1Char('.'))
        return RateKey::AsComma;
    if (typed == QLatin1Char(',') || (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')))
        return RateKey::Pass;
    return RateKey::Refuse;
}

QString RateKeyMessage()
{
    return QStringLiteral("Bitte geben Sie einen korrekten Wert ein.\r\n\r\nBeispiel: \"5,00\"");
}
