// A Qt GUI caller gets "PDF erstellen" as a modal box, which blocks BeginDoc until closed,
// when the bridge (emfpages/libemfpages_qtnotice.so beside the library) is installed; without
// it, a line on standard error as for any other caller.
#include "PdfProbe.h"
#include "TempFolder.h"
#include "TestHarness.h"

#include "emfpages.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace {

// A Qt application whose modal boxes are counted and closed as they come up.
class BoxWatch final
{
public:
    BoxWatch()
        : m_application(m_argc, m_argv)
    {
        m_closer.setInterval(20);
        QObject::connect(&m_closer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_seenText = box->text();
                ++m_boxes;
                box->accept();
            }
        });
        m_closer.start();
    }

    int boxes() const { return m_boxes; }
    QString seenText() const { return m_seenText; }

private:
    int m_argc = 1;
    char m_name[23] = "emfpages_qtnotice_test";
    char *m_argv[2] = {m_name, nullptr};
    QApplication m_application;
    QTimer m_closer;
    QString m_seenText;
    int m_boxes = 0;
};

// Runs the call with standard error going into the file.
template<typename Call> int withStandardErrorIn(const std::string &file, Call call)
{
    std::fflush(stderr);
    const int saved = dup(2);
    const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(target, 2);
    const int result = call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(target);
    return result;
}

} // namespace

TEST_CASE(modalBoxInAQtApplication)
{
    BoxWatch watch;
    TempFolder folder;
    CHECK_EQ(BeginDoc(folder.file("qt.pdf").c_str()), 0);
    CHECK_EQ(EndDoc(), 0);
    CHECK_EQ(watch.boxes(), 1);
    CHECK(watch.seenText() == QStringLiteral("PDF erstellen"));
}

// The library installed without the bridge's package: a copy in a folder that has no emfpages/.
TEST_CASE(withoutTheBridgeAQtApplicationGetsStandardError)
{
    BoxWatch watch;
    TempFolder folder;
    const std::string copy = folder.file("libemfpages.so.0");
    std::filesystem::copy_file(EMFPAGES_LIBRARY_PATH, copy);
    void *library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    CHECK(library != nullptr);
    if (library == nullptr)
        return;
    auto beginDoc = reinterpret_cast<int (*)(const char *)>(dlsym(library, "BeginDoc"));
    auto endDoc = reinterpret_cast<int (*)()>(dlsym(library, "EndDoc"));
    const std::string captured = folder.file("stderr.txt");
    const std::string pdf = folder.file("plain.pdf");
    CHECK_EQ(withStandardErrorIn(captured, [&] { return beginDoc(pdf.c_str()); }), 0);
    CHECK_EQ(endDoc(), 0);
    CHECK_EQ(watch.boxes(), 0);
    CHECK_EQ(PdfProbe(captured).rawBytes(), std::string("PDF erstellen\n"));
    dlclose(library);
}
