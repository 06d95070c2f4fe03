#include "PdfDocument.h"

#include "Errors.h"
#include "FontLibrary.h"
#include "PdfCanvas.h"
#include "PdfContext.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace emfpages {

namespace {

HPDF_Date currentDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    HPDF_Date date {};
    date.year = local.tm_year + 1900;
    date.month = local.tm_mon + 1;
    date.day = local.tm_mday;
    date.hour = local.tm_hour;
    date.minutes = local.tm_min;
    date.seconds = std::min(local.tm_sec, 59);
    const long offsetMinutes = local.tm_gmtoff / 60;
    date.ind = offsetMinutes == 0 ? 'Z' : (offsetMinutes > 0 ? '+' : '-');
    date.off_hour = static_cast<HPDF_INT>(std::labs(offsetMinutes) / 60);
    date.off_minutes = static_cast<HPDF_INT>(std::labs(offsetMinutes) % 60);
    return date;
}

// PDF 1.3 readers handle page sides from 3 to 14400 points.
double pageSide(int points)
{
    return std::clamp(points, 3, 14400);
}

} // namespace

PdfDocument::PdfDocument(PdfContext &context, std::string fileName)
    : m_context(context)
    , m_fileName(std::move(fileName))
{
    // The file exists from the start of the document on, and an unwritable target fails here.
    std::FILE *file = std::fopen(m_fileName.c_str(), "wb");
    if (file == nullptr)
        throw EmfPagesError(ResultCode::FileError, "cannot create " + m_fileName);
    std::fclose(file);

    m_context.beginDocument();
    try {
        HPDF_Doc doc = m_context.handle();
        HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, "Document");
        HPDF_SetInfoAttr(doc, HPDF_INFO_SUBJECT, "PDF");
        HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, "emfpages");
        HPDF_SetInfoDateAttr(doc, HPDF_INFO_CREATION_DATE, currentDate());
        throwOnPdfError("cannot set up PDF document");
        openPage();
    } catch (...) {
        m_context.endDocument(); // the destructor does not run for a half-made document
        throw;
    }
}

PdfDocument::~PdfDocument()
{
    m_canvas.reset();
    m_context.endDocument();
}

FontLibrary &PdfDocument::fonts()
{
    return m_context.fonts();
}

HPDF_Doc PdfDocument::handle() const
{
    return m_context.handle();
}

void PdfDocument::throwOnPdfError(const char *what)
{
    const HPDF_STATUS error = m_context.takeError();
    if (error == HPDF_OK)
        return;
    char detail[32];
    std::snprintf(detail, sizeof detail, " (0x%04X)", static_cast<unsigned>(error));
    throw EmfPagesError(error == HPDF_FAILD_TO_ALLOC_MEM ? ResultCode::OutOfMemory : ResultCode::PdfError,
                        std::string(what) + detail);
}

void PdfDocument::openPage()
{
    m_page = HPDF_AddPage(m_context.handle());
    throwOnPdfError("cannot add page");
    m_geometry = PageGeometry::a4Portrait();
    m_canvas.reset();
}

void PdfDocument::setPage(int sizeCode, int orientation, int width, int height)
{
    m_geometry.applySizeCode(sizeCode, width, height);
    m_geometry.applyOrientation(orientation);
}

PdfCanvas &PdfDocument::canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<PdfCanvas>(m_page, pageSide(m_geometry.width), pageSide(m_geometry.height));
    return *m_canvas;
}

void PdfDocument::closePage()
{
    const double width = pageSide(m_geometry.width);
    const double height = pageSide(m_geometry.height);
    HPDF_Page_SetWidth(m_page, static_cast<HPDF_REAL>(width));
    HPDF_Page_SetHeight(m_page, static_cast<HPDF_REAL>(height));
    if (m_canvas) {
        m_canvas->finish();
        // A page resized after drawing keeps its drawing at the top-left corner.
        const double surfaceTop = m_canvas->surfaceHeight();
        HPDF_Page_SetBoxValue(m_page, "MediaBox", 1, static_cast<HPDF_REAL>(surfaceTop - height));
        HPDF_Page_SetBoxValue(m_page, "MediaBox", 3, static_cast<HPDF_REAL>(surfaceTop));
        m_canvas.reset();
    }
    throwOnPdfError("cannot close page");
}

void PdfDocument::newPage()
{
    closePage();
    openPage();
}

void PdfDocument::save()
{
    closePage();
    m_page = nullptr;
    m_context.fonts().embedFonts();
    if (HPDF_SaveToFile(m_context.handle(), m_fileName.c_str()) != HPDF_OK) {
        m_context.takeError();
        throw EmfPagesError(ResultCode::FileError, "cannot write " + m_fileName);
    }
}

} // namespace emfpages
