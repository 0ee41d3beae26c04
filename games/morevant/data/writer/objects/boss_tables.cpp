#include "games/morevant/data/writer/objects/boss_tables.h"

#include <cmath>
#include <initializer_list>

#include "games/morevant/data/writer/rom_writes.h"
#include "games/morevant/data/writer/rule_tables.h"

namespace morevant::writer {

namespace {

void claim8(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim8(image, 0, address, value, "boss tables");
}
void claim16(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim16(image, 0, address, value, "boss tables");
}
// A 24-bit step of whole and 256ths of pixels (the fraction byte first).
void claim24(std::vector<uint8_t>& image, uint32_t address, int32_t step256) {
    const auto v = static_cast<uint32_t>(step256) & 0xFFFFFF;
    claim8(image, address, v);
    claim16(image, address + 1, v >> 8);
}
// A horizontal mirror of a direction of 32 steps (0 right, 8 down, 16 left).
constexpr uint32_t mirrored(uint32_t d) { return (16 - d) & 31; }

// The coil guardian: sweeps of 32-62 (vertical) and 48-108 (horizontal)
// frames, shots 20-50 frames apart plus 12 to 0 by level, the segments
// trailing the head 10 pixels apart, three segment scripts, bursts 4 frames
// apart, a wobble of up to 3 pixels, shots 0-0.75 pixels a frame faster by
// level.
void put_coil(std::vector<uint8_t>& image) {
    for (uint32_t r = 0; r < 16; ++r) {
        claim8(image, 0xBFE9 + r, 32 + 2 * r);
        claim8(image, 0xBFF9 + r, 48 + 4 * r);
        if (r < 15) claim8(image, 0xC009 + r, 20 + 2 * r);  // the 16th is the level table's first
        claim8(image, 0xC06E + r, r < 8 ? (r < 4 ? r : 7 - r) : 0);
    }
    for (uint32_t l = 0; l < 4; ++l) {
        claim8(image, 0xC018 + l, 12 - 4 * l);
        claim16(image, 0xC07E + 2 * l, 0x40 * l);
    }
    for (uint32_t n = 0; n < 12; ++n) {
        claim16(image, 0xC01C + 4 * n, 10 * (n + 1));
        claim16(image, 0xC01E + 4 * n, 0);
        claim8(image, 0xC04C + n, n < 6 ? 0 : n < 11 ? 1 : 2);
        claim8(image, 0xC062 + n, 4 * (n + 1));
    }
    const uint16_t scripts[3] = {0x21E0, 0x21E2, 0x21E4};
    for (uint32_t row = 0; row < 3; ++row) {
        claim8(image, 0xC058 + 2 * row, scripts[row] & 0xFF);
        claim8(image, 0xC059 + 2 * row, scripts[row] >> 8);
    }
}

// The three-headed boss: the necks' anchors 16 pixels apart (mirrored on the
// other side), the turns of a side switch as mirrors, the chains' step
// offsets, rests of 8-24 frames, the copies' tile slots and the heads' bits.
void put_trihead(std::vector<uint8_t>& image) {
    for (uint32_t k = 0; k < 10; ++k) {
        const auto dx = static_cast<int32_t>(16 * (k % 5)) - 32, dy = -static_cast<int32_t>(16 * (k / 5)) - 16;
        claim16(image, 0xC1F7 + 2 * k, static_cast<uint16_t>(k % 2 == 0 ? dx : dy));
        claim16(image, 0xC20B + 2 * k, static_cast<uint16_t>(k % 2 == 0 ? -dx : dy));
    }
    for (uint32_t d = 0; d < 32; ++d) {
        claim8(image, 0xC21F + d, mirrored(d));
        claim8(image, 0xC23F + d, mirrored(d));
    }
    for (uint32_t d = 0; d < 8; ++d) {
        claim8(image, 0xC25F + d, 7 - d);
        claim8(image, 0xC26F + d, 4 * d);
        claim8(image, 0xC277 + d, 4 * d + 2);
    }
    for (uint32_t i = 0; i < 4; ++i) {
        claim8(image, 0xC267 + i, 8 * i);
        claim8(image, 0xC26B + i, 8 * i + 4);
    }
    for (uint32_t i = 0; i < 9; ++i) {
        claim8(image, 0xC27F + i, 8 + 2 * i);
        claim8(image, 0xC288 + i, 24 - 2 * i);
    }
    for (uint32_t i = 0; i < 8; ++i) claim16(image, 0xC291 + 2 * i, 0x0100 + 0x20 * i);
    for (uint32_t n = 0; n < 3; ++n) claim8(image, 0xC2A1 + n, 1u << n);
}

// The segmented boss: a hover of 27 steps up to 8 pixels either way, the
// turns at an arc's end as mirrors (arc A's leftward swing, directions
// 10-22, into arc B's rightward one, 26-6, and back: the second table takes
// directions 26-31 at 7-12, so it ends at $CA1C), the body's and the
// crawler's probe points (a point below their middle, at $CA1D and $CA21,
// the lists their +0x13 names), the strike directions as they are aimed,
// made even (the pull-back table, read by half the direction, holds the
// reverse of the even ones, so the arm comes back along its way out); and the body's random lists, each level's directory entries
// 0x4A (flight times of 63-189 frames), 0x4C (the arc, and whether to drop
// crawlers: 0 or 1), 0x56 (one to three bobs) and 0x2A (0: hover) naming
// lists of its own.
void put_segmented(std::vector<uint8_t>& image) {
    const int16_t hover[27] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6, -7, -8, -4, 0};
    for (uint32_t p = 0; p < 27; ++p) claim16(image, 0xC9C3 + 2 * p, static_cast<uint16_t>(hover[p]));
    for (uint32_t d = 0; d < 0x17; ++d) claim8(image, 0xC9F9 + d, mirrored(d));
    for (uint32_t i = 0; i < kArcBTurns; ++i) claim8(image, 0xCA10 + i, mirrored(i < 7 ? i : i + 0x13));
    for (uint32_t probe : {kBodyProbe, kCrawlerProbe}) {
        claim16(image, probe, 0);
        claim16(image, probe + 2, probe == kBodyProbe ? kBodyProbeDrop : kCrawlerProbeDrop);
    }
    for (uint32_t a = 0; a < 0x1B; ++a) claim8(image, 0xCA25 + a, a & 0x1E);
    for (uint32_t d = 0; d < 16; ++d) claim8(image, 0xCA40 + d, (2 * d + 16) & 31);
    for (uint32_t level = 0; level < 4; ++level)
        for (uint32_t k = 0; k < kSegmentedLists; ++k) {
            const SegmentedList& list = kSegmentedBossLists[k];
            const uint32_t o = kSegmentedListsAt + 4 * (kSegmentedLists * level + k);
            claim8(image, kPickListsStart + o, 3);
            for (uint32_t v = 0; v < 3; ++v) claim8(image, kPickListsStart + o + 1 + v, list.values[v]);
            rom_put16(image, 0, kLevelDirectories + 0xC0 * level + list.entry, o);
        }
}

// The burrowing creature: body moves of 8-20 frames, two pixels a frame out
// along the phase's axis and back, body starts 16 pixels apart, bursts 8
// frames apart, four hidden frames.
void put_burrower(std::vector<uint8_t>& image) {
    for (uint32_t n = 0; n < 7; ++n) {
        claim8(image, 0xD0DB + n, n < 4 ? 8 : 12 + 4 * (n - 4));
        claim8(image, 0xD11E + n, 8 * n);
    }
    const int32_t out[4][2] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    for (uint32_t p = 0; p < 4; ++p) {
        claim24(image, 0xD0E2 + 6 * p, out[p][0] * 256);
        claim24(image, 0xD0E5 + 6 * p, out[p][1] * 256);
        claim24(image, 0xD0FA + 6 * p, -out[p][0] * 256);
        claim24(image, 0xD0FD + 6 * p, -out[p][1] * 256);
    }
    for (uint32_t n = 4; n < 7; ++n) {
        claim8(image, 0xD102 + 4 * n, 8 * (n - 3));
        claim8(image, 0xD103 + 4 * n, 0);
        claim16(image, 0xD104 + 4 * n, 16 * (n - 3));
    }
    for (uint32_t i = 0; i < 4; ++i) claim8(image, 0xD125 + i, i);
}

// The rotating boss's burst shots: five heights from the view's top, the
// motion preset and the facing of each of 24 shots (left and right by
// turns).
void put_rotor_shots(std::vector<uint8_t>& image) {
    for (uint32_t h = 0; h < 5; ++h) claim16(image, 0xD12D + 2 * h, 0x40 + 0x20 * h);
    for (uint32_t p = 0; p < 24; ++p) claim8(image, 0xD137 + p, 0x30);
    for (uint32_t p = 0; p < 16; ++p) claim8(image, 0xD14F + p, p & 1);
}

// The rotating boss's satellite rings: step groups of 32 directions (the
// directions the satellites take from the layer's angle), the ring pieces'
// and the core's kRotorRingRadius pixels from the layer's centre, the outer
// piece's kRotorOuterRadius, as the groups of the satellites' selectors.
void put_rotor_rings(std::vector<uint8_t>& image) {
    constexpr double kTurn = 6.283185307179586;
    const uint32_t bases[2] = {kRotorRingSteps, kRotorOuterSteps}, radii[2] = {kRotorRingRadius, kRotorOuterRadius};
    const uint32_t selectors[2] = {kRotorRingSelector, kRotorOuterSelector};
    for (uint32_t r = 0; r < 2; ++r) {
        for (uint32_t d = 0; d < 32; ++d) {
            const double a = kTurn * d / 32;
            rom_put_step(image, bases[r] + d, static_cast<int32_t>(std::lround(256.0 * radii[r] * std::cos(a))),
                         static_cast<int32_t>(std::lround(256.0 * radii[r] * std::sin(a))));
        }
        rom_put16(image, 0, 0xA648 + selectors[r], bases[r]);
    }
}

// The segmented creature: the aim's 32 directions as they stand and
// mirrored, the frame steps of stages 7 and 8.
void put_chain_creature(std::vector<uint8_t>& image) {
    for (uint32_t a = 0; a < 32; ++a) {
        claim8(image, 0xD32A + a, a);
        claim8(image, 0xD34A + a, mirrored(a));
    }
    claim8(image, 0xD375, 0);
    claim8(image, 0xD376, 4);
}

// The stage guardian: a patrol of 0x80 pixels on every stage, walks of
// 24-84 frames, pauses of 16-46, bursts of 2-4 (first form) and 3-5 (second
// form) shots, firing delays shorter by level, the waits around a wave; its
// chain's segments 4 frames apart from 40, the chain head's scripts and facings by
// direction (left for directions 5-11).
void put_guardian(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < kBossStages; ++s) claim16(image, 0xD433 + 2 * s, 0x0080);
    for (uint32_t r = 0; r < 16; ++r) {
        claim8(image, 0xD445 + r, 24 + 4 * r);
        claim8(image, 0xD455 + r, 16 + 2 * r);
        claim8(image, 0xD465 + r, 2 + r % 3);
        claim8(image, 0xD475 + r, 3 + r % 3);
    }
    // Outside the scene actors' positions at $D4A0-$D4DB.
    for (uint32_t i = 0; i < 0x40; ++i) {
        const uint32_t level = i / 16, r = i % 16;
        if (0xD485 + i < 0xD4A0) claim8(image, 0xD485 + i, 120 - 20 * level + 2 * r);
        if (0xD4C5 + i > 0xD4DB) claim8(image, 0xD4C5 + i, 150 - 20 * level + 2 * r);
    }
    // The waits after a wave of levels 2 and 3 are the chain's first two
    // segment delays.
    for (uint32_t l = 0; l < 4; ++l) {
        claim8(image, 0xD505 + l, 60 - 10 * l);
        if (l < 2) claim8(image, 0xD509 + l, 90 - 30 * l);
    }
    for (uint32_t k = 0; k < 6; ++k) claim8(image, 0xD50B + k, 40 + 4 * k);
    // The chain head's scripts and facings by direction ($D511 / $D531) are
    // the background-layer boss's spread shots' table, which both read:
    // layer_boss_tables.cpp writes it.
}

// The four-part boss: the body at the walk's middle, the sensor 0x80 pixels
// before it, the arms on the body; a pixel a frame up or down, a bob of half
// a pixel, the arms 24 pixels to either side.
void put_four_part(std::vector<uint8_t>& image) {
    const uint16_t starts[4][2] = {{0x1020, 0x02C0}, {0x0FA0, 0x02C0}, {0x1020, 0x02C0}, {0x1020, 0x02C0}};
    for (uint32_t i = 0; i < 4; ++i) {
        claim16(image, 0xD608 + 4 * i, starts[i][0]);
        claim16(image, 0xD60A + 4 * i, starts[i][1]);
    }
    claim24(image, 0xD618, -256);
    claim24(image, 0xD61C, 256);
    claim24(image, 0xD620, 128);
    claim24(image, 0xD624, -128);
    const int16_t arms[4] = {-24, 24, 24, -24};
    for (uint32_t i = 0; i < 4; ++i) {
        claim16(image, 0xD628 + 4 * i, static_cast<uint16_t>(arms[i]));
        claim16(image, 0xD62A + 4 * i, 0);
    }
}

}  // namespace

std::vector<PlacedObject> boss_placements(uint32_t stage) {
    std::vector<PlacedObject> v;
    if (stage >= kBossStages || kStageBosses[stage].type == 0) return v;
    const BossSpot b = boss_spot(stage), g = gate_spot(stage);
    v.push_back({kStageBosses[stage].type, kStageBosses[stage].parameter, b.x, b.y});
    if (gate_stage(stage)) v.push_back({kSlideGateType, 0, g.x, g.y});
    return v;
}

void put_boss_tables(std::vector<uint8_t>& image) {
    put_coil(image);
    put_trihead(image);
    put_segmented(image);
    put_burrower(image);
    put_rotor_shots(image);
    put_rotor_rings(image);
    put_chain_creature(image);
    put_guardian(image);
    put_four_part(image);
}

}  // namespace morevant::writer
