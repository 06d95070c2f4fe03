// Truncated, corrupted and hostile metafiles: each call returns, the process lives on and
// the document stays writable.
#include "Fixtures.h"
#include "PdfProbe.h"
#include "TempFolder.h"
#include "TestHarness.h"

#include "emfpages.h"

#include <uemf.h>

#include <cstring>

namespace {

// The tests below look up the first rectangle, text and bitmap record of this picture by type, so
// it must keep at least one of each.
std::vector<uint8_t> richPicture()
{
    EmfBuilder emf(100, 100);
    emf.select(emf.solidBrush(0xCC0000)).select(emf.pen(U_PS_DASH, 0, 0x000000));
    emf.rectangle(100, 100, 400, 300).ellipse(200, 200, 600, 500);
    emf.add(U_EMRINTERSECTCLIPRECT_set(U_RECTL {0, 0, 800, 800}));
    emf.select(emf.font("Arial", -40)).text(100, 600, "Müller €", {30, 30, 30, 30, 30, 30, 30, 30});
    emf.quadrantBitmap(500, 100, 200, 200, 8);
    emf.select(emf.hatchBrush(0x0000CC, U_HS_DIAGCROSS)).rectangle(600, 600, 900, 900);
    return emf.finish();
}

// A linear congruential step modulo 2^32. The low bits of such a state repeat after short cycles,
// so eight are shifted out and the result stays below 2^24.
uint32_t nextRandom(uint32_t &state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// An offset whose four bytes do not fit leaves the data unchanged. Since recordOffset returns the
// data's size for a missing record, patching such a record does nothing.
void writeUint32(std::vector<uint8_t> &data, size_t offset, uint32_t value)
{
    if (offset + 4 <= data.size())
        std::memcpy(data.data() + offset, &value, 4);
}

// Offset of the first record of a type in an enhanced metafile.
size_t recordOffset(const std::vector<uint8_t> &data, uint32_t type)
{
    size_t offset = 0;
    while (offset + 8 <= data.size()) {
        uint32_t recordType, size;
        std::memcpy(&recordType, data.data() + offset, 4);
        std::memcpy(&size, data.data() + offset + 4, 4);
        if (recordType == type)
            return offset;
        // Type and size alone take 8 bytes; a size of 0 would keep the loop on the same record
        // forever.
        if (size < 8)
            break;
        offset += size;
    }
    return data.size();
}

int printBlock(const std::vector<uint8_t> &data, size_t length)
{
    return PrintPageM(data.data(), static_cast<int32_t>(length));
}

} // namespace

TEST_CASE(everyTruncationFails)
{
    TempFolder folder;
    const std::string pdf = folder.file("truncated.pdf");
    const std::vector<std::vector<uint8_t>> pictures {richPicture(),
                                                      fixtures::readFile(fixtures::dataFile("report-libreoffice.wmf"))};
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    for (const auto &picture : pictures) {
        // Pictures above 8000 bytes are cut at lengths 1, 14, 27 and so on, which keeps the number
        // of calls down; smaller ones are cut at every length from 1.
        const size_t step = picture.size() > 8000 ? 13 : 1;
        int accepted = 0;
        for (size_t length = 1; length < picture.size(); length += step) {
            if (printBlock(picture, length) == 0)
                ++accepted;
            if (length % 500 == 0)
                CHECK_EQ(NewPage(), 0);
        }
        CHECK_EQ(accepted, 0);
        // The same picture uncut must print, which ties the refusals above to the missing bytes.
        CHECK_EQ(printBlock(picture, picture.size()), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    CHECK(!PdfProbe(pdf).pageSizes().empty());
}

TEST_CASE(corruptedBytesNeverCrash)
{
    TempFolder folder;
    const std::string pdf = folder.file("corrupted.pdf");
    const std::vector<std::vector<uint8_t>> pictures {richPicture(),
                                                      fixtures::readFile(fixtures::dataFile("report-libreoffice.emf")),
                                                      fixtures::readFile(fixtures::dataFile("report-libreoffice.wmf"))};
    // A fixed start value makes every run damage the same bytes, so a failure can be repeated.
    uint32_t state = 20261215;
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    for (int round = 0; round < 1500; ++round) {
        std::vector<uint8_t> picture = pictures[round % pictures.size()];
        const int flips = 1 + static_cast<int>(nextRandom(state) % 8);
        for (int i = 0; i < flips; ++i)
            picture[nextRandom(state) % picture.size()] = static_cast<uint8_t>(nextRandom(state));
        // The result is ignored on purpose: a changed colour may still print while a changed
        // record size may not, and both outcomes are fine here.
        printBlock(picture, picture.size());
        // True at rounds 99, 199, up to 1499, which is 15 new pages; with the one BeginDoc opens
        // that makes the 16 checked at the end.
        if (round % 100 == 99)
            CHECK_EQ(NewPage(), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    CHECK_EQ(PdfProbe(pdf).pageSizes().size(), 16u);
}

TEST_CASE(oddBitmapRectanglesAreDrawnOrSkipped)
{
    // Found by fuzzing: an empty source rectangle and one whose rows overflow 32 bits.
    struct Row {
        const char *name;
        size_t fieldOffset;
        uint32_t value;
    };
    // Offsets count bytes from the start of the record: 36 is the source's top row, 40 and 44 its
    // width and height, 72 the destination width, where 0xFFFFFE00 reads as -512.
    const Row rows[] = {
        {"empty source width", 40, 0},
        {"source row at the lowest integer", 36, 0x80000000},
        {"source height at the lowest integer", 44, 0x80000000},
        {"negative destination width", 72, 0xFFFFFE00},
    };
    const std::vector<uint8_t> original = richPicture();
    TempFolder folder;
    const std::string pdf = folder.file("bitmaps.pdf");
    CHECK_EQ(BeginDoc(pdf.c_str()), 0);
    for (const Row &row : rows) {
        std::vector<uint8_t> picture = original;
        writeUint32(picture, recordOffset(picture, U_EMR_STRETCHDIBITS) + row.fieldOffset, row.value);
        CHECK_EQ_ROW(row.name, printBlock(picture, picture.size()), 0);
    }
    CHECK_EQ(EndDoc(), 0);
    CHECK_EQ(PdfProbe(pdf).pageSizes().size(), 1u);
}

TEST_CASE(hostileFieldsAreRefused)
{
    struct Row {
        const char *name;
        uint32_t recordType;
        size_t fieldOffset;
        uint32_t value;
    };
    // Offset 4 is the record's own size; a rectangle record normally has 24 bytes, 8 plus four
    // coordinates. The character count 0x40000000 is chosen for its products: at four bytes per
    // advance it comes to 2^32, which wraps to 0 in 32 bits.
    const Row rows[] = {
        {"header record size zero", U_EMR_HEADER, 4, 0},
        {"header record larger than the block", U_EMR_HEADER, 4, 0x7FFFFFF0},
        {"rectangle record size not a multiple of four", U_EMR_RECTANGLE, 4, 23},
        {"text with a huge character count", U_EMR_EXTTEXTOUTW, 44, 0x40000000},
        {"text string outside the record", U_EMR_EXTTEXTOUTW, 48, 0xFFFFFF00},
        {"bitmap bits outside the record", U_EMR_STRETCHDIBITS, 56, 0x7FFFFFFF},
        {"bitmap info size beyond the record", U_EMR_STRETCHDIBITS, 52, 0x10000000},
    };
    const std::vector<uint8_t> original = richPicture();
    TempFolder folder;
    CHECK_EQ(BeginDoc(folder.file("hostile.pdf").c_str()), 0);
    for (const Row &row : rows) {
        std::vector<uint8_t> picture = original;
        const size_t at = recordOffset(picture, row.recordType);
        // Without this check a missing record would leave the picture intact, and the row would
        // fail for a misleading reason.
        CHECK_EQ_ROW(row.name, at < picture.size(), true);
        writeUint32(picture, at + row.fieldOffset, row.value);
        CHECK_EQ_ROW(row.name, printBlock(picture, picture.size()) != 0, true);
    }
    // A bitmap claiming a vast size in a small record is skipped, not allocated.
    std::vector<uint8_t> picture = original;
    const size_t bitmap = recordOffset(picture, U_EMR_STRETCHDIBITS);
    uint32_t offBmi;
    std::memcpy(&offBmi, picture.data() + bitmap + 48, 4);
    // The bitmap header opens with its own four-byte size, so the width lies 4 bytes in; offBmi
    // counts from the start of the record.
    writeUint32(picture, bitmap + offBmi + 4, 0x7FFFFFFF);
    printBlock(picture, picture.size());
    // The untouched picture must still print after all the refusals, so none of them may leave the
    // open document unusable.
    CHECK_EQ(printBlock(original, original.size()), 0);
    CHECK_EQ(EndDoc(), 0);
}
