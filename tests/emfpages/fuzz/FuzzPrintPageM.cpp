// libFuzzer target: arbitrary blocks into an open document, which is written out every few
// pictures so that the PDF writer sees what the interpreter produced. Enhanced and Windows
// metafiles both (FuzzInput.h); now and then a block goes through a file and PrintPageF.
#include "FuzzInput.h"
#include "Notice.h"
#include "emfpages.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Plain arrays: they must outlive every exit handler that removes the files.
char outputFile[64];
char pictureFile[64];

const char *outputPath()
{
    if (outputFile[0] == '\0')
        std::snprintf(outputFile, sizeof outputFile, "/tmp/emfpages-fuzz-%d.pdf", static_cast<int>(getpid()));
    return outputFile;
}

const char *picturePath()
{
    if (pictureFile[0] == '\0')
        std::snprintf(pictureFile, sizeof pictureFile, "/tmp/emfpages-fuzz-%d.pic", static_cast<int>(getpid()));
    return pictureFile;
}

void cleanUp()
{
    unlink(outputPath());
    unlink(picturePath());
}

void printThroughFile(const std::vector<uint8_t> &picture)
{
    if (std::FILE *file = std::fopen(picturePath(), "wb")) {
        std::fwrite(picture.data(), 1, picture.size(), file);
        std::fclose(file);
        PrintPageF(picturePath());
    }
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
    if (size > 0x7FFFFF00)
        return 0;
    const std::vector<uint8_t> picture = fuzzinput::playable(data, size);
    if (calls % 64 == 0)
        printThroughFile(picture);
    else
        PrintPageM(picture.data(), static_cast<int32_t>(picture.size()));
    // Written out often: a document holds every picture's content until then.
    if (++calls % 16 == 0) {
        if (EndDoc() != 0)
            std::abort(); // a document that was fed pictures must still be writable
        BeginDoc(outputPath());
    } else if (calls % 4 == 0) {
        NewPage();
    }
    return 0;
}
