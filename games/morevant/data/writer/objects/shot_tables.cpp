#include "games/morevant/data/writer/objects/shot_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr const char* kWho = "shot tables";

void put_flash_colours(std::vector<uint8_t>& image) {
    // A cold blue-white ramp for the flash's palettes 1-7.
    for (uint32_t c = 0; c < 15; ++c) {
        const uint32_t level = 16 + c;  // 5 bits a channel
        const uint32_t colour = (level << 10) | (level << 5) | 31u;
        rom_claim8(image, 4, 0xA0D7 + 2 * c, colour, kWho);
        rom_claim8(image, 4, 0xA0D8 + 2 * c, colour >> 8, kWho);
    }
}

void claim8(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim8(image, 0, address, value, kWho);
}
void claim16(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    claim8(image, address, value & 0xFF);
    claim8(image, address + 1, (value >> 8) & 0xFF);
}

// The spread's six directions by the shot's +0x07 (1 and 4 make no shot):
// entries 869-874 past the motion tables' groups and the rotating boss's
// rings (boss_tables.h), step group 0x20.
constexpr uint32_t kSpreadSteps = 869;

void put_straight_shots(std::vector<uint8_t>& image) {
    rom_put24(image, 0, 0xA561 + 0x4B, 0x000400);  // the plain shot: 4 pixels a frame
    rom_put24(image, 0, 0xA561 + 0x99, 0x000380);  // the trailing shot: 3.5
    const int32_t spread[6][2] = {{0x400, -0x180}, {0x400, 0}, {0x400, 0x180}, {-0x400, -0x180}, {-0x400, 0}, {-0x400, 0x180}};
    for (uint32_t d = 0; d < 6; ++d) rom_put_step(image, kSpreadSteps + d, spread[d][0], spread[d][1]);
    rom_put16(image, 0, 0xA648 + 0x20, kSpreadSteps);
    for (uint32_t s = 0; s < 6; ++s) {
        claim8(image, 0xBB22 + s, 0);           // the spread's script entry
        claim8(image, 0xBB28 + s, s < 3 ? 0 : 1);  // and facing
    }
    // The homing shots' search starts by +0x07 (0-5): slots 19, 20, 21 for
    // each side, so that the three shots of a spread share out the slots.
    // Their low bytes are also the never-a-target bytes of types 0-9 at
    // $BB30 (all with low bits set: the player and the shots are never
    // targets).
    for (uint32_t s = 0; s < 6; ++s) claim16(image, 0xBB2E + 2 * s, 0x043C + 65 * (19 + s % 3));
    // Their first directions (step group 0x24: 32 directions) and the facing
    // by direction / 2: left from a little past straight down to a little
    // short of straight up.
    const uint8_t first_directions[6] = {0, 0, 2, 16, 16, 14};
    for (uint32_t s = 0; s < 6; ++s) claim8(image, 0xBB3A + s, first_directions[s]);
    for (uint32_t d = 0; d < 16; ++d) claim8(image, 0xBB40 + d, d >= 5 && d <= 11 ? 1 : 0);
    // The trail puff's bob: half a pixel down, half a pixel up.
    const uint8_t bob[8] = {0x80, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0x00};
    for (uint32_t i = 0; i < 8; ++i) claim8(image, 0xBC00 + i, bob[i]);
}

// A placement offset of our own (byte offset `index` of the tables at
// $EA5F / $EB3F).
void put_offset(std::vector<uint8_t>& image, uint32_t index, int32_t dx, int32_t dy) {
    rom_put16(image, 0, 0xEA5F + index, static_cast<uint32_t>(dx) & 0xFFFF);
    rom_put16(image, 0, 0xEB3F + index, static_cast<uint32_t>(dy) & 0xFFFF);
}

// The orbits' circle: eight phases 45 degrees apart, 12 pixels out, as the
// step group of selectors 0x38 and 0x0C.
constexpr uint32_t kOrbitSteps = 875;

constexpr uint32_t kChainMotion = 0x41;

void put_other_shots(std::vector<uint8_t>& image) {
    // The chain shot: level at 3 pixels a frame, slowing by 1/8 pixel a
    // frame a frame, so that its speed turns in its 25th frame some 34
    // pixels out; its
    // anchor 56 pixels behind the head, pulled in 8 a frame, the sprites
    // mirrored when it flies left, a segment every 8 pixels toward the anchor.
    rom_put_motion(image, kChainMotion, 0x300, 0, 0x20);
    claim16(image, 0xBB1A, static_cast<uint32_t>(-56));
    claim16(image, 0xBB1C, 56);
    claim16(image, 0xBB1E, 8);
    claim16(image, 0xBB20, static_cast<uint32_t>(-8));
    claim16(image, 0xBC08, 0x0000);
    claim16(image, 0xBC0A, 0x4000);
    claim16(image, 0xBC0C, static_cast<uint32_t>(-8));
    claim16(image, 0xBC0E, 8);
    // The rolling shots: 2 pixels a frame along, gravity 0x30; their probe
    // point and the bombs' 8 pixels below the centre.
    rom_put_motion(image, 11, 0x200, 0, 0x30);
    for (uint32_t list : {0xBBF4u, 0xBBF8u}) {
        claim16(image, list, 0);
        claim16(image, list + 2, 8);
    }
    // The fires: rising a pixel a frame; the first at the bomb's place, the
    // next 16 pixels further on.
    rom_put24(image, 0, 0xA5FD + 0x48, static_cast<uint32_t>(-0x100) & 0xFFFFFF);
    put_offset(image, 4, 0, 0);
    put_offset(image, kCrouchingMuzzle.entry, kCrouchingMuzzle.dx, kCrouchingMuzzle.dy);
    put_offset(image, 0x52, 16, 0);
    // The trail puffs 8 pixels behind; the staged shot's satellites above,
    // level with and below it.
    put_offset(image, 0x34, -8, 0);
    for (uint32_t i = 0; i < 3; ++i) put_offset(image, 0xD4 + 2 * i, 0, 16 * static_cast<int32_t>(i) - 16);
    // The orbiting shots: centre 2 pixels a frame; first phases 0 and 4 by
    // facing, a phase every second frame; the animation's first frame.
    rom_put24(image, 0, 0xA561 + 0x6C, 0x000200);
    claim16(image, 0xBC65, 0x0200);
    claim16(image, 0xBC67, 0x0204);
    for (uint32_t i = 0; i < 8; ++i) claim16(image, 0xBC69 + 2 * i, 0);
    for (uint32_t p = 0; p < 8; ++p) {
        const int32_t c[8][2] = {{12, 0}, {8, 8}, {0, 12}, {-8, 8}, {-12, 0}, {-8, -8}, {0, -12}, {8, -8}};
        rom_put_step(image, kOrbitSteps + p, c[p][0] * 256, c[p][1] * 256);
    }
    rom_put16(image, 0, 0xA648 + 0x38, kOrbitSteps);
    rom_put16(image, 0, 0xA648 + 0x0C, kOrbitSteps);
    // The spinning shot: rising 2 pixels a frame, then 3 along and 1 up.
    rom_put24(image, 0, 0xA5FD + 0x30, static_cast<uint32_t>(-0x200) & 0xFFFFFF);
    rom_put24(image, 0, 0xA561 + 0x39, 0x000300);
    rom_put24(image, 0, 0xA5FD + 0x33, static_cast<uint32_t>(-0x100) & 0xFFFFFF);
    // The returning shots: nine legs of 8 frames in the 8 directions of step
    // group 0x32 (4 pixels a frame): 96 pixels out, up round and 96 back
    // some 77 pixels higher, then home; the second half for a shot facing
    // left; the animation frames' first entry throughout.
    const uint8_t out_right[9] = {0, 0, 0, 7, 6, 5, 4, 4, 4};
    const uint8_t out_left[9] = {4, 4, 4, 5, 6, 7, 0, 0, 0};
    for (uint32_t leg = 0; leg < 9; ++leg) {
        claim8(image, 0xBC79 + leg, out_right[leg]);
        claim8(image, 0xBC79 + 9 + leg, out_left[leg]);
        claim8(image, 0xBC8B + leg, 0);
        claim8(image, 0xBC8B + 9 + leg, 1);
        claim8(image, 0xBC9D + leg, 0);
        claim8(image, 0xBCCF + leg, 8);
    }
    for (uint32_t i = 0; i < 16; ++i) claim16(image, 0xBCAF + 2 * i, 0);
    for (uint32_t d = 0; d < 8; ++d) claim16(image, 0xBCD8 + 2 * d, 0);
    // The staged shot: 4 pixels a frame (the plain shot's entry), 20 frames a
    // stage, for forms 0-4.
    for (uint32_t form = 0; form < 5; ++form) {
        claim8(image, 0xBC10 + form, 0x4B);
        claim8(image, 0xBC15 + form, 20);
    }
}

}  // namespace

void put_shot_tables(std::vector<uint8_t>& image) {
    put_flash_colours(image);
    put_straight_shots(image);
    put_other_shots(image);
}

}  // namespace morevant::writer
