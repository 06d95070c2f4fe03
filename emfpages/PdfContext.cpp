#include "PdfContext.h"

#include "Errors.h"
#include "FontLibrary.h"

namespace emfpages {

PdfContext::PdfContext() = default;

PdfContext::~PdfContext()
{
    m_fonts.reset();
    if (m_doc != nullptr)
        HPDF_Free(m_doc);
}

void PdfContext::onPdfError(HPDF_STATUS errorNumber, HPDF_STATUS, void *self)
{
    auto *context = static_cast<PdfContext *>(self);
    if (context->m_pdfError == HPDF_OK)
        context->m_pdfError = errorNumber;
}

HPDF_STATUS PdfContext::takeError()
{
    const HPDF_STATUS error = m_pdfError;
    m_pdfError = HPDF_OK;
    if (error != HPDF_OK && m_doc != nullptr)
        HPDF_ResetError(m_doc);
    return error;
}

void PdfContext::beginDocument()
{
    m_pdfError = HPDF_OK;
    if (m_doc == nullptr) {
        // A context that could not be made is tried again with the next document.
        m_doc = HPDF_New(&PdfContext::onPdfError, this);
        if (m_doc == nullptr)
            throw EmfPagesError(ResultCode::OutOfMemory, "cannot create PDF document");
        m_fonts = std::make_unique<FontLibrary>(m_doc, [this] { forgetError(); });
    }
    m_fonts->forgetDocument();
    if (HPDF_NewDoc(m_doc) != HPDF_OK) {
        m_pdfError = HPDF_OK;
        throw EmfPagesError(ResultCode::OutOfMemory, "cannot create PDF document");
    }
}

void PdfContext::endDocument()
{
    if (m_doc == nullptr)
        return;
    m_fonts->forgetDocument();
    HPDF_FreeDoc(m_doc);
    m_pdfError = HPDF_OK;
}

} // namespace emfpages
