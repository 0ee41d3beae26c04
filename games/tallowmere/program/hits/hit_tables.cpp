// The hit-box and guard tables. The hit-box rows at offsets 0, 12, 36 and 48
// and the number of guarding draws in each group of 16 are the game's; the
// other boxes, and which draws of a group guard, are our own.
#include "games/tallowmere/program/hits/hit_tables.h"

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

namespace {

constexpr std::array<HitBox, kHitBoxes> make_boxes() {
    std::array<HitBox, kHitBoxes> t{};
    for (int i = 1; i < kHitBoxes; ++i) {
        // Bodies and blows of growing reach: a body box over the feet for the
        // even rows, a blow reaching ahead for the odd ones.
        const auto w = static_cast<int16_t>(8 + 4 * (i % 6));
        const auto h = static_cast<int16_t>(12 + 4 * (i % 5));
        if (i % 2 == 0)
            t[i] = {2, 4, 0, w, h, h};
        else
            t[i] = {2, 6, static_cast<int16_t>(8 + 4 * (i % 7)), w, static_cast<int16_t>(8 + 2 * (i % 9)),
                    static_cast<int16_t>(h / 2)};
    }
    t[0] = {};
    t[1] = {2, 4, 0, 8, 24, 16};     // byte offset 12
    t[3] = {2, 7, -16, 32, 4, 20};   // 36
    t[4] = {2, 4, 48, 16, 32, 8};    // 48
    // Ours, for the raiders' frames (data/raider_animations.h): a blow reaching
    // toward decreasing X, and a large body.
    t[150] = {2, 6, -64, 24, 24, 16};  // 1800
    t[151] = {2, 8, 0, 24, 40, 40};    // 1812
    // The giant's body: the flinch box 864 and the knock-back box 1548 its
    // walk takes by turns (data/heavy_boss_animations.h).
    t[72] = {2, 10, 0, 32, 48, 48};   // 864
    t[129] = {2, 10, 0, 32, 48, 48};  // 1548
    // Ours, for the hovering trio (data/trio_acrobat_animations.h): a body
    // that reaches from its height down toward the floor.
    t[152] = {2, 6, 0, 16, -48, 56};  // 1824
    return t;
}

// The guarding draws of each group: class, level, band.
constexpr uint8_t kGuardCounts[3][8][4] = {
    {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 3, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}, {2, 3, 5, 6}, {2, 4, 5, 6}, {2, 4, 5, 6}},
    {{2, 2, 3, 4}, {2, 2, 3, 4}, {2, 3, 4, 4}, {2, 3, 4, 5}, {2, 3, 5, 6}, {2, 4, 5, 6}, {3, 4, 5, 6}, {3, 4, 5, 6}},
    {{1, 1, 1, 1}, {1, 1, 2, 2}, {1, 1, 2, 3}, {1, 1, 2, 3}, {1, 1, 2, 4}, {1, 1, 3, 4}, {1, 1, 3, 5}, {1, 1, 4, 5}},
};

constexpr std::array<uint8_t, kGuardTableBytes> make_guards() {
    std::array<uint8_t, kGuardTableBytes> t{};
    for (int c = 0; c < 3; ++c)
        for (int level = 0; level < 8; ++level)
            for (int band = 0; band < 4; ++band) {
                // The guarding draws spread over the group.
                const int n = kGuardCounts[c][level][band];
                const int group = c * 512 + level * 64 + band * 16;
                for (int k = 0; k < n; ++k) t[static_cast<std::size_t>(group + (k * 16) / n + (level + band) % 2)] = 1;
            }
    return t;
}

}  // namespace

constexpr std::array<HitBox, kHitBoxes> kHitBoxTable = make_boxes();
constexpr std::array<uint8_t, kGuardTableBytes> kGuardTable = make_guards();

uint32_t hit_box_entry(uint16_t offset) {
    if (offset == 0 || offset > sizeof kHitBoxTable - sizeof(HitBox)) return 0;
    return m68k_address(kHitBoxTable.data()) + offset;
}

}  // namespace tallowmere
