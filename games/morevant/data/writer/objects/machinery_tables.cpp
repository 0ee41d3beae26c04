#include "games/morevant/data/writer/objects/machinery_tables.h"

#include <stdexcept>

#include "games/morevant/data/writer/rom_writes.h"
#include "games/morevant/data/writer/rule_tables.h"

namespace morevant::writer {

namespace {

constexpr const char* kWho = "machinery tables";

void claim8(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_claim8(image, bank, address, value & 0xFF, kWho);
}
void claim16(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    claim8(image, bank, address, value);
    claim8(image, bank, address + 1, value >> 8);
}

// Two lists a level after the levels' own (4 bytes each: a count and three
// values), and each level's directory entries naming them.
constexpr uint32_t kListsStart = 0xDFED, kOurLists = 4 * 4 * kListsPerLevel;

void put_list(std::vector<uint8_t>& image, uint32_t o, const uint8_t (&values)[3]) {
    rom_claim8(image, 0, kListsStart + o, 3, "machinery pick lists");
    for (uint32_t v = 0; v < 3; ++v) rom_put8(image, 0, kListsStart + o + 1 + v, values[v]);
}

void put_pick_lists(std::vector<uint8_t>& image) {
    for (uint32_t d = 0; d < 4; ++d) {
        const uint32_t delays = kOurLists + 8 * d, scripts = delays + 4;
        put_list(image, delays, kDebrisDelays);
        put_list(image, scripts, kDebrisScripts);
        const uint32_t directory = kLevelDirectories + 0xC0 * d;
        rom_put16(image, 0, directory + kDebrisDelayEntry, delays);
        rom_put16(image, 0, directory + kDebrisScriptEntry, scripts);
    }
}

// The riding lift's tables (bank 00 $D001-$D0CE).
constexpr uint32_t kRideFlagTable = 0xD001, kRideHoldTable = 0xD009, kRidePaths = 0xD00D, kRideSteps = 0xD017;
constexpr uint32_t kRideVelocityTable = 0xD07F, kRideWidths = 0xD0BB, kRideClosing = 0xD0CB;

template <size_t N>
uint32_t put_path(std::vector<uint8_t>& image, uint32_t at, const RideStep (&steps)[N]) {
    const uint32_t start = at;
    for (const RideStep& s : steps) {
        const bool end = s.velocity == kRideEnd;
        claim8(image, 0, at, end ? 0x80 : s.velocity * kRideVelocityRecord);
        claim16(image, 0, at + 1, s.frames);
        at += 3;
    }
    if (at > kRideVelocityTable) throw std::logic_error("the riding lift's paths reach its velocities");
    return start;
}

void put_riding_lift(std::vector<uint8_t>& image) {
    for (uint32_t d = 0; d < 4; ++d) claim8(image, 0, kRideHoldTable + d, kRideHolds[d]);
    for (uint32_t v = 0; v < 8; ++v) {
        rom_put8(image, 0, kRideFlagTable + v, 0);  // no run flags of their own
        claim16(image, 0, kRideWidths + 2 * v, kRideHalfWidths[v]);
    }
    for (uint32_t i = 0; i < 4; ++i) claim8(image, 0, kRideClosing + i, kRideClosingWidths[i]);
    uint32_t at = kRideSteps;
    const uint32_t low = put_path(image, at, kRidePathLow);
    at += 3 * (sizeof kRidePathLow / sizeof kRidePathLow[0]);
    const uint32_t high = put_path(image, at, kRidePathHigh);
    at += 3 * (sizeof kRidePathHigh / sizeof kRidePathHigh[0]);
    const uint32_t longest = put_path(image, at, kRidePathLong);
    // By parameter - 6: variants 3, 4, 5 share the low path.
    const uint32_t paths[5] = {low, low, low, high, longest};
    for (uint32_t k = 0; k < 5; ++k) claim16(image, 0, kRidePaths + 2 * k, paths[k]);
    uint32_t r = kRideVelocityTable;
    for (const RideVelocity& v : kRideVelocities) {
        const uint32_t vx = static_cast<uint32_t>(int32_t{v.vx}) & 0xFFFFFF, vy = static_cast<uint32_t>(int32_t{v.vy}) & 0xFFFFFF;
        rom_put16(image, 0, r, vx & 0xFFFF);
        rom_put16(image, 0, r + 2, (vx >> 16) | (vy & 0xFF) << 8);
        rom_put16(image, 0, r + 4, vy >> 8);
        r += kRideVelocityRecord;
    }
    if (r > kRideWidths) throw std::logic_error("the riding lift's velocities reach its widths");
}

void put_platforms(std::vector<uint8_t>& image) {
    for (uint32_t v = 0; v < 8; ++v) claim16(image, 0, 0xC8DA + 2 * v, kRaftEndX[v]);
    for (uint32_t s = 0; s < 2; ++s) {
        claim8(image, 0, 0xD545 + 2 * s, kPlatformSize[s][0]);
        claim8(image, 0, 0xD546 + 2 * s, kPlatformSize[s][1]);
        claim16(image, 0, 0xD54D + 2 * s, static_cast<uint16_t>(kConveyorSpeed[s]));
    }
    rom_put24(image, 0, 0xA5FD + kShuttleVelocity, static_cast<uint32_t>(kShuttleSpeed) & 0xFFFFFF);
    for (uint32_t v = 0; v < 4; ++v) claim16(image, 0, 0xD36D + 2 * v, kBridgeTriggerX[v]);
    for (uint32_t k = 0; k < kBridgeRowBlocks; ++k) {
        rom_put16(image, 0, 0xEA5F + kBridgeRowEntry + 2 * k, static_cast<uint16_t>(kBridgeBlockStep * k));
        rom_put16(image, 0, 0xEB3F + kBridgeRowEntry + 2 * k, 0);
    }
    for (uint32_t i = 0; i < kPointCount; ++i) {
        const Point p = point(i);
        rom_put8(image, 0, 0xD16A + i, p.parameter);
        claim16(image, 0, 0xD177 + 4 * i, p.x);
        claim16(image, 0, 0xD179 + 4 * i, p.y);
    }
    for (uint32_t c = 0; c < 2; ++c) {
        const uint32_t r = 0xC7E6 + 9 * c;
        claim16(image, 0, r, kCages[c].band_left);
        claim16(image, 0, r + 2, kCages[c].band_width);
        claim8(image, 0, r + 4, kCages[c].ceiling);
        claim16(image, 0, r + 5, kCages[c].window_left);
        claim16(image, 0, r + 7, kCages[c].window_right);
    }
    for (uint32_t c = 0; c < 4; ++c) claim8(image, 0, 0xC2CF + c, kCartSteps[c]);
    uint32_t probe = kRidingProbeTable;
    for (const ProbePoint& p : kPlayerProbePoints) {
        claim16(image, 0, probe, static_cast<uint16_t>(p.dx));
        claim16(image, 0, probe + 2, static_cast<uint16_t>(p.dy));
        probe += 4;
    }
}

// The stage event driver's four tables of two entries (bank 00 $AB62,
// $AB66, $AB6A words; $AB6E bytes).
void put_event_records(std::vector<uint8_t>& image) {
    for (uint32_t p = 0; p < 2; ++p) {
        claim16(image, 0, 0xAB62 + 2 * p, kEventRecords[p].record);
        claim16(image, 0, 0xAB66 + 2 * p, kEventRecords[p].start);
        claim16(image, 0, 0xAB6A + 2 * p, kEventRecords[p].form);
        claim8(image, 0, 0xAB6E + p, kEventRecords[p].task_byte);
    }
}

// The rotation scenery's colour blocks of sixteen colours, a ramp of blues
// and one of greens (15-bit colours); the first block's last colour is the
// second's first (the blocks lie 15 colours apart).
void put_scenery_colours(std::vector<uint8_t>& image) {
    for (uint32_t i = 0; i < 16; ++i) claim16(image, 3, 0x850A + 2 * i, i << 5 | 2);
    for (uint32_t i = 0; i < 15; ++i) claim16(image, 3, 0x84EC + 2 * i, (i * 2) << 10 | i << 5 | 1);
}

}  // namespace

std::vector<PlacedObject> machinery_stage_objects(uint32_t stage) {
    switch (stage) {
        case kSwitchStage:
            // The scenery controller at the start and the four rotation
            // switches (kSwitchLayout).
            return {{0x1D, 0, 0x0180, 0x0180},
                    {0x3E, 0, kSwitchLayout[0].x, kSwitchLayout[0].y},
                    {0x3E, 1, kSwitchLayout[1].x, kSwitchLayout[1].y},
                    {0x3E, 2, kSwitchLayout[2].x, kSwitchLayout[2].y},
                    {0x3E, 3, kSwitchLayout[3].x, kSwitchLayout[3].y}};
        case kRaftStage:
            // The first raft at the start's ground (its deck, 24 above its y,
            // at 0xC0), which drops with the player onto the water; the
            // decoration beside it, the second raft after the first one's
            // whirlpool and a bounded raft at the end float on the water's
            // line (kRaftSurfaceLine).
            return {{91, 0, 0x00F0, 0x00D8},
                    {91, 7, 0x0240, kRaftSurfaceLine - 1},
                    {91, 1, 0x0980, kRaftSurfaceLine - 1},
                    {91, 2, 0x0D00, kRaftSurfaceLine - 1}};
        case kMachineryStage:
            return {{60, 0, 0x0300, 0x00B0},    // the boarding lift
                    {59, 0, 0x0340, 0x00B0},    // its cage
                    {60, 2, 0x0380, 0x00B0},    // the exit lift
                    {0x8B, 12, 0x0480, 0x00B0}, // a riding lift (variant 6)
                    {0xA3, 4, 0x0580, 0x0070},  // a shuttle: 0x30-0xB0
                    {0xAC, 0, 0x0600, 0x00B0},  // a bridge of eight blocks
                    {0xA3, 0, 0x0700, 0x00B8},  // a conveyor
                    {53, 0, 0x0780, 0x00A0},    // a cart
                    {0x84, 0, 0x0880, 0x00A0},  // the event gate
                    {36, 15, 0x0900, 0x0090},   // the point-list spawner
                    {0xAC, 2, 0x0A00, 0x00B0},  // a bridge of four
                    {0x8B, 6, 0x0B00, 0x00B0},  // a riding lift (variant 3)
                    {0x8B, 14, 0x0C00, 0x00B0}, // a riding lift (variant 7)
                    {115, 0, 0x0D00, 0x00A0},   // a descending platform
                    {74, 0, 0x0E00, 0x00A0},    // a carrier platform
                    // The block formations' generator: it ends once the
                    // scroll passes 0x0540 and so gives the bridges (which
                    // wait for its end) their signal. Made at scroll 0x0500
                    // or later, past its window, it makes no formation.
                    {36, 6, kFormationsEndX, 0x00B0},
                    // The area marker at the stage's end: the stage and part
                    // of the area the options name, for the next set-up.
                    {0x9C, 0, kAreaMarkerX, 0x00B0}};
        default: return {};
    }
}

void put_machinery_tables(std::vector<uint8_t>& image) {
    put_pick_lists(image);
    put_riding_lift(image);
    put_platforms(image);
    put_scenery_colours(image);
    put_event_records(image);
}

}  // namespace morevant::writer
