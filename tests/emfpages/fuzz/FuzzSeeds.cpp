// Writes the libUEMF-made test pictures into a folder, as seeds for the fuzzer: ordinary ones
// of both formats and the small ones among the hostile pictures.
#include "EmfBuilder.h"
#include "HostilePictures.h"
#include "WmfBuilder.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// The folder must already exist, as opening a stream creates the file but no directories.
void write(const std::string &folder, const std::string &name, const std::vector<uint8_t> &data)
{
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    {
        EmfBuilder emf(100, 100);
        emf.select(emf.solidBrush(0xCC0000)).select(emf.pen(U_PS_DASHDOT, 0, 0x000000));
        emf.rectangle(100, 100, 400, 300).ellipse(200, 200, 600, 500);
        // The saved state keeps the clip, transform and font below away from the hatched
        // rectangle, which is drawn after the restore; -1 takes back the latest save.
        emf.add(U_EMRSAVEDC_set());
        emf.add(U_EMRINTERSECTCLIPRECT_set(U_RECTL {0, 0, 800, 800}));
        // Points map to x' = 0.5x - 0.2y + 100 and y' = 0.2x + 0.5y + 50, so the text's reference
        // point (100, 600) lands on (30, 370).
        emf.add(U_EMRSETWORLDTRANSFORM_set(xform_set(0.5f, 0.2f, -0.2f, 0.5f, 100, 50)));
        emf.select(emf.font("Arial", -40, 700, true, 450)).text(100, 600, "Müller €", {30, 30, 30, 30, 30, 30, 30, 30});
        emf.add(U_EMRRESTOREDC_set(-1));
        emf.select(emf.hatchBrush(0x0000CC, U_HS_DIAGCROSS)).rectangle(600, 600, 900, 900);
        write(folder, "shapes-text.emf", emf.finish());
    }
    {
        EmfBuilder emf(60, 60);
        emf.runLengthQuadrantBitmap(10, 10, 200, 200).halfTransparentBitmap(200, 10, 200, 200);
        emf.quadrantBitmapBlueTransparent(10, 300, 200, 200).polyText(300, 300, "Łódź €");
        // Two opposite corners define the gradient rectangle, red at the top and blue at the
        // bottom. Channels have 16 bits, so full strength is 0xFF00; the index pair below names
        // the two corners.
        U_TRIVERTEX corners[2] = {{0, 0, 0xFF00, 0, 0, 0}, {500, 100, 0, 0, 0xFF00, 0}};
        const uint32_t rectangle[2] = {0, 1};
        emf.add(U_EMRGRADIENTFILL_set(U_RECTL {0, 0, 500, 100}, 2, 1, U_GRADIENT_FILL_RECT_V, corners, rectangle));
        write(folder, "bitmaps-text-gradient.emf", emf.finish());
    }
    // One seed for each depth, covering both palette pixels (1, 4 and 8 bits) and direct colours
    // (24 and 32).
    for (int bits : {1, 4, 8, 24, 32}) {
        EmfBuilder emf(50, 50);
        emf.quadrantBitmap(10, 10, 300, 300, bits);
        write(folder, "bitmap" + std::to_string(bits) + ".emf", emf.finish());
    }
    {
        WmfBuilder wmf(100, 100);
        wmf.select(wmf.solidBrush(0xCC0000)).rectangle(100, 100, 400, 300);
        // Windows metafile text is single bytes in the font's character set; in Windows-1252, 0xFC
        // is ü and 0x80 is €.
        wmf.select(wmf.font("Times New Roman", 40)).text(100, 500, "M\xFCller \x80");
        wmf.quadrantBitmap(500, 100, 200, 200, false).quadrantBitmap(500, 400, 200, 200, true);
        write(folder, "shapes-text-bitmaps.wmf", wmf.finish());
    }
    write(folder, "hatched-giant-ellipse.emf", hostile::hatchedGiantEllipse());
    // 60000 × 60000 is 3.6 billion pixels, more than a signed 32-bit integer can count.
    write(folder, "claimed-60000-rgb.emf", hostile::claimingBitmap(60000, 60000, U_BI_RGB));
    write(folder, "claimed-60000-png.emf", hostile::claimingBitmap(60000, 60000, U_BI_PNG));
    write(folder, "png.emf", hostile::pngBitmap(false));
    write(folder, "nested-saves.emf", hostile::nestedSaves(5000));
    // 3e38 still fits a float, whose limit is about 3.4e38, but the product of two such scales
    // does not.
    write(folder, "overflowing-transform.emf",
          hostile::transformedRectangle(xform_set(3e38f, 0, 0, 3e38f, 0, 0), xform_set(3e38f, 0, 0, 3e38f, 0, 0)));
    write(folder, "page-wide-gradients.emf", hostile::pageWideGradients(2000));
    write(folder, "winding-arcs.emf", hostile::windingArcs(100));
    return 0;
}
