#include "projects/RateKeyFilter.h"

RateKey JudgeRateKey(int aKey, Qt::KeyboardModifiers aModifiers, const QString &aText)
{
    // X11 gives Delete (and Ctrl+Delete) the text U+007F: judged by its text it
    // would count as a typed character and nothing could be deleted forwards.
    if (aKey == Qt::Key_Escape || aKey == Qt::Key_Tab || aKey == Qt::Key_Backtab || aKey == Qt::Key_Backspace
        || aKey == Qt::Key_Delete)
        return RateKey::Pass;
    // A shortcut such as Ctrl+V types a control character; Ctrl with a key
    // without one (Ctrl+Left) moves the cursor and passes.
    const bool shortcut
        = aModifiers.testFlag(Qt::ControlModifier) && aKey >= Qt::Key_Space && aKey <= Qt::Key_AsciiTilde;
    if (aText.isEmpty() && !shortcut)
        return RateKey::Pass;
    if (shortcut || aText.size() != 1)
        return RateKey::Refuse;
    const QChar typed = aText.front();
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
