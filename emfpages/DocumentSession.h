#pragma once

#include "Errors.h"
#include "PdfContext.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace emfpages {

class PdfDocument;

// The library-wide state behind the C functions: at most one open document and the four
// stored parameters. Every operation reports its outcome; none throws.
class DocumentSession final
{
public:
    static DocumentSession &instance();

    ResultCode beginDoc(const char *fileName);
    ResultCode endDoc();
    ResultCode newPage();
    ResultCode printPageFile(const char *fileName);
    ResultCode printPageMemory(const void *data, int32_t size);
    ResultCode setParameters(int32_t int1, int32_t int2, double float1, double float2);
    ResultCode setPage(int sizeCode, int orientation, int32_t width, int32_t height);

    bool hasDocument() const { return m_document != nullptr; }

    struct Parameters {
        int32_t int1 = 0, int2 = 0;
        double float1 = 1.0, float2 = 1.0;
    };
    const Parameters &parameters() const { return m_parameters; }

private:
    DocumentSession();
    ~DocumentSession();
    template<typename Action> ResultCode guarded(Action &&action);

    PdfContext m_context; // outlives every document written in it
    std::unique_ptr<PdfDocument> m_document;
    Parameters m_parameters;
};

} // namespace emfpages
