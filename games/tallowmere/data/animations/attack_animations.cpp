// Our player attacks' animation tables (attack_animations.h).
#include "games/tallowmere/data/animations/attack_animations.h"

#include <array>
#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0: one 4 x 4 sprite, its code in the first
// piece; byte +0 the visibility class, word +4 the hit box.
struct FrameDescriptor {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(FrameDescriptor, piece) == 14);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kAttackPage = 0x800;  // the attacks' tiles: page 8, four frames of each table

// A run of `length` records from `first`: each shows for `ticks`, the last
// ends the sequence; the record's word +6 counts from `number` by `step`.
struct Run {
    int first, length;
    uint8_t ticks;
    uint16_t number, step;
};

struct TableShape {
    int records;
    uint16_t hitbox;
    std::array<Run, 8> runs;  // unused runs have length 0
    int repeat_from = 0;      // then runs of `repeat` records from here to the end
    int repeat = 0;
};

// Records outside every run are single frames that end at once.
const TableShape kShapes[kAttackAnims] = {
    {12, 24, {{{0, 4, 6, 0, 0}, {4, 4, 6, 0, 0}, {8, 4, 6, 0, 0}}}},
    // The straight shot flies 43 above the ground: its box (the game's row
    // at 36) reaches down over a standing body.
    {8, 36, {}},
    {4, 0, {{{0, 4, 2, 0, 0}}}},
    {4, 0, {{{0, 4, 4, 0, 0}}}},
    // Blades add the word's low byte to their power; the swing's word is its
    // reach ahead of the player.
    {94, 26, {{{0, 6, 4, 0, 1}, {6, 6, 4, 2, 1}, {12, 5, 3, 0, 1}, {17, 5, 3, 2, 1}, {33, 8, 2, 20, 2},
                {48, 6, 3, 0, 0}, {54, 5, 3, 0, 0}}}, 59, 5},
    {95, 24, {}, 0, 5},
    {6, 48, {{{0, 6, 3, 0, 0}}}},
    {8, 28, {{{0, 8, 4, 0, 0}}}},
    {18, 24, {{{3, 5, 3, 0, 0}, {13, 5, 3, 0, 0}}}},
};

std::array<FrameDescriptor, kAttackAnims * 4> g_frames{};
std::array<AnimRecord, 256> g_records{};
std::array<uint32_t, kAttackAnims> g_tables{};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

bool build() {
    size_t used = 0;
    for (int t = 0; t < kAttackAnims; ++t) {
        const TableShape& shape = kShapes[t];
        for (int f = 0; f < 4; ++f)
            g_frames[t * 4 + f] = {0, 0, 1, shape.hitbox, 0, static_cast<uint16_t>(kSprite4x4 | (t & 7)), 0, 0,
                                   static_cast<uint16_t>(kAttackPage + 16 * t + 4 * f)};
        AnimRecord* table = &g_records[used];
        g_tables[t] = address_of(table);
        for (int r = 0; r < shape.records; ++r)
            table[r] = {address_of(&g_frames[t * 4 + r % 4]), 4, kAnimEnd, 0};
        auto put = [&](const Run& run) {
            for (int i = 0; i < run.length; ++i)
                table[run.first + i] = {address_of(&g_frames[t * 4 + i % 4]), run.ticks,
                                        i + 1 == run.length ? kAnimEnd : kAnimNext,
                                        static_cast<uint16_t>(run.number + run.step * i)};
        };
        for (const Run& run : shape.runs)
            if (run.length != 0) put(run);
        if (shape.repeat != 0)
            for (int first = shape.repeat_from; first + shape.repeat <= shape.records; first += shape.repeat)
                put({first, shape.repeat, 3, 0, 0});
        used += static_cast<size_t>(shape.records);
    }
    return used <= g_records.size();
}
const bool g_built = build();

}  // namespace

uint32_t attack_anim_table(AttackAnim which) {
    static_cast<void>(g_built);
    return g_tables[static_cast<size_t>(which) % kAttackAnims];
}

uint16_t attack_anim_hitbox(AttackAnim which) { return kShapes[static_cast<size_t>(which) % kAttackAnims].hitbox; }

}  // namespace tallowmere
