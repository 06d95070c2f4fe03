#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// How the fuzzer feeds its inputs to the library, shared with the tests that replay them.
namespace fuzzinput {

inline bool startsLikeMetafile(const uint8_t *data, size_t size)
{
    static const uint8_t emf[] = {1, 0, 0, 0};
    static const uint8_t placeable[] = {0xD7, 0xCD, 0xC6, 0x9A};
    return size >= 4 && (std::memcmp(data, emf, 4) == 0 || std::memcmp(data, placeable, 4) == 0);
}

// An input that starts like neither format becomes the records of a placeable Windows
// metafile (2000 × 2000 units at 1440 per inch), so that mutations reach that format's
// records as readily as the enhanced ones.
inline std::vector<uint8_t> playable(const uint8_t *data, size_t size)
{
    if (startsLikeMetafile(data, size))
        return std::vector<uint8_t>(data, data + size);
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t word) {
        out.push_back(static_cast<uint8_t>(word)), out.push_back(static_cast<uint8_t>(word >> 8));
    };
    const uint16_t placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 2000, 2000, 1440, 0, 0};
    uint16_t checksum = 0;
    for (uint16_t word : placeable)
        put(word), checksum ^= word;
    put(checksum);
    const size_t words = (18 + size + 1) / 2;
    const uint16_t header[9] = {1,
                                9,
                                0x0300,
                                static_cast<uint16_t>(words),
                                static_cast<uint16_t>(words >> 16),
                                64,
                                static_cast<uint16_t>(words),
                                static_cast<uint16_t>(words >> 16),
                                0};
    for (uint16_t word : header)
        put(word);
    out.insert(out.end(), data, data + size);
    if (size % 2 != 0)
        out.push_back(0);
    return out;
}

} // namespace fuzzinput
