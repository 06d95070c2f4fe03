// A Qt GUI caller gets "PDF erstellen" as a modal box, which blocks BeginDoc until closed.
#include "TempFolder.h"
#include "TestHarness.h"

#include "emfpages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

TEST_CASE(modalBoxInAQtApplication)
{
    int argc = 1;
    char name[] = "emfpages_qtnotice_test";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QString seenText;
    int boxes = 0;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seenText = box->text();
            ++boxes;
            box->accept();
        }
    });
    closer.start();
    TempFolder folder;
    CHECK_EQ(BeginDoc(folder.file("qt.pdf").c_str()), 0);
    CHECK_EQ(EndDoc(), 0);
    CHECK_EQ(boxes, 1);
    CHECK(seenText == QStringLiteral("PDF erstellen"));
}
