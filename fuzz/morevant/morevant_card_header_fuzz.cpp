// MOREVANT's card file header builder: the input gives the icon flag, the
// block count, a title of 64 bytes (terminated or not), the palette and three
// icon frames, and a card file name. A flag outside 0x11-0x13 builds nothing;
// otherwise the header is 128 + 128 x frames bytes, nothing is written past
// it, and its fields hold what was given (the title up to its 0, at most 64
// bytes). A name gives a channel only as "buXY:" with two digits.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/card/card_service.h"

namespace {

using namespace morevant;

constexpr size_t kTitle = 64, kPalette = 32, kFrame = 128;
constexpr size_t kFields = 2 + kTitle + kPalette + 3 * kFrame;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> in(kFields, 0);
    std::memcpy(in.data(), data, std::min(size, kFields));
    const uint8_t flag = in[0], blocks = in[1];
    // The title in a buffer of its 64 bytes exactly: a title without a 0 is
    // read no further.
    std::vector<char> title(in.begin() + 2, in.begin() + 2 + kTitle);
    uint16_t palette[16];
    std::memcpy(palette, &in[2 + kTitle], kPalette);
    const uint8_t* frames = &in[2 + kTitle + kPalette];
    std::vector<uint8_t> out(kCardHeaderMaxBytes + 64, 0xA5);
    const int32_t n = card_build_save_header(out.data(), flag, blocks, title.data(), palette, frames, frames + kFrame,
                                             frames + 2 * kFrame);
    if (flag < 0x11 || flag > 0x13) {
        require(n == -1, "a flag of no frame count built a header");
        for (const uint8_t b : out) require(b == 0xA5, "a refused header wrote");
    } else {
        const int frames_n = flag - 0x10;
        require(n == 128 + 128 * frames_n, "the header's size");
        for (size_t i = static_cast<size_t>(n); i < out.size(); ++i) require(out[i] == 0xA5, "written past the header");
        require(out[0] == 'S' && out[1] == 'C' && out[2] == flag && out[3] == blocks, "the head");
        size_t t = 0;
        while (t < kTitle && title[t] != 0) ++t;
        require(std::memcmp(&out[4], title.data(), t) == 0, "the title");
        for (size_t i = 4 + t; i < 96; ++i) require(out[i] == 0, "zero after the title");
        require(std::memcmp(&out[96], palette, kPalette) == 0, "the palette");
        require(std::memcmp(&out[128], frames, kFrame * static_cast<size_t>(frames_n)) == 0, "the frames");
    }
    // The name: the input's bytes up to a 0 (a string as callers pass it).
    std::vector<char> name(data, data + std::min<size_t>(size, 16));
    name.push_back(0);
    const int32_t channel = card_channel_of(name.data());
    const bool valid = std::strlen(name.data()) >= 5 && name[0] == 'b' && name[1] == 'u' && name[2] >= '0' &&
                       name[2] <= '9' && name[3] >= '0' && name[3] <= '9' && name[4] == ':';
    require(channel == (valid ? (name[2] - '0') * 16 + (name[3] - '0') : -1), "the name's channel");
    return 0;
}
