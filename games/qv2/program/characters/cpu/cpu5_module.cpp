// The first edition's computer-player module of character 5: the engine's
// module (its data, attacks, spinning kick, victory and computer block)
// without a projectile, with the first edition's throw boxes (standing and in
// the air), and its flurry held for the computer opponent's hold time.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/cpu/cpu_frame.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

// The standing throw's box and the air throw's.
constexpr ThrowBox kStandThrowBox = {-32, 53, 32, 16};
constexpr ThrowBox kAirThrowBox = {-30, 56, 37, 36};
constexpr uint8_t kProjectileSlot = 6;
constexpr uint8_t kFlurry = 1, kProjectile = 2;

// The flurry: held for the hold time the script gave its request, then the
// stand.
void flurry(FighterRecord& f) {
    galvo::Char5CpuWork& w = galvo::char5_cpu_work(f);
    if (f.step == 0) {
        f.step = 1;
        w.flurry_timer = cpu_sides[f.side & 1].script.hold_time;
        galvo::player_anim_set(galvo::kChar5FlurrySet, galvo::move_strength(f));
        return;
    }
    if (w.flurry_timer == 0 || --w.flurry_timer == 0) return galvo::player_move_end_stand();
    galvo::player_anim_step();
}

}  // namespace

void cpu5_special() {
    FighterRecord& f = galvo::current_fighter();
    switch (f.attack_button) {
    case kFlurry: return flurry(f);
    // No projectile in this edition: the request ends at once.
    case kProjectile: return galvo::player_move_end_stand();
    default: return galvo::char5_cpu_special();
    }
}

void cpu5_main() {
    FighterRecord& f = galvo::current_fighter();
    if (f.cpu_special_request && f.hit_stop == 0) return cpu5_special();
    // The standing throw's test takes the fighter's own box (the QZ3 rules).
    if (f.step == 0) throw_box_put(f, kStandThrowBox);
    galvo::char5_cpu_normal_attack();
}

int8_t cpu5_jump_attack() {
    throw_box_put(galvo::current_fighter(), kAirThrowBox);
    return galvo::char5_cpu_attack_start();
}

void cpu5_init() {
    // The engine's init enters projectile type 6; this edition's character 5
    // has none, so the slot keeps what it held.
    const auto slot = galvo::projectile_routine_table[kProjectileSlot];
    galvo::char5_cpu_init();
    galvo::projectile_routine_table[kProjectileSlot] = slot;
    cpu_routines_put({cpu5_init, cpu5_special, cpu5_main, cpu5_jump_attack});
}

}  // namespace qv2
