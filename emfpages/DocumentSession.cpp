/*
 * Carries the one process-wide session in which a PDF document is begun, given pages, drawn into
 * and ended. Apart from beginDoc and setParameters, the operations first check that a document is
 * open and answer NoDocument if not. Work that may throw runs through guarded, which turns
 * exceptions into result codes.
 */
#include "DocumentSession.h"

#include "MetafilePicture.h"
#include "Notice.h"
#include "PdfDocument.h"

#include <cstdio>
#include <new>

namespace emfpages {

DocumentSession::DocumentSession() = default;
// Defined here, where PdfDocument is a complete type, as the unique_ptr member needs to delete it.
DocumentSession::~DocumentSession() = default;

DocumentSession &DocumentSession::instance()
{
    static DocumentSession session;
    return session;
}

// No exception may reach a C caller: each one becomes a result code here.
template<typename Action> ResultCode DocumentSession::guarded(Action &&action)
{
    try {
        action();
        return ResultCode::Ok;
    } catch (const EmfPagesError &error) {
        // The library's own errors carry their code; the catch-all comes last so that it takes
        // only what the others leave.
        return error.code();
    } catch (const std::bad_alloc &) {
        return ResultCode::OutOfMemory;
    } catch (...) {
        return ResultCode::Internal;
    }
}

ResultCode DocumentSession::beginDoc(const char *fileName)
{
    return guarded([&] {
        Notice::show("PDF erstellen");
        // An open document is dropped before the name is checked, without save being called here,
        // so a failed beginDoc leaves none open.
        m_document.reset();
        if (fileName == nullptr || *fileName == '\0')
            throw EmfPagesError(ResultCode::FileError, "no file name");
        m_document = std::make_unique<PdfDocument>(m_context, fileName);
    });
}

ResultCode DocumentSession::endDoc()
{
    if (!m_document)
        return ResultCode::NoDocument;
    // The document is gone afterwards whether writing worked or not.
    std::unique_ptr<PdfDocument> document = std::move(m_document);
    return guarded([&] { document->save(); });
}

ResultCode DocumentSession::newPage()
{
    if (!m_document)
        return ResultCode::NoDocument;
    return guarded([&] { m_document->newPage(); });
}

ResultCode DocumentSession::printPageFile(const char *fileName)
{
    if (!m_document)
        return ResultCode::NoDocument;
    if (fileName == nullptr)
        return ResultCode::FileError;
    return guarded([&] { MetafilePicture::drawFile(*m_document, fileName); });
}

ResultCode DocumentSession::printPageMemory(const void *data, int32_t size)
{
    if (!m_document)
        return ResultCode::NoDocument;
    // Negative sizes must stop here, since the cast to size_t below would make them huge.
    if (data == nullptr || size <= 0)
        return ResultCode::BadMetafile;
    return guarded([&] {
        MetafilePicture::drawMemory(*m_document, static_cast<const uint8_t *>(data), static_cast<size_t>(size));
    });
}

ResultCode DocumentSession::setParameters(int32_t int1, int32_t int2, double float1, double float2)
{
    // Needs no open document; the values are kept across documents.
    m_parameters = {int1, int2, float1, float2};
    return ResultCode::Ok;
}

ResultCode DocumentSession::setPage(int sizeCode, int orientation, int32_t width, int32_t height)
{
    if (!m_document)
        return ResultCode::NoDocument;
    return guarded([&] { m_document->setPage(sizeCode, orientation, width, height); });
}

} // namespace emfpages
