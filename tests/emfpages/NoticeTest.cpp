// The "PDF erstellen" notice through the library's platform layer.
#include "Notice.h"
#include "DocumentSession.h"
#include "TempFolder.h"
#include "TestHarness.h"

#include <string>
#include <vector>

using emfpages::DocumentSession;
using emfpages::Notice;
using emfpages::ResultCode;

// Both documents run on the one shared session. The count goes from 1 to 2, so newPage and endDoc
// add no notice of their own.
TEST_CASE(beginDocShowsTheNoticeOncePerDocument)
{
    std::vector<std::string> shown;
    // The handler refers to the local vector, so the empty handler set at the end must replace it
    // before the vector goes out of scope.
    Notice::setHandler([&](const std::string &text) { shown.push_back(text); });
    TempFolder folder;
    DocumentSession &session = DocumentSession::instance();
    CHECK(session.beginDoc(folder.file("a.pdf").c_str()) == ResultCode::Ok);
    CHECK(session.newPage() == ResultCode::Ok);
    CHECK(session.endDoc() == ResultCode::Ok);
    CHECK_EQ(shown.size(), 1u);
    if (!shown.empty())
        CHECK_EQ(shown.front(), std::string("PDF erstellen"));
    CHECK(session.beginDoc(folder.file("b.pdf").c_str()) == ResultCode::Ok);
    CHECK(session.endDoc() == ResultCode::Ok);
    CHECK_EQ(shown.size(), 2u);
    Notice::setHandler({});
}

TEST_CASE(noticeComesBeforeTheFileIsChecked)
{
    std::vector<std::string> shown;
    Notice::setHandler([&](const std::string &text) { shown.push_back(text); });
    DocumentSession &session = DocumentSession::instance();
    // The folder is missing, so opening fails. The single notice shows it came first, and with no
    // document left open no endDoc is needed.
    CHECK(session.beginDoc("/nonexistent-folder/a.pdf") == ResultCode::FileError);
    CHECK(!session.hasDocument());
    CHECK_EQ(shown.size(), 1u);
    Notice::setHandler({});
}

TEST_CASE(parametersAreStoredAndNothingElse)
{
    DocumentSession &session = DocumentSession::instance();
    // These starting values are read from the shared session, so no earlier test in the same
    // process may have set parameters.
    CHECK_EQ(session.parameters().int1, 0);
    CHECK_EQ(session.parameters().float2, 1.0);
    CHECK(session.setParameters(4, 5, 6.5, 7.5) == ResultCode::Ok);
    CHECK_EQ(session.parameters().int2, 5);
    CHECK_EQ(session.parameters().float1, 6.5);
    CHECK(!session.hasDocument());
}
