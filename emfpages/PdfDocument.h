#pragma once

#include "PageGeometry.h"

#include <hpdf.h>

#include <memory>
#include <string>

namespace emfpages {

class FontLibrary;
class PdfCanvas;

// The open PDF document: its pages, the current page's size and drawing surface, and the
// file it is written to.
class PdfDocument final
{
public:
    explicit PdfDocument(std::string fileName);
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    void setPage(int sizeCode, int orientation, int width, int height);
    // Hands out the current page's drawing surface; from then on its size is fixed.
    PdfCanvas &canvas();
    FontLibrary &fonts() { return *m_fonts; }
    HPDF_Doc handle() const { return m_doc; }
    const PageGeometry &pageGeometry() const { return m_geometry; }

    void newPage();
    void save();
    // Raises the error libharu reported since the last check, if any.
    void throwOnPdfError(const char *what);

private:
    void openPage();
    void closePage();
    static void onPdfError(HPDF_STATUS errorNumber, HPDF_STATUS detail, void *self);

    std::string m_fileName;
    HPDF_Doc m_doc = nullptr;
    HPDF_Page m_page = nullptr;
    PageGeometry m_geometry;
    std::unique_ptr<PdfCanvas> m_canvas;
    std::unique_ptr<FontLibrary> m_fonts;
    HPDF_STATUS m_pdfError = HPDF_OK;
};

} // namespace emfpages
