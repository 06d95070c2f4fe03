// Writes the libUEMF-made test pictures into a folder, as seeds for the fuzzer.
#include "EmfBuilder.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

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
        emf.add(U_EMRSAVEDC_set());
        emf.add(U_EMRINTERSECTCLIPRECT_set(U_RECTL{0, 0, 800, 800}));
        emf.add(U_EMRSETWORLDTRANSFORM_set(xform_set(0.5f, 0.2f, -0.2f, 0.5f, 100, 50)));
        emf.select(emf.font("Arial", -40, 700, true, 450)).text(100, 600, "Müller €", {30, 30, 30, 30, 30, 30, 30, 30});
        emf.add(U_EMRRESTOREDC_set(-1));
        emf.select(emf.hatchBrush(0x0000CC, U_HS_DIAGCROSS)).rectangle(600, 600, 900, 900);
        write(folder, "shapes-text.emf", emf.finish());
    }
    for (int bits : {1, 4, 8, 24, 32}) {
        EmfBuilder emf(50, 50);
        emf.quadrantBitmap(10, 10, 300, 300, bits);
        write(folder, "bitmap" + std::to_string(bits) + ".emf", emf.finish());
    }
    return 0;
}
