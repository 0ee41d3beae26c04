// The hit tests of the play frame.
#include "games/fennimor/program/play/hit_tests.h"

#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Tests thrown barrels on even frames and the hero on odd ones, so each kind of hit is checked
// every second frame. The tests mostly leave marks in the records for other routines to act on: a
// collected content, for instance, is paid out by content_step.
constexpr uint8_t kRoamerBit = 0x80;

// One thrown barrel against the ten records from 0xE130.
void barrel_hits(uint16_t barrel, uint16_t sprite) {
    if (mem(barrel, kBarrelState) != kBarrelFlying) return;
    uint8_t& hits = mem(barrel, kBarrelHits);
    for (int n = 0; n < kActorRecords; ++n) {
        const uint16_t record = pirate_record(n);
        const uint8_t use = mem(record, kPirateUse);
        if (!sprites_within(pirate_sprite(n), sprite, 13, 25)) continue;
        if (bonus_stage()) {
            // In a bonus stage nothing stops the barrel, and each active target counts as one hit.
            if (use != kActive) continue;
            mem(record, kPirateUse) = kFlightStart;
            ++hits;
            continue;
        }
        if (use != kActive && use != 0xFE) continue;
        mem(record, kPirateUse) = kFlightStart;
        const uint8_t flags = mem(record, kPirateFlags);
        if ((flags & 1) != 0) {
            // A pirate carrying a barrel stops the thrown one.
            ++hits;
            mem(record, kPirateDirection) = mem(barrel, kBarrelDirection);
            mem(barrel, kBarrelState) = kBarrelStopped;
            // Records after the carrier are not tested, as the barrel flies no further.
            return;
        }
        // A roamer adds 8, so one pirate and then the roamer make 9.
        hits = static_cast<uint8_t>(hits + ((flags & kRoamerBit) != 0 ? 8 : 1));
    }
}

}  // namespace

void barrel1_hits() { barrel_hits(kThrownBarrel1, kBarrelSprite1); }
void barrel2_hits() { barrel_hits(kThrownBarrel2, kBarrelSprite2); }

void hit_tests() {
    if ((mem(kFrameCount) & 1) != 0) {
        player_tests();
    } else {
        barrel1_hits();
        barrel2_hits();
    }
}

void player_tests() {
    if (mem(kHeroRecord) != kHeroInPlay) return;
    // hero_caught_test expects his Y in D and his X in E.
    Z80Regs.D = mem(kHeroSprite, kSpriteY);
    Z80Regs.E = mem(kHeroSprite, kSpriteX);
    hero_caught_test();
    content_pickup();
    content_pickup();
}

void content_pickup() {
    // While the hazards are out, the later records hold their data, which must not be read or
    // marked as contents.
    const int count = mem(kHazardsOut) != 0 ? 2 : kContentCount;
    for (int k = 0; k < count; ++k) {
        const uint16_t record = static_cast<uint16_t>(kContentRecords + kRecordBytes * k);
        if (mem(record, kContentState) != kContentResting) continue;
        if (sprites_within(static_cast<uint16_t>(kContentSprites + 4 * k), kHeroSprite, 14, 29)) {
            mem(record, kContentState) = kContentCollected;
        }
    }
}

}  // namespace fennimor
