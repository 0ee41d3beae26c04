// Stun: the points a blow adds by the rules edition, the check against the
// dizzy threshold, and the start of dizziness.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

// Points of the current blow for editions other than 0, pooled here so that stun_check can adjust
// and floor them before they join the fighter's total.
int16_t stun_add = 0;

namespace {

constexpr uint8_t kQz3 = 0, kGalvo = 2;
constexpr int16_t kDizzyQz3 = 30, kDizzy = 31;
constexpr int16_t kHeavyFrames = 120;
constexpr uint8_t kTypeStandingHit = 6, kTypeTrip = 7, kTypeDoubled = 11;

FighterRecord& fighter() { return *hot_state().current_fighter.get(); }
bool guarded(const FighterRecord& f) { return f.blocked != 0 || f.reaction_type == 3 || f.reaction_type == 4; }
// Strengths of 3 and above share row 2, which keeps the index within 0-2.
int strength_row(const FighterRecord& f) { return f.reaction_strength < 3 ? f.reaction_strength : 2; }
bool attack_id(int32_t id) { return id >= 16 && id <= 31; }

// The target of the points is the fighter's own total for edition 0 and stun_add for the others;
// the frames go straight to the fighter's timer in both cases.
void add(FighterRecord& f, int16_t& points, StunPair pair) {
    points = int16_t(points + pair.points);
    f.stun_timer = int16_t(f.stun_timer + pair.frames);
}

void gain_qz3(FighterRecord& f) {
    if (attack_id(f.last_hit_id)) {
        // The low four bits turn ids 16-31 into 0-15: id 18 takes row 2, while ids 20 and above
        // share the late entry.
        const int k = f.last_hit_id & 15;
        add(f, f.stun_points, k < 4 ? kStunByIdQz3[k] : kStunByIdQz3Late);
    } else if (f.heavy_hit) {
        add(f, f.stun_points, {int16_t(f.reaction_type == kTypeDoubled ? 8 : 15), kHeavyFrames});
    } else if (f.reaction_type == kTypeStandingHit) {
        add(f, f.stun_points, kStunStandingHitQz3);
    } else if (f.reaction_type == kTypeTrip) {
        add(f, f.stun_points, kStunTrip);
    } else {
        add(f, f.stun_points, kStunByStrengthQz3[strength_row(f)]);
    }
}

void gain_later(FighterRecord& f) {
    const int32_t id = f.edition == kGalvo && f.hit_kind == 1 ? f.last_projectile_id : f.last_hit_id;
    if (attack_id(id)) {
        const int k = id & 15;
        // The alternate set moves keys 5-15 up by 6, so id 21 gives key 5 and row 11, and id 31
        // reaches row 21.
        add(f, stun_add, kStunById[f.edition == kGalvo && alt_stun_set && k >= 5 ? k + 6 : k]);
    } else if (f.heavy_hit) {
        add(f, stun_add, {int16_t(f.reaction_type == kTypeDoubled ? 8 : 16), kHeavyFrames});
    } else if (f.reaction_type == kTypeStandingHit) {
        add(f, stun_add, kStunStandingHit[strength_row(f)]);
    } else if (f.reaction_type == kTypeTrip) {
        add(f, stun_add, kStunTrip);
    } else {
        add(f, stun_add, kStunByStrength[strength_row(f)]);
    }
}

}  // namespace

void stun_gain() {
    FighterRecord& f = fighter();
    if (guarded(f)) return;
    if (f.edition == kQz3) {
        // A pending dizziness starts at once: no points are added and no random byte is drawn.
        if (f.dizzy_pending) return dizzy_start();
        gain_qz3(f);
    } else {
        // Returning before the pool is cleared leaves stun_add as the previous blow set it.
        if (f.stun_guard > 0) return;
        stun_add = 0;
        if (f.dizzy_pending) return dizzy_start();
        gain_later(f);
    }
    stun_check();
}

void stun_check() {
    FighterRecord& f = fighter();
    if (f.edition == kQz3) {
        f.stun_points = int16_t(f.stun_points + kStunAdjust[random_byte() & 31]);
        if (f.stun_points >= kDizzyQz3) dizzy_start();
        return;
    }
    stun_add = int16_t(stun_add + kStunAdjust[random_byte() & 31]);
    if (!f.no_stun_hit) {
        // Only a negative sum becomes 1 here, so a blow that comes to 0 still adds nothing unless
        // the character branch below raises it.
        if (stun_add < 0) stun_add = 1;
        if (f.character == 7 || f.character == 11) {
            stun_add = int16_t(stun_add + kExtraStun[random_byte() & 31]);
            if (stun_add < 1) stun_add = 1;
        }
    }
    // With no_stun_hit set neither floor has run, so a negative sum would lower the total.
    f.stun_points = int16_t(f.stun_points + stun_add);
    if (f.stun_points >= kDizzy) dizzy_start();
}

void dizzy_start() {
    FighterRecord& f = fighter();
    f.dizzy_pending = 1;
    f.stun_points = 0;
    f.stun_timer = 0;
    // The listed reactions keep their type and carry only the pending flag; the rest are turned
    // into reaction 9.
    switch (f.reaction_type) {
    case 7: case 12: case 13: case 14: case 15: case 17: return;
    default: f.reaction_type = 9;
    }
}

}  // namespace galvo
