#include "games/morevant/data/writer/motion_tables.h"

#include <cmath>

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The direction (0 .. n-1 of n) of a sector's middle: the octant's signs and
// steepness, and the ratio minor / major of the sub-sector's middle.
uint32_t code_of(uint32_t octant, double ratio, uint32_t n) {
    double major = 1, minor = ratio;
    double dx = major, dy = minor;
    if (octant & 1) {
        dx = minor;
        dy = major;
    }
    if (octant & 2) dx = -dx;
    if (octant & 4) dy = -dy;
    double angle = std::atan2(dy, dx);
    if (angle < 0) angle += 2 * kPi;
    return static_cast<uint32_t>(std::lround(angle / (2 * kPi / n))) % n;
}

void put_presets(std::vector<uint8_t>& image) {
    // Entry e: velocity x (e % 8 + 1) / 4 pixels, velocity y -(e / 8) / 2
    // pixels (a rise), acceleration 16 (e % 4). Entry 6's first byte, 0x40,
    // is also the byte the VRAM fill's fixed-source transfer names ($B2D4).
    // Entry kHopPreset is the hop laid over a 64-frame straight approach (the
    // goal token's, the head copy's): no x velocity, 2 pixels up, falling
    // back after 64 frames; entry kBossDescentPreset the segmented boss's
    // descent.
    const uint32_t x_tables[3] = {0xB2CE, 0xB284, 0xB23A}, y_tables[3] = {0xB3AC, 0xB362, 0xB318};
    for (uint32_t e = 0; e < 74; ++e) {
        const bool hop = e == kHopPreset, descent = e == kBossDescentPreset;
        const uint32_t vx = hop ? 0 : e == 6 ? 0x000140 : (e % 8 + 1) * 0x40;
        const uint32_t vy = hop       ? 0xFFFE00
                            : descent ? 0xFFFF00
                                      : static_cast<uint32_t>(-static_cast<int32_t>(e / 8 * 0x80)) & 0xFFFFFF;
        for (uint32_t i = 0; i < 3; ++i) {
            rom_put8(image, 0, x_tables[i] + e, vx >> (8 * i));
            rom_put8(image, 0, y_tables[i] + e, vy >> (8 * i));
        }
        rom_put8(image, 0, 0xB3F6 + e, hop || descent ? 0x10 : 0x10 * (e % 4));
    }
}

void put_velocity_tables(std::vector<uint8_t>& image) {
    // Byte offset 3 e: alternately right and left (down and up), faster by
    // a quarter (half) pixel every second entry.
    for (uint32_t e = 0; e < 52; ++e) {
        const int32_t v = (e % 2 == 0 ? 1 : -1) * static_cast<int32_t>(e / 2 + 1) * 0x40;
        rom_put24(image, 0, 0xA561 + 3 * e, static_cast<uint32_t>(v) & 0xFFFFFF);
    }
    for (uint32_t e = 0; e < 25; ++e) {
        const int32_t v = (e % 2 == 0 ? 1 : -1) * static_cast<int32_t>(e / 2 + 1) * 0x80;
        rom_put24(image, 0, 0xA5FD + 3 * e, static_cast<uint32_t>(v) & 0xFFFFFF);
    }
}

void put_steps(std::vector<uint8_t>& image) {
    for (uint32_t e = 0; e < kStepEntries; ++e) {
        const Step s = step_of_entry(e);
        rom_put_step(image, e, s.x, s.y);
    }
    for (uint32_t w = 0; w < kGroupBaseWords; ++w)
        rom_put16(image, 0, 0xA648 + 2 * w, kStepGroups[group_of_selector(2 * w)].base);
}

void put_direction_codes(std::vector<uint8_t>& image) {
    // 32 sectors: sub-sectors of minor / major up to 1/4, 3/4, 1, coded in 16
    // directions; 64 sectors: up to 1/8, 3/8, 5/8, 7/8, 1, coded in 32. The
    // places past the last sub-sector of an octant repeat it.
    const double middles32[3] = {0.0, 0.5, 1.0};
    const double middles64[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
    for (uint32_t octant = 0; octant < 8; ++octant) {
        for (uint32_t sub = 0; sub < 4; ++sub)
            rom_put8(image, 0, 0xA7F2 + 4 * octant + sub, code_of(octant, middles32[sub < 3 ? sub : 2], 16));
        for (uint32_t sub = 0; sub < 8; ++sub)
            rom_put8(image, 0, 0xA812 + 8 * octant + sub, code_of(octant, middles64[sub < 5 ? sub : 4], 32));
    }
}

void put_ranges(std::vector<uint8_t>& image) {
    // Entry 8 (byte offset 0x20) is the patrol gunner's box: it wakes with
    // the player within 96 pixels across and 32 up or down of it, as a
    // player walking at it on its ground comes.
    const uint16_t boxes[15][2] = {{16, 16}, {24, 16}, {32, 32}, {48, 32}, {64, 48},  {80, 64},  {96, 64},   {128, 96},
                                   {96, 32}, {160, 96}, {192, 128}, {40, 24}, {56, 40}, {72, 56}, {256, 224}};
    for (uint32_t i = 0; i < 15; ++i) {
        rom_put16(image, 0, 0xA852 + 4 * i, boxes[i][0]);
        rom_put16(image, 0, 0xA854 + 4 * i, boxes[i][1]);
    }
    for (uint32_t i = 0; i < 28; ++i) rom_put16(image, 0, 0xA88E + 2 * i, 8 * (i + 1));
    rom_put16(image, 0, 0xA8C6, 16);
    rom_put16(image, 0, 0xA8C8, 48);
    // Fall heights: 32 and 16 pixels above the screen, falling 1 and 2 pixels.
    rom_put16(image, 0, 0xA8CA, static_cast<uint16_t>(-32));
    rom_put16(image, 0, 0xA8CC, 0x0100);
    rom_put16(image, 0, 0xA8CE, static_cast<uint16_t>(-16));
    rom_put16(image, 0, 0xA8D0, 0x0200);
}

}  // namespace

uint32_t group_of_selector(uint32_t selector) {
    // The selectors whose readers step with a given number of directions.
    struct Named {
        uint32_t selector, group;
    };
    static constexpr Named kNamed[] = {
        {0x04, 20}, {0x06, 17}, {0x0A, 15}, {0x10, 22}, {0x12, 16}, {0x14, 15}, {0x16, 21}, {0x24, 5},
        {0x32, 14}, {0x44, 15}, {0x46, 6},  {0x48, 13}, {0x4A, 13}, {0x4C, 15}, {0x4E, 13}, {0x56, 15},
        // The segmented boss's flight (a pixel a frame) and its arm's strike,
        // out a pixel a frame and back half a pixel (32 and 64 frames), all of
        // 32 directions.
        {0x1A, 1},  {0x2A, 1},  {0x28, 0},
        // The patrol gunner's shot (the halved fine aim), the background-layer
        // boss's grabbers (their path's directions kept to 0-15) and the stage
        // guardian's attacks (its aim 0-15, the ground shot's 1 or 7 and then
        // 0 or 8, the chain's reversed direction): 16 directions, three
        // quarters of a pixel a frame.
        {0x3C, 11},
        // The spread shots of the background-layer boss and the head of the
        // stage guardian's chain (directions 0-15) fly in 16 directions, two
        // pixels a frame; the four-part boss's shell bursts into eight
        // fragments (directions 0-7), one in each of 8 directions.
        {0x50, 20}, {0x58, 14},
        // The lobber's jitter (directions 0-7) and the pop-up shooters'
        // pellet burst (pieces 0-3 doubled to 0, 2, 4, 6: right, down, left
        // and up about the centre piece 4), the flying pellets (0-7) and the
        // shooters' wander (its picks 0-7) step in 8 directions.
        {0x30, 25}, {0x2C, 23}, {0x2E, 24},
        // The block formations' shape steps (entry k = shape row + piece,
        // 0-15: the rows 0, 4, 8, 12 lay their pieces out right, down, left
        // and up) and the bonus prize's circle (directions 0-15): 16
        // directions, two pixels.
        {0x08, 20},
    };
    for (const Named& n : kNamed)
        if (n.selector == selector) return n.group;
    // The others in turn: the eleven groups of 32 directions, then 64.
    const uint32_t turn = (selector / 2) % 19;
    return turn < 13 ? turn : (turn == 13 ? 18 : 19);
}

Step step_of_entry(uint32_t e) {
    for (const StepGroup& g : kStepGroups) {
        if (e < g.base || e >= g.base + g.directions) continue;
        const double angle = 2 * kPi * (e - g.base) / g.directions;
        return {static_cast<int32_t>(std::lround(g.speed * std::cos(angle))),
                static_cast<int32_t>(std::lround(g.speed * std::sin(angle)))};
    }
    return {0, 0};
}

void put_motion_tables(std::vector<uint8_t>& image) {
    put_presets(image);
    put_velocity_tables(image);
    put_steps(image);
    put_direction_codes(image);
    put_ranges(image);
}

}  // namespace morevant::writer
