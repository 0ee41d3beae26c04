// What a player's attack does to the object it struck: the reaction chosen by
// the victim's damage class (+70: 0, 4, 8) and the attack's kind (+43 / 2:
// 1-9), and the hit spark.
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

namespace {

// Settles a hit once the boxes have met. hit_register builds the result word in D2, stamps the
// attack and calls one reaction from a table; the reaction moves power from the attack to the
// victim's vitality, may end the attack or empty the victim's own attack value, and leaves D2 and
// the flags for the caller. The reactions find both parties through A0 and A2 and the victim's box
// through A1, so these must hold until the reaction is over.
uint32_t victim() { return M68kRegs.A0; }
uint32_t attack() { return M68kRegs.A2; }

int16_t vitality() { return obj_ws(victim(), obj::vitality); }
int16_t power() { return obj_ws(attack(), obj::attack); }

// The attack is used up.
void spend() {
    // Both fields count: hit flags of 0 make hit_test_attack skip this attack, and the power of 0
    // leaves nothing to deal.
    obj_set_b(attack(), obj::hit_flags, 0);
    obj_set_w(attack(), obj::attack, 0);
}

// The attack takes what the victim had left and goes on with the rest.
// True when it was used up.
bool damage_with_overflow() {
    // Vitality 8 against power 5 leaves 3 and spends the attack. Vitality 5 against power 8 gives
    // -3, so the victim drops to 0 and the attack keeps 3 for its next victim. Equal values leave
    // 0 and count as used up.
    const uint16_t n = m68k_sub_w(static_cast<uint16_t>(vitality()), static_cast<uint16_t>(power()));
    if (m68k_ge()) {
        obj_set_w(victim(), obj::vitality, n);
        spend();
        return true;
    }
    obj_set_w(attack(), obj::attack, m68k_neg_w(n));
    obj_set_w(victim(), obj::vitality, 0);
    return false;
}

// The victim loses the attack's power, down to 0 at most.
void lose_power() {
    const uint16_t n = m68k_sub_w(static_cast<uint16_t>(vitality()), static_cast<uint16_t>(power()));
    obj_set_w(victim(), obj::vitality, m68k_lt() ? 0 : n);
}
void plain_damage() {
    lose_power();
    spend();
}
// The attack keeps its power and its hit flags, so it can strike further objects at full strength.
void floor_damage() { lose_power(); }

// The attack's routine goes to its end.
void end_attack() {
    obj_set_b(attack(), obj::routine, 4);
    obj_set_b(attack(), obj::sub_state, 0);
    obj_set_b(attack(), obj::sub_state2, 0);
    obj_set_b(attack(), obj::sub_state3, 0);
}

// An enemy without attack value no longer hurts on contact: hit_test_player turns it away when its
// contact target is 0.
void disarm() { obj_set_w(victim(), obj::attack, 0); }
void marker_clear() { obj_set_b(victim(), obj::hit_marker, 0); }

void mark() {
    // Adds to D2 and does not replace it, so the owner's number and the bits set by hit_register
    // stay.
    M68kRegs.D2 = (M68kRegs.D2 | obj_w(attack(), obj::hit_result)) | kHitDamageMark;
}

void spark_at_attack() {
    int32_t offset = obj_b(attack(), hit::kSparkOffset);
    if ((obj_b(attack(), hit::kAttackFlip) & 0x20) != 0) offset = -offset;
    M68kRegs.D0 = static_cast<uint16_t>(obj_w(attack(), obj::x_pixel) + offset);
    hit_spark();
}
void spark_at_victim() {
    // A1 is still the victim's box entry from obj_hit_check, and byte 4 of it is the X offset,
    // negated below for a mirrored victim just as in the overlap test.
    int32_t offset = static_cast<int16_t>(m68k_read_w(M68kRegs.A1 + 4));
    if (obj_b(victim(), obj::hit_mirror) != 0) offset = -offset;
    M68kRegs.D0 = static_cast<uint16_t>(obj_w(victim(), obj::x_pixel) + offset);
    hit_spark();
}

bool vulnerable() { return (obj_b(victim(), obj::hit_flags) & hit::kVulnerable) != 0; }

// A reaction ends with a hit: D0 = 1, the result word from D2.
void struck() {
    M68kRegs.D0 = 1;
    m68k_flags_logic_w(static_cast<uint32_t>(M68kRegs.D2));
}

// Class 0.
void c0_k1() {
    if (damage_with_overflow()) end_attack();
    struck();
}
void c0_k2() {
    damage_with_overflow();
    struck();
}
void c0_k3() {
    end_attack();
    plain_damage();
    struck();
}
void c0_k4() {
    plain_damage();
    struck();
}
void c0_k5_body() {
    if (damage_with_overflow()) {
        end_attack();
        // Clearing the hold-off lets the spark of a used-up attack appear even when an earlier one
        // is recent; hit_spark then sets it to 8 again. The other branch respects the hold-off.
        obj_set_b(attack(), hit::kSparkHold, 0);
        spark_at_attack();
    } else {
        spark_at_victim();
    }
    struck();
}
void c0_k6_body() {
    damage_with_overflow();
    marker_clear();
    mark();
    struck();
}
void c0_k7_body() {
    end_attack();
    plain_damage();
    mark();
    struck();
}
void c0_k8_body() {
    // The one damaging reaction here that does not weaken the attack.
    floor_damage();
    marker_clear();
    mark();
    struck();
}
void c0_k9_body() {
    marker_clear();
    plain_damage();
    mark();
    struck();
}
void c0_k5() { c0_k5_body(); }
// Without the vulnerable bit the result is a miss, so obj_hit_check goes on to the next attack
// slot.
void c0_k6() { vulnerable() ? c0_k6_body() : hit_none(); }
void c0_k7() { vulnerable() ? c0_k7_body() : hit_none(); }
void c0_k8() { vulnerable() ? c0_k8_body() : hit_none(); }
void c0_k9() { vulnerable() ? c0_k9_body() : hit_none(); }

// Class 4.
void disarmed() {
    disarm();
    struck();
}
void c4_k2() {
    spend();
    disarm();
    // D2 keeps the value from hit_register, so the hit still counts although the victim loses no
    // vitality.
    obj_set_b(attack(), obj::hit_reaction, 4);
    M68kRegs.D0 = 1;
    m68k_flags_logic_b(4);
}
void c4_k3() {
    end_attack();
    c4_k2();
}
void c4_k5() { vulnerable() ? c0_k5_body() : disarmed(); }
void c4_k6() {
    if (vulnerable()) {
        c0_k6_body();
    } else {
        disarm();
        marker_clear();
        struck();
    }
}
void c4_k7() { vulnerable() ? c0_k7_body() : disarmed(); }
void c4_k8() { vulnerable() ? c0_k8_body() : disarmed(); }
void c4_k9() {
    // Differs from the class 0 reaction in leaving the victim's hit marker as it is.
    if (!vulnerable()) return disarmed();
    plain_damage();
    mark();
    struck();
}

// Class 8.
void ended_and_spent() {
    // The victim's vitality is untouched: the attack stops and is emptied, yet the contact is
    // reported as a hit.
    end_attack();
    spend();
    struck();
}
void spent() {
    spend();
    struck();
}
void c8_k5() {
    if (vulnerable()) return c0_k5_body();
    spark_at_victim();
    struck();
}

using Reaction = void (*)();
constexpr int kKinds = 10;
// Kind 0 comes from an attack whose hit flags are just 1, and it counts as a miss. Class 8 shares
// the class 0 entries from kind 6 on.
constexpr Reaction kReactions[3][kKinds] = {
    {hit_none, c0_k1, c0_k2, c0_k3, c0_k4, c0_k5, c0_k6, c0_k7, c0_k8, c0_k9},
    {hit_none, disarmed, c4_k2, c4_k3, c4_k2, c4_k5, c4_k6, c4_k7, c4_k8, c4_k9},
    {hit_none, ended_and_spent, spent, ended_and_spent, spent, c8_k5, c0_k6, c0_k7, c0_k8, c0_k9},
};

}  // namespace

void hit_register() {
    M68kRegs.D2 = obj_b(attack(), hit::kAttackOwner) * 256 + kHitByAttack;
    const uint8_t damage_class = obj_b(victim(), obj::hit_reaction);
    obj_set_b(attack(), obj::hit_reaction, damage_class);
    // Written before the lookup, so the attack keeps this marker and the victim's class even when
    // the reaction turns out to be hit_none.
    obj_set_b(attack(), obj::hit_marker, 1);
    // Division drops the low bits: class 4 gives row 1, and hit flags of 11 give kind 5, the same
    // as 10.
    const unsigned row = damage_class / 4u, kind = obj_b(attack(), obj::hit_flags) / 2u;
    // A damage class or kind the table does not have (damaged data) does nothing.
    if (row >= 3 || kind >= kKinds) return hit_none();
    kReactions[row][kind]();
}

void hit_spark() {
    const uint32_t a = attack(), v = victim();
    if (obj_b(a, hit::kSparkHold) == 0) {
        const int16_t attack_z = obj_ws(a, obj::z_pixel), victim_z = obj_ws(v, obj::z_pixel);
        // D2 holds the result word so far, and the reaction still needs A0 and A1, so they are
        // kept across the spawn.
        const int32_t kept_d2 = M68kRegs.D2;
        const uint32_t kept_a0 = M68kRegs.A0, kept_a1 = M68kRegs.A1;
        m68k_set_low_w(M68kRegs.D1, obj_w(a, obj::y_pixel));
        // Takes the smaller of the two depths less one: an attack at 40 and a victim at 36 give
        // 35.
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>((attack_z < victim_z ? attack_z : victim_z) - 1));
        m68k_set_low_b(M68kRegs.D4, obj_b(a, hit::kAttackParameter));
        obj_set_b(a, hit::kSparkHold, 8);
        spawn_e_type12();
        M68kRegs.D2 = kept_d2;
        M68kRegs.A0 = kept_a0, M68kRegs.A1 = kept_a1, M68kRegs.A2 = a;
    }
    // Runs with or without a spark, so the hold-off limits the effect and not the damage mark.
    mark();
}

}  // namespace tallowmere
