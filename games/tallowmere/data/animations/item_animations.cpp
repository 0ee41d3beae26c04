// Our pickups' animation tables and the hidden initials (item_animations.h).
#include "games/tallowmere/data/animations/item_animations.h"

#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

// A frame descriptor of kind 0: one 4 x 4 sprite, its code in the first
// piece; byte +0 the visibility class, word +4 the hit box.
struct ItemFrame {
    uint8_t visibility, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(ItemFrame, piece) == 14);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kTakeBox = 12;
constexpr uint16_t kPage = 0x800;

// Tiles of page 8: hopper 0-2, kinds 1-18 two each from 4, ground 44-46,
// awards 48-59, orbs 60-64, upgrades 68 + 14 x class + sequence.
constexpr int kFrames = 68 + 5 * kUpgradeAnims;
constexpr ItemFrame frame_at(int tile) {
    const bool award = tile >= 48 && tile < 60;
    return {0, 0, 1, award ? uint16_t{0} : kTakeBox, 0, static_cast<uint16_t>(kSprite4x4 | 6), 0, 0,
            static_cast<uint16_t>(kPage + 4 * tile)};
}
struct Frames {
    ItemFrame f[kFrames];
    constexpr Frames() : f{} {
        for (int t = 0; t < kFrames; ++t) f[t] = frame_at(t);
    }
};
const Frames kItemFrames;

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }
uint32_t frame(int tile) { return address_of(&kItemFrames.f[tile]); }

constexpr size_t kRecordRoom = 200;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;

uint32_t put(int tile, uint8_t ticks, uint8_t control, uint16_t number) {
    AnimRecord& r = g_records[g_used++];
    r = {frame(tile), ticks, control, number};
    return address_of(&r);
}
uint32_t next_address() { return address_of(&g_records[g_used]); }

struct Tables {
    uint32_t hopper, kinds[kItemAnimTables], ground, award, orb, upgrade[5];
};

Tables build() {
    Tables t{};
    t.hopper = next_address();
    put(0, 8, kAnimEnd, 0);
    put(1, 8, kAnimEnd, 1);
    put(2, 6, kAnimEnd, 2);
    for (int k = 0; k < kItemAnimTables; ++k) {
        t.kinds[k] = next_address();
        put(4 + 2 * k, 8, kAnimNext, 0);
        put(5 + 2 * k, 8, kAnimLoop, 0);
        g_records[g_used++] = {t.kinds[k], 0, kAnimEnd, 0};  // the loop's address
    }
    t.ground = next_address();
    for (int s = 0; s < 6; ++s) put(44 + s / 2, 8, kAnimEnd, 0);
    t.award = next_address();
    for (int s = 0; s < kItemAwardAnims; ++s) put(48 + s, 48, kAnimEnd, 1);
    t.orb = next_address();
    for (int s = 0; s < kOrbAnims; ++s) put(60 + s, 8, kAnimEnd, 0);
    for (int c = 0; c < 5; ++c) {
        t.upgrade[c] = next_address();
        for (int s = 0; s < kUpgradeAnims; ++s) put(68 + kUpgradeAnims * c + s, 8, kAnimEnd, 0);
    }
    return t;
}
const Tables& tables() {
    static const Tables t = build();
    return t;
}

// Text words of our small font: the text layer's code 0xC080 + character.
constexpr uint16_t w(char c) { return static_cast<uint16_t>(0xC080 + static_cast<uint8_t>(c)); }
struct Message {
    uint8_t column, row;
    uint16_t attribute;
    uint16_t words[16];
};
const Message kMessage = {9, 14, 0, {w('N'), w('A'), w('M'), w('E'), w('S'), w(' '), w('F'), w('O'), w('R'), w(' '),
                                     w('G'), w('O'), w('N'), w('E'), 0x4040, 0x4040}};

}  // namespace

uint32_t item_hopper_anim_table() { return tables().hopper; }
uint32_t item_kind_anim_table(int index) {
    return tables().kinds[index >= 0 && index < kItemAnimTables ? index : 0];
}
uint32_t item_ground_anim_table() { return tables().ground; }
uint32_t item_award_anim_table() { return tables().award; }
uint32_t orb_anim_table() { return tables().orb; }
uint32_t upgrade_anim_table(int c) { return tables().upgrade[c >= 0 && c < 5 ? c : 0]; }

// Letter codes 0-25 are A-Z: the best five's middle initials read "WYVRN".
const uint8_t kHiddenInitials[5] = {13, 17, 21, 24, 22};
const uint8_t* hidden_initials_message() { return reinterpret_cast<const uint8_t*>(&kMessage); }

}  // namespace tallowmere
