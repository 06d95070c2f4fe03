/*
 * Translates a key press into a page command through two tables, one for Ctrl and one for keys
 * without it.
 */
#include "app/FrameKeys.h"

namespace FrameKeys {

TFrameKeyTyp commandOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Other modifiers are ignored: Ctrl+Shift+S gives fkSave just as Ctrl+S does.
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    if (ctrl) {
        switch (key) {
        case Qt::Key_N:
            return fkNew;
        case Qt::Key_H:
            return fkAdd;
        case Qt::Key_B:
            return fkEdit;
        case Qt::Key_C:
            return fkCopy;
        case Qt::Key_U:
            return fkRename;
        case Qt::Key_S:
            return fkSave;
        case Qt::Key_O:
            return fkOpen;
        case Qt::Key_D:
            return fkPrint;
        case Qt::Key_A:
            return fkView;
        default:
            // Keys with Ctrl never reach the plain table below, so Ctrl+Return gives fkNone, not
            // fkEnter.
            return fkNone;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return fkEnter;
    case Qt::Key_Delete:
        return fkDelete;
    case Qt::Key_Escape:
        return fkEscape;
    default:
        return fkNone;
    }
}

} // namespace FrameKeys
