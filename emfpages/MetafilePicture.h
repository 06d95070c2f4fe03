#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace emfpages {

class PdfDocument;

// One picture handed over for the current page: recognised by its first bytes and played.
class MetafilePicture final
{
public:
    static void drawFile(PdfDocument &document, const std::string &fileName);
    static void drawMemory(PdfDocument &document, const uint8_t *data, size_t size);

    // Larger files are refused rather than read into memory.
    static constexpr size_t kMaxFileSize = size_t(1) << 30;
};

} // namespace emfpages
