/*
 * Reads a metafile into memory, decides by its content which player handles it, and plays it onto
 * the document's canvas. Files take the same path as memory blocks once loaded, so an empty file
 * is refused there as having no data.
 */
#include "MetafilePicture.h"

#include "EmfPlayer.h"
#include "Errors.h"
#include "PdfCanvas.h"
#include "PdfDocument.h"
#include "WmfPlayer.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace emfpages {

void MetafilePicture::drawFile(PdfDocument &document, const std::string &fileName)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
    if (!file)
        throw EmfPagesError(ResultCode::FileError, "cannot open " + fileName);
    std::vector<uint8_t> contents;
    uint8_t buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // Checked before the block is added, so contents never grows past the limit.
        if (contents.size() + got > kMaxFileSize)
            throw BadMetafileError("metafile too large: " + fileName);
        contents.insert(contents.end(), buffer, buffer + got);
    }
    // fread returns 0 both at the end of the file and on a failure; only ferror tells a truncated
    // read from a complete one.
    if (std::ferror(file.get()))
        throw EmfPagesError(ResultCode::FileError, "cannot read " + fileName);
    drawMemory(document, contents.data(), contents.size());
}

void MetafilePicture::drawMemory(PdfDocument &document, const uint8_t *data, size_t size)
{
    if (data == nullptr || size == 0)
        throw BadMetafileError("no metafile data");
    // The enhanced format is asked first and wins if both players would accept the data.
    const bool emf = EmfPlayer::recognizes(data, size);
    if (emf || WmfPlayer::recognizes(data, size))
        document.canvas().startPicture(); // a picture fixes the page's drawing surface, even one that draws nothing
    if (emf) {
        EmfPlayer(document, data, size).play();
    } else if (WmfPlayer::recognizes(data, size)) {
        WmfPlayer(document, data, size).play();
    } else {
        throw BadMetafileError("not an enhanced metafile or a placeable Windows metafile");
    }
}

} // namespace emfpages
