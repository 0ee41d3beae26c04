// Our tables of the player object in bank 00: the walk directions and
// facings by the pad's direction bits ($BA22, $BA44), the jumps' sequences
// and motion entries ($BA26, $BA2A, $BA2E; forms 8 and 6: $BB0E, $BB12,
// $BB16), the player's motion presets
// (entries kKnockBack, kDrop, kFall and the jumps') and walk speeds (byte
// offsets 0 and $45 of the x velocities), the probe-point tables ($B9C4,
// $B9FC), the damage probe point and the damage of a damaging cell by stage
// ($BA18, $BA5E), the hit-box offsets ($B95C), the form palettes ($B440),
// the form graphics values ($BAAA, $ED00), the stage-clear walk's ends
// ($BAB3), the held pose's, drop's and fixed pose's sequences ($BAC5,
// $BACE, $BADD), stage 0's top walls ($BA32) and the screen layers by stage
// ($BAE6, $BAF0, $BAFA, $BB04).
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

// The player's walk: 2 pixels a frame (1.5 more with the fast-movement
// flag), and its jumps: first 4 pixels a frame up, the second 3, both
// slowed by 1/8 pixel a frame a frame, 1.5 pixels a frame aside when a
// direction is held.
constexpr uint32_t kPlayerWalkSpeed = 0x0200, kPlayerFastWalkSpeed = 0x0380;
constexpr uint32_t kPlayerJumpRise = 0x0400, kPlayerSecondJumpRise = 0x0300, kPlayerJumpAside = 0x0180;
constexpr uint8_t kPlayerGravity = 0x20;
constexpr uint8_t kKnockBack = 0, kDrop = 1, kFall = 0x0C;
// The jumps' motion entries by the pad's direction bits (the first jump to
// the right is entry 0x3F, as odd as 0x41, which is the chain shot's own).
constexpr uint8_t kFirstJumps[4] = {0x40, 0x3F, 0x42, 0x43};
constexpr uint8_t kSecondJumps = 0x44;  // + the pad's direction bits
// The probe points (byte offsets n: x offset, y offset).
struct ProbePoint {
    int16_t dx, dy;
};
constexpr ProbePoint kPlayerProbePoints[5] = {{6, 0}, {10, -8}, {6, -28}, {0, -16}, {0, 8}};

// Colour c (1-15) of the player's palette p ($B440: forms 0-8, 9 the stun's
// grey), which the stages' sprites take as their row 8. Colours 1-3 are the
// figure's outline, body and face (scene_sprite_tiles.h), lit so that the
// figure stands out on a dark stage: a light outline, the body in the
// palette's own hue, a near-white face; colours 4-15 run down the hue from
// bright to dark. Palettes p and p + 5 share their place (five runs).
constexpr uint16_t player_palette_colour(uint32_t p, uint32_t c) {
    const uint32_t run = p % 5;
    auto rgb = [](uint32_t r, uint32_t g, uint32_t b) { return static_cast<uint16_t>(r | g << 5 | b << 10); };
    if (run == 4) {  // the grey of the stun (and of form 4)
        const uint32_t level = c == 1 ? 24 : c == 2 ? 18 : c == 3 ? 30 : 31 - 2 * (c - 3);
        return rgb(level, level, level);
    }
    // The palette's main channel and a second, tinting channel.
    const uint32_t hue = run % 3, tint = (run + 1 + run / 3) % 3;
    uint32_t ch[3] = {0, 0, 0};
    if (c == 1) {
        ch[0] = ch[1] = ch[2] = 20, ch[hue] = 31;
    } else if (c == 2) {
        ch[hue] = 28, ch[tint] = 8;
    } else if (c == 3) {
        ch[0] = ch[1] = ch[2] = 28, ch[hue] = 31;
    } else {
        ch[hue] = 31 - 2 * (c - 3), ch[tint] = (15 - c) / 2;
    }
    return rgb(ch[0], ch[1], ch[2]);
}

// The stage-clear walk ends at x $0FD0 in stages 0-8 ($BAB3, a word per
// stage; stage 9's would be the held poses' first bytes), but in stage 5,
// the background-layer boss's arena at the map's start, at x $0200: past
// the boss's walk (x 0x80-0x180) and out of the view; and in the mode-7
// stages 3 and 4 at x $03D0 (below).
constexpr uint32_t kWalkEndStages = 9;
constexpr uint16_t kPlayerWalkEnd = 0x0FD0, kArenaWalkEnd = 0x0200;
// On the mode-7 stages 3 and 4 it ends on their plane (1024 pixels wide),
// past the gate behind the boss (boss_tables.h).
constexpr uint16_t kPlaneWalkEnd = 0x03D0;
constexpr uint16_t player_walk_end(uint32_t stage) {
    return stage == kLayerBossStage ? kArenaWalkEnd : mode7_stage(stage) ? kPlaneWalkEnd : kPlayerWalkEnd;
}
// The sequences of the held pose, the drop and the fixed pose ($BAC5,
// $BACE, $BADD): forms 0-4, then forms 5-8.
constexpr uint8_t kPlayerHeldSequence = 0x0F, kPlayerFormHeldSequence = 3;
constexpr uint8_t kPlayerDropSequence = 5, kPlayerFormDropSequence = 2;
constexpr uint8_t kPlayerPoseSequence = 0x10, kPlayerFormPoseSequence = 0;
// Stage 0's three top walls ($BA32): x word w, offset o, width n; x stops
// where (x - w + o) mod 65536 < n, so at [w - o, w - o + n).
constexpr uint16_t kPlayerTopWalls[3][3] = {{0x0310, 0x10, 0x40}, {0x0710, 0x10, 0x40}, {0x0B10, 0x10, 0x40}};

void put_player_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
