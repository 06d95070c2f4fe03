#pragma once

#include <QString>

// Message dialog kinds, buttons and results, named as the rest of the program
// speaks of them. Values of the buttons are flags and may be or-ed together.
enum MessageKind { mtWarning, mtError, mtInformation, mtConfirmation };

enum MessageButton : unsigned { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
using MessageButtons = unsigned;

enum DialogResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Flags of the system message box: one icon flag plus one button set; the
// result is the pressed button.
namespace MB {
constexpr int OK = 0x00;
constexpr int OKCANCEL = 0x01;
constexpr int YESNO = 0x04;
constexpr int ICONERROR = 0x10;
constexpr int ICONQUESTION = 0x20;
constexpr int ICONWARNING = 0x30;
constexpr int ICONINFORMATION = 0x40;
constexpr int ButtonMask = 0x0F;
constexpr int IconMask = 0xF0;
} // namespace MB

namespace ID {
constexpr int OK = 1;
constexpr int CANCEL = 2;
constexpr int YES = 6;
constexpr int NO = 7;
} // namespace ID

namespace MessageTexts {

// Caption of the message dialog by its type.
QString dialogCaption(MessageKind type);

// Caption of the system message box by its icon flag; any other flag gives "".
QString boxCaption(int flags);

// German button text of one dialog button ("OK", "Abbrechen", "&Ja", "&Nein").
QString buttonText(MessageButton button);

// Sentences of one message are separated by an empty line.
inline const QString &paragraphBreak()
{
    static const QString brk = QStringLiteral("\r\n\r\n");
    return brk;
}

} // namespace MessageTexts
