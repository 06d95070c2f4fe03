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

std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (char ch : text)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

std::string output(const std::string &command)
{
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    char buffer[65536];
    size_t got;
    while (pipe && (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        text.append(buffer, got);
    return text;
}

struct Raster {
    int width = 0, height = 0;
    std::string rgb;
};

Raster rasterize(const std::string &pdf, int page, int dpi)
{
    Raster raster;
    const std::string ppm = output("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l "
                                   + std::to_string(page) + " " + quoted(pdf) + " 2>/dev/null");
    int maxValue = 0, consumed = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &raster.width, &raster.height, &maxValue, &consumed) == 3)
        raster.rgb = ppm.substr(static_cast<size_t>(consumed) + 1);
    return raster;
}

// 1 - mean absolute channel difference over the peer's page (ours is cut to the same
// top-left area: the peer sizes its page to the picture's frame).
double similarity(const Raster &ours, const Raster &peer)
{
    const int width = std::min(ours.width, peer.width), height = std::min(ours.height, peer.height);
    double difference = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            difference += std::abs(static_cast<unsigned char>(ours.rgb[(size_t(y) * ours.width * 3) + x])
                                   - static_cast<unsigned char>(peer.rgb[(size_t(y) * peer.width * 3) + x]));
    return width * height == 0 ? 0 : 1 - difference / (255.0 * 3 * width * height);
}

double ourRound(const std::string &pdf, const std::vector<std::string> &files)
{
    const auto start = Clock::now();
    BeginDoc(pdf.c_str());
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            NewPage();
        if (PrintPageF(files[i].c_str()) != 0)
            std::fprintf(stdout, "warning: %s was not read completely\n", files[i].c_str());
    }
    EndDoc();
    return std::chrono::duration<double>(Clock::now() - start).count();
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
        const std::string copy = work + "/" + std::filesystem::path(argv[i]).filename().string();
        std::filesystem::copy_file(argv[i], copy, std::filesystem::copy_options::overwrite_existing);
        files.push_back(copy);
    }
    // The notice goes to standard error once per document; keep it out of the figures.
    const int savedError = dup(2);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 2);
    const std::string ours = work + "/ours.pdf";
    int rounds = 0;
    double ourSeconds = 0;
    while (ourSeconds < 3 || rounds < 5)
        ourSeconds += ourRound(ours, files), ++rounds;
    dup2(savedError, 2);
    const double ourRate = rounds * files.size() / ourSeconds;

    std::string peerCommand = "inkscape --export-type=pdf";
    for (const auto &file : files)
        peerCommand += " " + quoted(file);
    peerCommand += " > /dev/null 2>&1";
    const int peerRounds = 3;
    const auto peerStart = Clock::now();
    for (int i = 0; i < peerRounds; ++i)
        if (std::system(peerCommand.c_str()) != 0)
            std::fprintf(stdout, "warning: inkscape reported a failure\n");
    const double peerSeconds = std::chrono::duration<double>(Clock::now() - peerStart).count();
    const double peerRate = peerRounds * files.size() / peerSeconds;

    std::printf("pages: %zu per round\n", files.size());
    std::printf("emfpages: %d rounds in %.3f s = %.1f pages/s\n", rounds, ourSeconds, ourRate);
    std::printf("inkscape: %d rounds in %.3f s = %.2f pages/s (one process per round)\n", peerRounds, peerSeconds,
                peerRate);
    std::printf("ratio emfpages/inkscape: %.1f\n", ourRate / peerRate);

    const int dpi = 72;
    double total = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string peerPdf = std::filesystem::path(files[i]).replace_extension(".pdf").string();
        const double alike = similarity(rasterize(ours, static_cast<int>(i) + 1, dpi), rasterize(peerPdf, 1, dpi));
        std::printf("similarity %-28s %.4f\n", std::filesystem::path(files[i]).filename().c_str(), alike);
        total += alike;
    }
    std::printf("similarity mean (1 - mean absolute difference, %d dpi): %.4f\n", dpi, total / files.size());
    return 0;
}
