/*
 * Shows a topic's HTML page in a single help window, which is made on first use, reused while open
 * and made anew after it was closed.
 */
#include "platform/qt/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tempulin - Hilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 600);
    Browser_Help = new QTextBrowser(this);
    Browser_Help->setObjectName(QStringLiteral("Browser_Help"));
    Browser_Help->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser_Help);
}

QString HelpWindow::pageOf(const QString &helpFolder, int topic)
{
    const QDir folder(helpFolder);
    const QString page = folder.filePath(QString::number(topic) + QStringLiteral(".html"));
    // Topic 12 gives 12.html if that exists, else index.html, which is returned without a check.
    return QFileInfo::exists(page) ? page : folder.filePath(QStringLiteral("index.html"));
}

void HelpWindow::showTopic(const QString &helpFolder, int topic)
{
    // WA_DeleteOnClose destroys the window when it closes, and the QPointer then turns null; a
    // plain pointer would dangle at the next call.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    window->Browser_Help->setSource(QUrl::fromLocalFile(pageOf(helpFolder, topic)));
    window->show();
    window->raise();
    window->activateWindow();
}
