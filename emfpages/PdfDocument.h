#pragma once

#include "PageGeometry.h"

#include <hpdf.h>

#include <memory>
#include <string>

namespace emfpages {

class FontLibrary;
class PdfCanvas;
class PdfContext;

// The open PDF document: its pages, the current page's size and drawing surface, and the
// file it is written to. Its objects live in the process's PDF context until it is destroyed.
class PdfDocument final
{
public:
    PdfDocument(PdfContext &context, std::string fileName);
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    void setPage(int sizeCode, int orientation, int width, int height);
    // Hands out the current page's drawing surface; from then on its size is fixed.
    PdfCanvas &canvas();
    FontLibrary &fonts();
    HPDF_Doc handle() const;
    const PageGeometry &pageGeometry() const { return m_geometry; }

    void newPage();
    void save();
    // Raises the error libharu reported since the last check, if any.
    void throwOnPdfError(const char *what);

private:
    void openPage();
    void closePage();

    PdfContext &m_context;
    std::string m_fileName;
    HPDF_Page m_page = nullptr;
    PageGeometry m_geometry;
    std::unique_ptr<PdfCanvas> m_canvas;
};

} // namespace emfpages
