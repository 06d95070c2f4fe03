#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own German texts: the standard buttons, the file, colour and print
// dialogs and the context menus of edits speak German like the rest of the
// program, whatever language the desktop is set to. The translator is owned by
// app; nullptr when the translations are not installed (the texts stay English).
QTranslator *InstallQtTranslations(QCoreApplication &app);
