#include "games/morevant/data/writer/objects/player_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

// The damage of a damaging cell by stage: stages 0-7 (stages 8 and 9 read
// the two bytes after, the shots' first spread direction's table).
constexpr uint32_t kDamageStages = 8;

// Index 0 none, 1 right, 2 left, 3 both (bit 7: unchanged).
constexpr uint8_t kByPad[4] = {0x80, 0x00, 0x01, 0x80};

}  // namespace

void put_player_tables(std::vector<uint8_t>& image) {
    for (uint32_t d = 0; d < 4; ++d) {
        rom_put8(image, 0, 0xBA22 + d, kByPad[d]);
        rom_put8(image, 0, 0xBA44 + d, kByPad[d]);
        rom_put8(image, 0, 0xBA26 + d, d == 0 || d == 3 ? 5 : 6);
        rom_put8(image, 0, 0xBA2A + d, kFirstJumps[d]);
        rom_put8(image, 0, 0xBA2E + d, kSecondJumps + d);
        rom_put8(image, 0, 0xBB0E + d, d == 0 || d == 3 ? 5 : 6);  // form 8's jump sequences
        rom_put8(image, 0, 0xBB12 + d, kFirstJumps[d]);          // form 8's and form 6's jumps
        rom_put8(image, 0, 0xBB16 + d, kFirstJumps[d]);
        const uint32_t aside = d == 1 || d == 2 ? kPlayerJumpAside : 0;
        rom_put_motion(image, kFirstJumps[d], aside, -static_cast<int32_t>(kPlayerJumpRise), kPlayerGravity);
        rom_put_motion(image, kSecondJumps + d, aside, -static_cast<int32_t>(kPlayerSecondJumpRise), kPlayerGravity);
    }
    rom_put_motion(image, kKnockBack, 0x0100, -0x0200, kPlayerGravity);
    rom_put_motion(image, kDrop, 0, 0, kPlayerGravity);
    rom_put_motion(image, kFall, 0x0080, 0, kPlayerGravity);
    rom_put24(image, 0, 0xA561, kPlayerWalkSpeed);
    rom_put24(image, 0, 0xA561 + 0x45, kPlayerFastWalkSpeed);
    for (uint32_t table : {0xB9C4u, 0xB9FCu})
        for (uint32_t n = 0; n < 5; ++n) {
            rom_put16(image, 0, table + 4 * n, static_cast<uint16_t>(kPlayerProbePoints[n].dx));
            rom_put16(image, 0, table + 4 * n + 2, static_cast<uint16_t>(kPlayerProbePoints[n].dy));
        }
    for (uint32_t s = 0; s < 10; ++s) {
        rom_put8(image, 0, 0xBA18 + s, 4);  // the front point
        if (s < kDamageStages) rom_put8(image, 0, 0xBA5E + s, 1);
        // The main screen: BG1, BG2, BG3 and the sprites (its BG3 bit shows
        // the status strip in play). The layers drawn in play: BG1, BG2 and
        // the sprites; no stage of ours streams a third layer, so BG3's map
        // holds only what the screens before left there (the title's words,
        // the option screen's image).
        rom_put8(image, 0, 0xBAE6 + s, 0x17);
        rom_put8(image, 0, 0xBAF0 + s, 0x00);
        rom_put8(image, 0, 0xBAFA + s, 0x13);
        rom_put8(image, 0, 0xBB04 + s, 0x00);
    }
    // Hit boxes: standing 16 up, crouching 8 up, for each group of forms.
    for (uint32_t g = 0; g < 10; ++g) {
        rom_put16(image, 0, 0xB95C + 4 * g, 0);
        rom_put16(image, 0, 0xB95E + 4 * g, static_cast<uint16_t>(g % 2 == 0 ? -16 : -8));
    }
    // Palettes 0-9 (forms 0-8 and the stun's grey): five colour runs.
    for (uint32_t p = 0; p < 10; ++p) {
        const uint32_t start = 0x10 + 0x1E * (p % 5);
        rom_put8(image, 0, 0xB440 + p, start);
        for (uint32_t c = 1; c <= 15; ++c) rom_put16(image, 0, 0xB440 + start + 2 * (c - 1), player_palette_colour(p, c));
    }
    for (uint32_t f = 0; f < 9; ++f) rom_put8(image, 0, 0xBAAA + f, 2 * f);
    // The x at which the stage-clear walk ends, stages 0-8.
    for (uint32_t s = 0; s < kWalkEndStages; ++s) rom_put16(image, 0, 0xBAB3 + 2 * s, player_walk_end(s));
    // The held pose's, the drop's and the fixed pose's sequences by form.
    for (uint32_t f = 0; f < 9; ++f) {
        rom_put8(image, 0, 0xBAC5 + f, f <= 4 ? kPlayerHeldSequence : kPlayerFormHeldSequence);
        rom_put8(image, 0, 0xBACE + f, f <= 4 ? kPlayerDropSequence : kPlayerFormDropSequence);
        rom_put8(image, 0, 0xBADD + f, f <= 4 ? kPlayerPoseSequence : kPlayerFormPoseSequence);
    }
    // Stage 0's top walls: x word, offset, width.
    for (uint32_t n = 0; n < 3; ++n)
        for (uint32_t k = 0; k < 3; ++k) rom_put16(image, 0, 0xBA32 + 6 * n + 2 * k, kPlayerTopWalls[n][k]);
    for (uint32_t f = 0; f < 9; ++f) rom_put16(image, 0, 0xED00 + 2 * f, 0x2100 + 0x40 * f);
}

}  // namespace morevant::writer
