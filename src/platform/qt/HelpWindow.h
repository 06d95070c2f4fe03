#pragma once

#include <QWidget>

class QTextBrowser;

// The help viewer: one window for the run that shows the HTML page of a topic
// number from the help folder beside the program.
class HelpWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    static void showTopic(const QString &helpFolder, int topic);

    // The page shown for a topic: <folder>/<topic>.html, else the index page.
    static QString pageOf(const QString &helpFolder, int topic);

private:
    explicit HelpWindow(QWidget *parent = nullptr);

    QTextBrowser *Browser_Help = nullptr;
};
