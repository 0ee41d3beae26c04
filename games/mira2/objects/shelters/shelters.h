// Troop shelters: structures the map draws that release a pop-out soldier
// every 60 frames until they are destroyed. Each is an invisible pool-A
// object with the hit box and hit points; a hit flashes its cells (variant
// 0: seven palette slots), destruction stamps the ruin, starts the
// variant's explosions and marks its spawn record done for good. Variants 1
// and 2 also hold the scroll to the right until they are destroyed.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamShelter = 710;
constexpr int kShelterVariants = 5;
constexpr int16_t kShelterScrollHoldX = 992;
constexpr int kShelterHitSound = 79;
constexpr int kShelterExitDirection = 16;

// A stamp of the variant tables: the cell block, its packed offset pair
// (x high, y low) from the shelter's map position, and the stamp's mask.
struct ShelterStamp {
    const MapStampBlock* block;  // null: nothing stamped
    uint32_t offsets;
    uint32_t mask;
};

struct ShelterVariant {
    uint16_t hp;
    uint8_t score_kind;
    int16_t box_w, box_h;      // half sizes
    bool palette_flash;        // variant 0: the flash is in the palette, not the cells
    bool holds_scroll;
    ShelterStamp flash, restore, ruin;
    int16_t death_dx, death_dy;       // where the death effect runs, from the shelter
    void (*death_effect)(GameObject&);  // runs with the spawn point there
    int16_t exit_dx, exit_dy;         // where the pop-out soldier climbs out
};
extern const ShelterVariant shelter_variants[kShelterVariants];
// Variant 1's second ruin stamp, into plane B's map 32 pixels above.
extern const ShelterStamp shelter_ruin_b;

// Variant 0's palette flash: bank and slots, its flash colour set.
constexpr int kShelterPaletteBank = 2;
constexpr int kShelterFlashSlot = 24;       // the flash colour set, whole
constexpr int kShelterWhiteSlots19 = 25;    // three slots: colours 1-9 white
constexpr int kShelterWhiteSlots0_10 = 28;  // two slots: colours 0 and 10-14 white
constexpr int kShelterWhiteSlot3 = 30;      // one slot: colours 3, 10 and 11 white
constexpr int kShelterPaletteSlots = 7;
extern const uint16_t shelter_flash_colours[16];

struct [[gnu::may_alias]] ShelterWork {
    uint8_t variant;  // 0-4
};
ShelterWork& shelter_work(GameObject& o);
const ShelterVariant& shelter_variant_of(GameObject& o);

extern const ObjectDescriptor shelter_kind;

// The spawn-list routines: the shelter at the spawn point, its map position
// from the record. shelter_v0 also clears shelter_destroyed.
GameObject* shelter_spawn(uint8_t variant, const uint8_t* record);
void shelter_v0(const uint8_t* record);
void shelter_v1(const uint8_t* record);
void shelter_v2(const uint8_t* record);
void shelter_v3(const uint8_t* record);
void shelter_v4(const uint8_t* record);

int shelter_run(GameObject& o);
int shelter_restore(GameObject& o);
int shelter_hit(GameObject& o);

// Script calls.
void shelter_release(GameObject& o, ScriptPos pos);
void shelter_ruin_stamp(GameObject& o, ScriptPos pos);
void shelter_exit_check(GameObject& o, ScriptPos pos);

}  // namespace mira2
