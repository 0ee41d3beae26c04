// An enemy's contact with a player: who can be touched, the damage and the
// hit reaction it starts, and the player's guard by chance or by input.
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace {

// Settles whether the object in A0 reaches the player in A2 and what that does to the player.
// hit_test_player filters by state, target and boxes, then player_hit chooses between a plain
// touch, a guard and damage. player_guard_test reports through the flags as well as D0, and
// player_hit branches on those flags right after the call. D2 carries the player bits from
// obj_hit_check throughout, so the paths here add to it, except a miss, which clears it.
uint32_t enemy() { return M68kRegs.A0; }
uint32_t player() { return M68kRegs.A2; }

void player_state_set(uint8_t state, uint8_t sub_state) {
    obj_set_b(player(), prh::kState, state);
    obj_set_b(player(), prh::kSubState, sub_state);
    obj_set_b(player(), prh::kState2, 0);
    obj_set_b(player(), prh::kState3, 0);
}

// Enemy X less player X (16-bit, signed).
int16_t enemy_x_side() { return static_cast<int16_t>(obj_w(enemy(), obj::x_pixel) - obj_w(player(), obj::x_pixel)); }

// The player faces a blow from the left (0x20) or from the right (0).
void knock_side_set() { obj_set_b(player(), prh::kKnockSide, enemy_x_side() < 0 ? 0x20 : 0); }

// State 4 with sub-state 0 is what a successful guard sets; the states for a struck player use
// sub-states 8 and 12.
bool guarding(uint32_t p) { return obj_b(p, prh::kState) == 4 && obj_b(p, prh::kSubState) == 0; }

void touched() {
    M68kRegs.D2 |= kHitTouched;
    m68k_flags_logic_w(static_cast<uint32_t>(M68kRegs.D2));
}

// The band of the guard table's group: one for each of vitality below 16,
// below 8, below 4.
int vitality_band(int16_t v) { return (v < 16) + (v < 8) + (v < 4); }

bool guards_by_chance(int player_class, int16_t v) {
    // Levels above 7 are held at 7 to stay inside the class's 512 entries.
    const int level = obj_b(player(), prh::kGuardLevel) > 7 ? 7 : obj_b(player(), prh::kGuardLevel);
    // Class 3 at level 2 with vitality 10 gives 512 + 128 + 16 = 656, the first of its 16 draws.
    const int group = (player_class - 2) * 512 + level * 64 + 16 * vitality_band(v);
    const uint16_t word = a5_rw(kRandom18);
    // Adding 0x7777 moves the low four bits on by 7 modulo 16, so a draw of 15 is followed by 6 if
    // nothing else changes the cell.
    a5_ww(kRandom18, word + 0x7777u);
    return kGuardTable[static_cast<std::size_t>(group + (word & 15))] != 0;
}

// Holding the direction the blow comes from, shortly after the last press.
bool guards_by_input() {
    if (obj_w(player(), prh::kGuardTimer) >= 30) return false;
    const uint8_t n = obj_b(player(), pr::kIndex);
    if (n >= kPlayerCount) return false;
    const uint8_t held = a5_b(static_cast<uint16_t>(kLatchInputs + n));
    // An enemy at exactly the player's X falls to the second case and needs bit 0.
    return enemy_x_side() > 0 ? (held & 2) != 0 : (held & 1) != 0;
}

}  // namespace

void hit_test_player() {
    const uint32_t p = player(), e = enemy();
    const uint8_t state = obj_b(p, prh::kState);
    // Of the struck states only the guard can be met again, so a player in sub-state 8 or 12 is
    // not hit anew.
    if (obj_b(p, obj::active) == 0 || !(state == 2 || guarding(p))) return hit_none();
    if (a5_b(kFreezeByte) != 0) return hit_none();
    const uint8_t k = obj_b(e, obj::contact_target);
    if (k == 0) {
        // A contact target of 0 means an ordinary attack, which needs attack value left.
        if (obj_b(p, prh::kAttackPass) != 0 || obj_w(e, obj::attack) == 0) return hit_none();
    } else {
        if (obj_w(p, prh::kHeavy) != 0) return hit_none();
        // Values 1 to 127 name a single player, so 2 accepts only index 1; from 128 on, whichever
        // player is tested will do.
        if (k < 128 && k - 1 != obj_b(p, pr::kIndex)) return hit_none();
    }
    const uint32_t box = hit_box_entry(obj_w(p, obj::hitbox));
    if (box == 0) return hit_none();
    M68kRegs.A3 = box;
    if (!hit_boxes_overlap(p, box, obj_b(p, prh::kMirror) != 0, e, M68kRegs.A1, obj_b(e, obj::hit_mirror) != 0))
        return hit_none();
    player_hit();
}

void player_hit() {
    const uint32_t p = player(), e = enemy();
    // A targeted object only reports the touch; it deals no damage and starts no reaction.
    if (obj_b(e, obj::contact_target) != 0) return touched();
    if (guarding(p)) {
        M68kRegs.D2 |= kHitGuarded;
        return touched();
    }
    if (a5_b(kStageEndSignal) != 0) return hit_none();
    const int32_t kept_d2 = M68kRegs.D2;
    player_guard_test();
    // Reads the flags player_guard_test has just set, so nothing that changes them may come
    // between.
    if (m68k_ne()) return touched();
    M68kRegs.D2 = kept_d2;
    {
        const uint32_t a0 = M68kRegs.A0, a2 = M68kRegs.A2;
        const int32_t d2 = M68kRegs.D2;
        // The registers are put back after the recorder's call because the damage below still
        // works through A0, A2 and D2.
        recorder_note_miss();
        M68kRegs.A0 = a0, M68kRegs.A2 = a2, M68kRegs.D2 = d2;
    }
    uint8_t effects = obj_b(e, obj::contact_effect);
    int32_t damage = obj_ws(e, obj::attack) - obj_ws(p, pr::kDefence);
    // Defence never cancels a hit: attack 10 against defence 12 still costs 1.
    if (damage < 1) damage = 1;
    // Must follow the damage sum. With 0 here the same enemy is turned away by hit_test_player
    // until it is given attack value again.
    obj_set_w(e, obj::attack, 0);
    int32_t v = obj_ws(p, pr::kVitality) - damage;
    if (v <= 0) {
        v = 0;
        // Bit 0 forces the sub-state 12 reaction when vitality runs out, whatever the enemy's own
        // effect.
        effects |= 1;
    }
    obj_set_w(p, pr::kVitality, static_cast<uint32_t>(v));
    if (obj_w(p, prh::kHeavy) != 0) {
        player_state_set(4, 12);
    } else {
        player_state_set(4, 8);
        if (effects != 0) {
            player_state_set(4, 12);
            // Only bits 1 and 2 are added to the player's effects. If the result is nonzero, the
            // function returns before the knock side is set.
            const uint8_t kept = obj_b(p, prh::kEffects) | (effects & 6);
            obj_set_b(p, prh::kEffects, kept);
            if (kept != 0) return touched();
        }
    }
    knock_side_set();
    touched();
}

void player_guard_test() {
    const uint32_t p = player();
    const int player_class = obj_b(p, pr::kClass) & 15;
    // Classes past 4 have no row of the table (damaged data): they guard as
    // classes 0 and 1 do, not at all.
    if (obj_l(p, prh::kHeight) != 0 || obj_w(p, prh::kNoGuard) != 0 || obj_w(p, prh::kHeavy) != 0 || player_class < 2 ||
        player_class > 4) {
        M68kRegs.D0 = 0;
        m68k_flags_logic_w(0);
        return;
    }
    // Chance comes first, so the random cell moves on even when the input would have been enough.
    if (!guards_by_chance(player_class, obj_ws(p, pr::kVitality)) && !guards_by_input()) {
        M68kRegs.D0 = 0;
        m68k_flags_logic_w(0);
        return;
    }
    player_state_set(4, 0);
    // A guarded blow uses up the enemy's attack value just as a landed one does.
    obj_set_w(enemy(), obj::attack, 0);
    knock_side_set();
    M68kRegs.D2 |= kHitGuarded;
    M68kRegs.D0 = 1;
    m68k_flags_logic_w(static_cast<uint32_t>(M68kRegs.D2));
}

}  // namespace tallowmere
