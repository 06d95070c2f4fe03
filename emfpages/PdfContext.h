#pragma once

#include <hpdf.h>

#include <memory>

namespace emfpages {

class FontLibrary;

// The libharu context every document of the process is written in. libharu keeps loaded
// resources (parsed TrueType files, encoders) in the context from one document to the next,
// so each font file is read and parsed once per process instead of once per document.
class PdfContext final
{
public:
    PdfContext();
    ~PdfContext();
    PdfContext(const PdfContext &) = delete;
    PdfContext &operator=(const PdfContext &) = delete;

    // Starts an empty document in the context; a document still open in it is dropped.
    void beginDocument();
    // Frees the document's objects; the loaded fonts stay.
    void endDocument();

    HPDF_Doc handle() const { return m_doc; }
    FontLibrary &fonts() { return *m_fonts; }

    // The first error libharu reported since the last call, cleared; HPDF_OK for none.
    HPDF_STATUS takeError();
    void forgetError() { m_pdfError = HPDF_OK; }

private:
    static void onPdfError(HPDF_STATUS errorNumber, HPDF_STATUS detail, void *self);

    HPDF_Doc m_doc = nullptr;
    std::unique_ptr<FontLibrary> m_fonts;
    HPDF_STATUS m_pdfError = HPDF_OK;
};

} // namespace emfpages
