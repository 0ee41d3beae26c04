// The two allocators of a stage: enemy records and sprite entries.
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

namespace {

// Hands out enemy records and sprite entries by first-fit search, marking each as taken in the
// same call (0x20 in a record's status, 0x80 in sprite_slot_used). Whoever takes one must clear
// the mark to free it.
bool take_entry(int first, int last, uint8_t* out) {
    for (int e = first; e <= last; ++e)
        if ((sprite_slot_used[e] & 0x80) == 0) {
            sprite_slot_used[e] |= 0x80;
            *out = static_cast<uint8_t>(e);
            return true;
        }
    return false;
}

}  // namespace

// A record is free only with both bit 0 and the reservation bit 0x20 clear. Returns 0 on success,
// 1 when full.
int object_slot_alloc(int* out) {
    for (int i = 0; i < kEnemyObjects; ++i)
        if ((enemy_objects[i].status & 0x21) == 0) {
            enemy_objects[i].status |= 0x20;
            *out = i;
            return 0;
        }
    return 1;
}

// Ranges 1 and 2 try their own pair first, then fall back to entries 4-15.
int sprite_slot_alloc(int range, uint8_t* out) {
    if (range == 1 && take_entry(24, 25, out)) return 0;
    if (range == 2 && take_entry(16, 17, out)) return 0;
    return take_entry(4, 15, out) ? 0 : 1;
}

int sprite_slot_alloc_high(uint8_t* out) {
    for (int e = 15; e >= 4; --e)
        if ((sprite_slot_used[e] & 0x80) == 0) {
            sprite_slot_used[e] |= 0x80;
            *out = static_cast<uint8_t>(e);
            return 0;
        }
    return 1;
}

void object_set_sprite(int slot, int entry) { enemy_objects[slot].sprite.slot = static_cast<uint8_t>(entry * 4); }

}  // namespace vantrel
