// Pages per second of libemfpages against `inkscape --export-type=pdf` on the same EMF pages,
// measured in one run, and how alike the two renderings are at the same resolution.
#include "emfpages.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Makes one shell word of any file name: inside single quotes only the quote itself is special, so
// each one closes the quotes, adds an escaped quote and opens them again. The name it's becomes
// 'it'\''s'.
std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (char ch : text)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

// Returns what the command writes to standard output. Its exit status is not passed on: a command
// that cannot be started or prints nothing gives an empty text, which rasterize turns into an
// empty raster.
std::string output(const std::string &command)
{
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    char buffer[65536];
    size_t got;
    // Appending by length keeps zero bytes, which are ordinary values in the pixel data read here.
    while (pipe && (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        text.append(buffer, got);
    return text;
}

// Three bytes per pixel, row after row from the top; rgb stays empty when the page could not be
// rendered.
struct Raster {
    int width = 0, height = 0;
    std::string rgb;
};

// Pages count from 1. Given no output name, pdftoppm writes the picture to standard output, and
// the equal first and last page limit it to one.
Raster rasterize(const std::string &pdf, int page, int dpi)
{
    Raster raster;
    const std::string ppm = output("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l "
                                   + std::to_string(page) + " " + quoted(pdf) + " 2>/dev/null");
    int maxValue = 0, consumed = 0;
    // %n stores the length of the header but is not counted in the result, hence 3. One whitespace
    // byte separates header and pixels: for "P6", "595 842" and "255" on three lines consumed is
    // 14, and the pixels start at 15.
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &raster.width, &raster.height, &maxValue, &consumed) == 3)
        raster.rgb = ppm.substr(static_cast<size_t>(consumed) + 1);
    return raster;
}

// Both figures lie between 0 and 1 and stay 0 if there is nothing to judge, such as a raster
// without pixels. Two blank pages get a mean of 1 but an ink figure of 0.
struct Agreement {
    double meanAgreement = 0; // 1 - mean absolute channel difference over the page
    double inkAgreement = 0; // of the pixels either side draws on, those within 48 levels
};

// Ours is cut to the peer's page: the peer sizes its page to the picture's frame, ours puts
// the picture at the top-left corner of an A4 page.
Agreement compare(const Raster &ours, const Raster &peer)
{
    const int width = std::min(ours.width, peer.width), height = std::min(ours.height, peer.height);
    double difference = 0;
    long ink = 0, inkAlike = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each side is addressed with its own width, because the rows of the wider picture go
            // on beyond the compared area.
            const auto *a = reinterpret_cast<const unsigned char *>(ours.rgb.data()) + (size_t(y) * ours.width + x) * 3;
            const auto *b = reinterpret_cast<const unsigned char *>(peer.rgb.data()) + (size_t(y) * peer.width + x) * 3;
            // A pixel is judged by its worst channel. White (255) against grey 200 counts as
            // drawn, since 200 < 240, but not as alike, since 55 > 48; it adds 3 x 55 = 165 to the
            // difference.
            int largest = 0;
            bool drawn = false;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(a[c] - b[c]);
                difference += d;
                largest = std::max(largest, d);
                drawn = drawn || a[c] < 240 || b[c] < 240;
            }
            ink += drawn;
            inkAlike += drawn && largest <= 48;
        }
    }
    Agreement agreement;
    if (width * height > 0)
        agreement.meanAgreement = 1 - difference / (255.0 * 3 * width * height);
    if (ink > 0)
        agreement.inkAgreement = double(inkAlike) / ink;
    return agreement;
}

// The time covers the whole document from BeginDoc to EndDoc. File i ends up on page i + 1, which
// reportSimilarity relies on.
double ourRound(const std::string &pdf, const std::vector<std::string> &files)
{
    const auto start = Clock::now();
    BeginDoc(pdf.c_str());
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            NewPage();
        // The warning goes to standard output because measureOurs has turned standard error away
        // during the rounds.
        if (PrintPageF(files[i].c_str()) != 0)
            std::fprintf(stdout, "warning: %s was not read completely\n", files[i].c_str());
    }
    EndDoc();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Rate {
    int rounds = 0;
    double seconds = 0;
    double pagesPerSecond = 0;
};

Rate measureOurs(const std::string &work, const std::vector<std::string> &files)
{
    // The notice goes to standard error once per document; keep it out of the figures.
    std::fflush(stderr);
    // Redirecting the descriptor itself also catches output that bypasses the stderr stream. The
    // saved copy is needed to bring the real standard error back afterwards.
    const int savedError = dup(2);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 2);
    Rate rate;
    // Runs until both limits are met: rounds of 0.5 s give 6 of them, rounds of 2 s still give 5.
    // Each round overwrites ours.pdf, and the last one stays for the comparison.
    while (rate.seconds < 3 || rate.rounds < 5)
        rate.seconds += ourRound(work + "/ours.pdf", files), ++rate.rounds;
    dup2(savedError, 2);
    close(savedError);
    close(devNull);
    rate.pagesPerSecond = rate.rounds * files.size() / rate.seconds;
    return rate;
}

// Inkscape converts all pages in one process per round, its fastest batch form.
Rate measurePeer(const std::vector<std::string> &files)
{
    // No output name is given, so each PDF lands beside its EMF file, where reportSimilarity looks
    // for it.
    std::string command = "inkscape --export-type=pdf";
    for (const auto &file : files)
        command.append(1, ' ').append(quoted(file));
    command += " > /dev/null 2>&1";
    Rate rate;
    rate.rounds = 3;
    const auto start = Clock::now();
    // A failed round is only reported; its time still counts in the rate.
    for (int i = 0; i < rate.rounds; ++i)
        if (std::system(command.c_str()) != 0)
            std::printf("warning: inkscape reported a failure\n");
    rate.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    rate.pagesPerSecond = rate.rounds * files.size() / rate.seconds;
    return rate;
}

// Runs after both measurements, since it reads the PDFs they leave in the work folder.
void reportSimilarity(const std::string &work, const std::vector<std::string> &files)
{
    const int dpi = 72;
    Agreement total;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string peerPdf = std::filesystem::path(files[i]).replace_extension(".pdf").string();
        // Our pages are all in one document, while the peer has a document per file, so its page
        // is always 1.
        const Agreement alike
            = compare(rasterize(work + "/ours.pdf", static_cast<int>(i) + 1, dpi), rasterize(peerPdf, 1, dpi));
        std::printf("similarity %-26s mean %.4f  ink %.4f\n", std::filesystem::path(files[i]).filename().c_str(),
                    alike.meanAgreement, alike.inkAgreement);
        // Adding each page's share gives the plain mean: with 4 files, a page at 0.9 adds 0.225.
        total.meanAgreement += alike.meanAgreement / files.size();
        total.inkAgreement += alike.inkAgreement / files.size();
    }
    std::printf("similarity at %d dpi: mean agreement %.4f, ink agreement %.4f\n", dpi, total.meanAgreement,
                total.inkAgreement);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WORK_FOLDER FILE.emf...\n", argv[0]);
        return 2;
    }
    const std::string work = argv[1];
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        // Working on copies keeps the peer's PDFs out of the source folders. The copies go by file
        // name alone, so the inputs need different names, and the work folder must exist already,
        // as copy_file creates none.
        const std::string copy = work + "/" + std::filesystem::path(argv[i]).filename().string();
        std::filesystem::copy_file(argv[i], copy, std::filesystem::copy_options::overwrite_existing);
        files.push_back(copy);
    }
    const Rate ours = measureOurs(work, files);
    const Rate peer = measurePeer(files);
    std::printf("pages: %zu per round\n", files.size());
    std::printf("emfpages: %d rounds in %.3f s = %.1f pages/s\n", ours.rounds, ours.seconds, ours.pagesPerSecond);
    std::printf("inkscape: %d rounds in %.3f s = %.2f pages/s (one process per round)\n", peer.rounds, peer.seconds,
                peer.pagesPerSecond);
    std::printf("ratio emfpages/inkscape: %.1f\n", ours.pagesPerSecond / peer.pagesPerSecond);
    reportSimilarity(work, files);
    return 0;
}
