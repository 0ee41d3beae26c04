/*
 * Fills the boxes, shot settings, damage and hit points of combat, mostly by rules over type,
 * class or weapon code. The writes all go through claim under one owner name. The background-layer
 * boss is the exception among the types: its box comes from its own constants and its hit points
 * are skipped.
 */
#include "games/morevant/data/writer/objects/combat_tables.h"

#include "games/morevant/data/writer/objects/layer_boss_tables.h"
#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr const char* kWho = "combat tables";

void claim(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_claim8(image, bank, address, value, kWho);
}
void claim_pair(std::vector<uint8_t>& image, uint32_t address, uint8_t a, uint8_t b) {
    claim(image, 0, address, a);
    claim(image, 0, address + 1, b);
}

void put_boxes(std::vector<uint8_t>& image) {
    constexpr uint32_t kPlayerBoxes = 0xDA62, kHitSizes = 0xDBDE, kSolid = 0xDD96, kCompanion = 0xDDB2;
    // The address gap sets the count: 0x17C bytes hold 190 pairs, and one more would land on the
    // first hit size.
    for (uint32_t t = 0; 2 * t < kHitSizes - kPlayerBoxes; ++t)
        claim_pair(image, kPlayerBoxes + 2 * t, kPlayerBoxHalfWidth, kPlayerBoxHalfHeight);
    for (uint32_t t = 0; t < kCombatTypes; ++t) {
        // Types 1 to 16 get half size 4, the others 8. A ground enemy changes only its half
        // height, so type 47 gets (8, 20).
        const uint8_t half = t >= 1 && t <= 16 ? kShotHalf : kHitHalf;
        bool ground = false;
        for (uint8_t g : kGroundEnemyTypes) ground = ground || g == t;
        if (t == kLayerBossHitPointsType)
            claim_pair(image, kHitSizes + 2 * t, kLayerBossBox[0], kLayerBossBox[1]);
        else
            claim_pair(image, kHitSizes + 2 * t, half, ground ? kGroundEnemyHalfHeight : half);
    }
    // The 196 type pairs end at byte 392, where the classes begin with half sizes 8 to 30. The row
    // after them starts at 416 and ends exactly at kSolid.
    for (uint32_t c = 0; c < 12; ++c) claim_pair(image, kHitSizes + 392 + 2 * c, 8 + 2 * c, 8 + 2 * c);
    for (uint32_t n = 0; n < 12; ++n) claim_pair(image, kHitSizes + 416 + 2 * n, 12, 12);
    for (uint32_t e = 0; e < (kCompanion - kSolid) / 2; ++e) claim_pair(image, kSolid + 2 * e, kSolidHalf, kSolidHalf);
    for (uint32_t e = 0; e < 8; ++e) claim_pair(image, kCompanion + 2 * e, kCompanionHalf, kCompanionHalf);
}

void put_shot_tables(std::vector<uint8_t>& image) {
    claim_pair(image, 0xBA66, 0, 3);  // the spread's first direction, facing right and left
    for (uint32_t code = 0; code < 16; ++code) claim(image, 0, 0xBA68 + code, kShotLimit[code]);
    claim_pair(image, 0xBA78, 0x00, 0x00);  // rising shots' draw bits
    claim_pair(image, 0xBA7A, 1, 2);        // the shooting animations, standing and crouching
    claim_pair(image, 0xBA7C, 0, 0);        // the frames that end them
    claim_pair(image, 0xBA7E, 0, 8);        // the alternating muzzles' first offset entries
    const uint8_t run[3] = {0x10, 0x00, 0x20}, draw[3] = {0x00, 0x01, 0x02};
    for (uint32_t i = 0; i < 3; ++i) {
        claim(image, 0, 0xBAD7 + i, run[i]);
        claim(image, 0, 0xBADA + i, draw[i]);
    }
    // Damage by weapon code: 1, 2 powered up; a rising shot 1 more.
    for (uint32_t code = 0; code < 16; ++code) {
        // Odd codes are the powered-up ones: code 3 stores 2, then 3 for a rising shot.
        const uint32_t damage = 1 + (code & 1);
        claim_pair(image, 0xEC1F + 2 * code, static_cast<uint8_t>(damage), static_cast<uint8_t>(damage + 1));
    }
}

// Each type takes four bytes, one a difficulty: type 2 at difficulty 3 is at 0xF131 and holds 4.
void put_hit_points(std::vector<uint8_t>& image) {
    // The background-layer boss's are its own table's.
    for (uint32_t t = 0; t < kCombatTypes; ++t)
        if (t != kLayerBossHitPointsType)
            for (uint32_t d = 0; d < 4; ++d) claim(image, 3, 0xF126 + 4 * t + d, 1 + d);
}

}  // namespace

void put_combat_tables(std::vector<uint8_t>& image) {
    put_boxes(image);
    put_shot_tables(image);
    put_hit_points(image);
}

}  // namespace morevant::writer
