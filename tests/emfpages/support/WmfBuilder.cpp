/*
 * Builds a Windows metafile record by record through libUEMF and returns it as bytes. The
 * constructor reserves a temporary file, opens the metafile on it and writes header and mapping
 * records; after that the drawing calls go through add(), and finish() closes the file and reads
 * it back. Brushes and fonts get handles from the builder's own table, so a handle must be created
 * before it is selected and only means something in the same builder. finish() comes last and
 * once, since it gives up the track that add() writes to.
 */
#include "WmfBuilder.h"

#include "EmfBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace {

U_COLORREF colour(uint32_t rgb)
{
    return colorref3_set((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// WMF coordinates are 16-bit, so values must lie between -32768 and 32767.
U_POINT16 point(int x, int y)
{
    return U_POINT16 {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

} // namespace

WmfBuilder::WmfBuilder(int widthMm, int heightMm)
{
    char pattern[] = "/tmp/wmfbuilder-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        throw std::runtime_error("no temporary file");
    // mkstemp is needed just to claim a unique name; libUEMF opens the file again by its path.
    close(fd);
    m_path = pattern;
    if (wmf_start(m_path.c_str(), 4096, 4096, &m_track) != 0 || wmf_htable_create(64, 64, &m_handles) != 0)
        throw std::runtime_error("libUEMF could not start a metafile");
    // The header takes the size in inches at 254 units each: 210 mm is about 8.27 inches, or 2100
    // units.
    U_PAIRF *size = U_PAIRF_set(static_cast<float>(widthMm / 25.4), static_cast<float>(heightMm / 25.4));
    char *header = U_WMRHEADER_set(size, 254);
    std::free(size);
    if (wmf_header_append(reinterpret_cast<U_METARECORD *>(header), m_track, 1) != 0)
        throw std::runtime_error("libUEMF could not write the header");
    // These come before any drawing because they map coordinates to the page. The window extent
    // repeats the header's size in tenths of a millimetre, so 210 mm again gives 2100.
    add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    add(U_WMRSETWINDOWORG_set(point(0, 0)));
    add(U_WMRSETWINDOWEXT_set(point(widthMm * 10, heightMm * 10)));
}

WmfBuilder::~WmfBuilder()
{
    // finish() has already freed the track and left the pointer null, so this frees it only when
    // the picture was not finished.
    if (m_track != nullptr)
        wmf_free(&m_track);
    if (m_handles != nullptr)
        wmf_htable_free(&m_handles);
    if (!m_path.empty())
        std::remove(m_path.c_str());
}

WmfBuilder &WmfBuilder::add(char *record)
{
    // The last argument tells libUEMF to free the record after appending it, so callers must not
    // use or free it again. A null record, from a maker that failed, ends in the exception.
    if (record == nullptr || wmf_append(reinterpret_cast<U_METARECORD *>(record), m_track, 1) != 0)
        throw std::runtime_error("libUEMF could not append a record");
    return *this;
}

uint32_t WmfBuilder::solidBrush(uint32_t rgb)
{
    uint32_t handle = 0;
    // The maker stores the new table index in handle while building the record.
    add(wcreatebrushindirect_set(&handle, m_handles, U_WLOGBRUSH_set(U_BS_SOLID, colour(rgb), 0)));
    return handle;
}

uint32_t WmfBuilder::font(const std::string &face, int height)
{
    U_FONT *font = U_FONT_set(static_cast<int16_t>(height), 0, 0, 0, 400, 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
                              U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE,
                              const_cast<char *>(face.c_str()));
    uint32_t handle = 0;
    add(wcreatefontindirect_set(&handle, m_handles, font));
    // The font description is needed only to build the record, which add() has written by now.
    std::free(font);
    return handle;
}

WmfBuilder &WmfBuilder::select(uint32_t handle)
{
    return add(wselectobject_set(handle, m_handles));
}

WmfBuilder &WmfBuilder::rectangle(int left, int top, int right, int bottom)
{
    return add(U_WMRRECTANGLE_set(U_RECT16_set(point(left, top), point(right, bottom))));
}

WmfBuilder &WmfBuilder::text(int x, int y, const std::string &windows1252, const std::vector<int16_t> &advances)
{
    // The record wants one advance per character, here one per byte. A short list is filled with
    // its last value and a long one is cut: {50, 60} for four characters becomes 50, 60, 60, 60.
    std::vector<int16_t> dx = advances;
    if (!dx.empty())
        dx.resize(windows1252.size(), dx.back());
    return add(U_WMREXTTEXTOUT_set(point(x, y), static_cast<int16_t>(windows1252.size()), 0, windows1252.c_str(),
                                   dx.empty() ? nullptr : dx.data(), U_RECT16 {0, 0, 0, 0}));
}

WmfBuilder &WmfBuilder::quadrantBitmap(int x, int y, int width, int height, bool stretchBlt)
{
    // Eight pixels of 3 bytes make 24, already a multiple of four, so the rows need no padding.
    const int size = 8, stride = 24;
    const uint32_t colours[4] = {EmfBuilder::Red, EmfBuilder::Blue, EmfBuilder::Green, EmfBuilder::Yellow};
    std::vector<char> bits(static_cast<size_t>(stride) * size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            // The first stored row is the lowest in the picture: row 0 gives top 7, so column 5
            // picks index 2 + 1 = 3, yellow.
            const int top = size - 1 - row; // bottom-up
            const uint32_t c = colours[(top < size / 2 ? 0 : 2) + (column < size / 2 ? 0 : 1)];
            char *pixel = bits.data() + row * stride + column * 3;
            // Pixels are stored blue, green, red.
            pixel[0] = static_cast<char>(c & 0xFF), pixel[1] = static_cast<char>((c >> 8) & 0xFF);
            pixel[2] = static_cast<char>((c >> 16) & 0xFF);
        }
    U_BITMAPINFOHEADER header
        = bitmapinfoheader_set(size, size, 1, 24, U_BI_RGB, static_cast<uint32_t>(bits.size()), 3780, 3780, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    if (stretchBlt)
        add(U_WMRDIBSTRETCHBLT_set(point(x, y), point(width, height), point(0, 0), point(size, size), U_SRCCOPY, info,
                                   static_cast<uint32_t>(bits.size()), bits.data()));
    else
        add(U_WMRSTRETCHDIB_set(point(x, y), point(width, height), point(0, 0), point(size, size), U_DIB_RGB_COLORS,
                                U_SRCCOPY, info, static_cast<uint32_t>(bits.size()), bits.data()));
    std::free(info);
    return *this;
}

std::vector<uint8_t> WmfBuilder::finish()
{
    // The end record must be in before wmf_finish, which writes out the file that is then read
    // back.
    add(U_WMREOF_set());
    if (wmf_finish(m_track) != 0)
        throw std::runtime_error("libUEMF could not finish the metafile");
    wmf_free(&m_track);
    std::ifstream file(m_path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
