// Loaded by libemfpages only when the calling process already has Qt Widgets loaded.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>

extern "C" __attribute__((visibility("default"))) int emfpages_show_modal_notice(const char *text)
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (application == nullptr || QThread::currentThread() != application->thread())
        return 1;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QString::fromUtf8(text), QMessageBox::Ok);
    box.exec();
    return 0;
}
