// The light enemies' shared calls (enemy_kit.h).
#include "games/tallowmere/program/enemies/enemy_kit.h"

#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace kit {

// Player bits and points share one word: a hit result of 0x105 with points 0x30 gives 0x130, or
// 0x190 with the cheat on. `points` must leave bits 8-9 clear, or the OR would name another
// player.
void award(uint32_t o, uint16_t points) {
    uint16_t d0 = static_cast<uint16_t>((obj_w(o, obj::hit_result) & 0x300) | points);
    // This is a sum, not an OR: points of 0xA0 or more would carry into bit 8 and change the
    // player.
    if (cheat_is_on(0) == 1) d0 = static_cast<uint16_t>(d0 + kCheatAward);
    m68k_set_low_w(M68kRegs.D0, d0);
    call(o, score_award_queue_push);
}

void owner_count_lower(uint32_t o) {
    const uint32_t owner = obj_l(o, kOwner);
    // The link may be 0 or stale, so it is tested before anything is read through it; the range
    // test has to come before the read of the active byte.
    if (owner == 0 || !image_contains(owner, kObjectBytes) || obj_b(owner, obj::active) == 0) return;
    owner_count_lower_at(owner, kOwnerCount);
}

uint32_t hitter(uint32_t o) { return items::player_of(obj_w(o, obj::hit_result)); }

// Depth goes in D1 here, not in D2 as position_d0_d2 would place it.
void probe(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
    call(o, stage_map_probe);
}

void position_d0_d2(int16_t x, int16_t y, int16_t z) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
}

// Runners with different D7 values get different test frames: with mask 7, D7 = 0 passes on frame
// 0 and D7 = 1 on frame 7.
bool paced(uint16_t d7, uint16_t mask) { return (static_cast<uint16_t>(a5_rw(kModeFrames) + d7) & mask) == 0; }

void item_at(uint32_t o, int16_t x, int16_t y, int16_t z, uint8_t kind) {
    position_d0_d2(x, y, z);
    m68k_set_low_w(M68kRegs.D3, kind);
    call(o, spawn_g_type4);
}

void drop(uint32_t o, uint16_t table) {
    m68k_set_low_w(M68kRegs.D3, table);
    call(o, obj_drop_random);
}

// A1 is read straight after the call, since a later routine may overwrite it.
uint32_t nearest_player(uint32_t o) {
    call(o, target_player_nearest);
    return M68kRegs.A1;
}

// Worked in int, so a defence above the attack can't wrap: attack 10 against defence 14 gives -4,
// raised to 1. The miss is noted for each blow, however small.
int player_blow(uint32_t p, int16_t attack) {
    recorder_note_miss();
    int damage = attack - obj_ws(p, 68);
    if (damage < 1) damage = 1;
    int left = obj_ws(p, obj::vitality) - damage;
    if (left < 0) left = 0;
    obj_set_w(p, obj::vitality, static_cast<uint16_t>(left));
    return left;
}

}  // namespace kit

}  // namespace tallowmere
