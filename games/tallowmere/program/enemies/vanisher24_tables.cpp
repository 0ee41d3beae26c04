// The vanishing thrower's tables (vanisher24.h).
#include <cstddef>

#include "games/tallowmere/program/enemies/vanisher24.h"

namespace tallowmere {

namespace {

// One block of the appearance offsets: the 16 words the draw reaches,
// repeated in the 16 it does not. The blocks of higher difficulty words are
// the first block again (the words 0-15 select only the first).
constexpr std::array<int16_t, 128> offsets(const std::array<int16_t, 16>& first) {
    std::array<int16_t, 128> t{};
    for (int i = 0; i < 128; ++i) t[static_cast<std::size_t>(i)] = first[static_cast<std::size_t>(i % 16)];
    return t;
}

constexpr std::array<std::array<uint8_t, 16>, 16> choices() {
    constexpr int kOnes[16] = {12, 12, 11, 11, 10, 10, 9, 8, 7, 7, 6, 6, 5, 5, 4, 4};
    std::array<std::array<uint8_t, 16>, 16> t{};
    for (int d = 0; d < 16; ++d)
        for (int i = 0; i < 16; ++i) t[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)] = i < kOnes[d] ? 1 : 0;
    return t;
}

}  // namespace

const std::array<VanisherPathStop, 24> kVanisherPathStops = {{
    {1488, 88, 0},   {1451, 101, 0},  {1398, 114, 0},  {1344, 128, 0},  {1290, 114, 32}, {1237, 101, 32},
    {1200, 88, 32},  {1237, 75, 32},  {1290, 62, 32},  {1344, 48, 32},  {1398, 62, 0},   {1451, 75, 0},
    {1488, 88, 0},   {1200, 88, 32},  {1451, 101, 0},  {1237, 75, 32},  {1398, 114, 0},  {1290, 62, 32},
    {1344, 128, 0},  {1344, 48, 32},  {1290, 114, 32}, {1398, 62, 0},   {1237, 101, 32}, {1451, 75, 0},
}};

const std::array<std::array<int16_t, 128>, 2> kVanisherOffsetsX = {
    offsets({160, 160, 160, 160, 144, 144, 144, 144, 128, 128, 128, 128, 128, 128, 112, 112}),
    offsets({96, 96, 96, 96, 112, 112, 112, 112, 128, 128, 128, 128, 144, 144, 160, 176}),
};

const std::array<int16_t, 16> kVanisherOffsetsZ = {32, 26, 24, 22, 20, 18, 16, 8,
                                                   -32, -26, -24, -22, -20, -18, -16, -8};

const std::array<std::array<uint8_t, 16>, 16> kVanisherAttackChoice = choices();

}  // namespace tallowmere
