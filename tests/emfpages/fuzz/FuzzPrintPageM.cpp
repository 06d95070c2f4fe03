// libFuzzer target: arbitrary blocks through PrintPageM into an open document, which is
// written out now and then so that the PDF writer sees what the interpreter produced.
#include "Notice.h"
#include "emfpages.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A plain array: it must outlive every exit handler that removes the file.
char outputFile[64];

const char *outputPath()
{
    if (outputFile[0] == '\0')
        std::snprintf(outputFile, sizeof outputFile, "/tmp/emfpages-fuzz-%d.pdf", static_cast<int>(getpid()));
    return outputFile;
}

void cleanUp()
{
    unlink(outputPath());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    emfpages::Notice::setHandler([](const std::string &) {});
    std::atexit(cleanUp);
    BeginDoc(outputPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static unsigned calls = 0;
    if (size > 0x7FFFFFFF)
        return 0;
    PrintPageM(data, static_cast<int32_t>(size));
    if (++calls % 256 == 0) {
        if (EndDoc() != 0)
            std::abort(); // a document that was fed pictures must still be writable
        BeginDoc(outputPath());
    } else if (calls % 8 == 0) {
        NewPage();
    }
    return 0;
}
