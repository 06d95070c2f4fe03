/*
 * Maps message kinds, icon flags and buttons to fixed German captions, with an empty string for
 * whatever matches no case.
 */
#include "platform/MessageTypes.h"

namespace MessageTexts {

QString dialogCaption(MessageKind type)
{
    switch (type) {
    case mtError:
        return QStringLiteral("Fehler");
    case mtInformation:
        return QStringLiteral("Informationen");
    case mtConfirmation:
        return QStringLiteral("Bestätigen");
    case mtWarning:
        return QStringLiteral("Warnung");
    }
    return {};
}

QString boxCaption(int flags)
{
    // The icon flags share bits (0x30 contains 0x10 and 0x20), so the whole field is compared:
    // YESNO | ICONWARNING is 0x34, masked 0x30, "Hinweis".
    switch (flags & MB::IconMask) {
    case MB::ICONERROR:
        return QStringLiteral("Fehlermeldung");
    case MB::ICONQUESTION:
        return QStringLiteral("Bestätigung");
    case MB::ICONWARNING:
        return QStringLiteral("Hinweis");
    case MB::ICONINFORMATION:
        return QStringLiteral("Information");
    default:
        return {};
    }
}

QString buttonText(MessageButton button)
{
    // Takes a single button: mbYes | mbNo is 0x3 and matches no case.
    switch (button) {
    case mbYes:
        return QStringLiteral("&Ja");
    case mbNo:
        return QStringLiteral("&Nein");
    case mbOK:
        return QStringLiteral("OK");
    case mbCancel:
        return QStringLiteral("Abbrechen");
    }
    return {};
}

} // namespace MessageTexts
