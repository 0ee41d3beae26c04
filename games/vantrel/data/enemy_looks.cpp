/*
 * Builds three heading-to-sprite-code tables by formula at compile time and lists the explosion
 * and item codes outright. Each builder fills an array exactly as long as its count constant, so a
 * lookup is a plain index and the heading must stay below that count.
 */
#include "games/vantrel/data/enemy_looks.h"

namespace vantrel {

namespace {

// Headings 0-15 are the sixteen directions; 16-47 the frames of rolls and
// turns, 48-79 the frames of the type-0 planes' turns.
constexpr std::array<uint8_t, kPathPlaneCodeCount> path_plane_codes() {
    // Picked by the heading's low three bits, with headings 8-15 eight codes further on: heading 3
    // gives 16, heading 11 gives 24.
    constexpr uint8_t kDirections[8] = {64, 65, 66, 16, 68, 69, 70, 32};
    std::array<uint8_t, kPathPlaneCodeCount> t{};
    for (int h = 0; h < kPathPlaneCodeCount; ++h) {
        if (h < 16)
            t[h] = static_cast<uint8_t>(kDirections[h & 7] + 8 * (h >> 3));
        else if (h < 48)
            t[h] = static_cast<uint8_t>(80 + (h - 16));
        else
            t[h] = static_cast<uint8_t>(112 + (h - 48));
    }
    return t;
}

constexpr std::array<uint8_t, kSwoopPlaneCodeCount> swoop_plane_codes() {
    std::array<uint8_t, kSwoopPlaneCodeCount> t{};
    // From 16 on, two neighbouring headings share a code: 16 and 17 both give 96, 47 gives 111.
    for (int h = 0; h < kSwoopPlaneCodeCount; ++h) t[h] = static_cast<uint8_t>(h < 16 ? 144 + h : 96 + (h - 16) / 2);
    return t;
}

constexpr std::array<uint8_t, kFlankPlaneCodeCount> flank_plane_codes() {
    std::array<uint8_t, kFlankPlaneCodeCount> t{};
    // Heading 0 gives 104 and 12 wraps round to 100; from 16 on, 24 codes repeat, so 40 gives 192
    // again.
    for (int h = 0; h < kFlankPlaneCodeCount; ++h)
        t[h] = static_cast<uint8_t>(h < 16 ? 100 + ((h + 4) & 15) : 192 + (h - 16) % 24);
    return t;
}

}  // namespace

const std::array<uint8_t, kPathPlaneCodeCount> kPathPlaneCodes = path_plane_codes();
const std::array<uint8_t, kSwoopPlaneCodeCount> kSwoopPlaneCodes = swoop_plane_codes();
const std::array<uint8_t, kFlankPlaneCodeCount> kFlankPlaneCodes = flank_plane_codes();

const uint8_t kBigExplosionPairs[10][2] = {{232, 234}, {236, 238}, {232, 234}, {240, 242}, {232, 234},
                                          {236, 238}, {240, 242}, {244, 246}, {248, 250}, {252, 254}};

const uint8_t kItemPictures[8] = {15, 63, 47, 59, 31, 198, 199, 199};

}  // namespace vantrel
