// The first edition's computer-player module of character 6: the engine's
// module (its data, attack starts with their throws and holds by distance,
// the command throw, the table attack, victory and computer block) with the
// first edition's main routine, one box for every throw test, the jumping
// attack's two variants, its spin (60 frames in place, no drift) and its
// command throw's numbers.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char6/char6_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr ThrowBox kThrowBox = {-37, 53, 37, 16};
// The command throw (the hold throw of box 11) tests the same box; its
// leap, throw and bounce in this edition's numbers.
constexpr galvo::Char6CommandThrowNumbers kCommandThrow = {2048, 72, 1, 640, 768, 72};
constexpr uint8_t kCommandThrowIndex = 1;
constexpr uint8_t kSpinSet = 32, kSpinVariant = 8, kJumpSet = 36;
constexpr int8_t kSpinFrames = 60;
constexpr int32_t kSpinVoice = 71, kSpinSound = 60;

void spin(FighterRecord& f) {
    if (f.step == 0) {
        f.attack_variant = kSpinVariant;
        f.step = 1;
        f.set_count(kSpinFrames);
        galvo::player_anim_set(kSpinSet, kSpinVariant);
        galvo::cpu_level_points_add();
        galvo::sound_play(0, kSpinVoice, f.side);
        return;
    }
    if (f.count() <= 1) return galvo::player_move_end_stand();
    f.set_count(int8_t(f.count() - 1));
    if ((galvo::frame_counter & 15u) == 0) galvo::sound_play(0, kSpinSound, f.side);
    galvo::player_anim_step();
}

}  // namespace

void cpu6_special() {
    FighterRecord& f = galvo::current_fighter();
    // The spins of the engine's table (0 and 3, and an index past it) are the
    // first edition's one spin; the command throw (1) and the table attack (2)
    // are the engine's.
    if (f.attack_button != 1 && f.attack_button != 2) return spin(f);
    if (f.attack_button == kCommandThrowIndex) {
        if (f.step == 0) throw_box_put(f, kThrowBox);
        return galvo::char6_cpu_command_throw(f, kCommandThrow);
    }
    throw_box_put(f, kThrowBox);
    galvo::char6_cpu_special();
}

void cpu6_main() {
    FighterRecord& f = galvo::current_fighter();
    if (hit_stop_wait(f)) return;
    if (f.cpu_special_request) return cpu6_special();
    // Every throw test of the attack starts takes this box (the QZ3 rules
    // test the fighter's own box whatever number the start asks for).
    throw_box_put(f, kThrowBox);
    galvo::char6_cpu_normal_attack();
}

int8_t cpu6_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    if (f.attack_button == 0) galvo::char6_work(f).repeat_ok = 0;
    f.attack_kind = 2;
    f.attack_variant = f.vx != 0 ? 3 : 0;
    galvo::player_anim_set(uint8_t(kJumpSet + (f.attack_button & 1)), f.attack_variant);
    galvo::attack_swing_sound(galvo::move_strength(f));
    return 1;
}

void cpu6_init() {
    galvo::char6_cpu_init();
    cpu_routines_put({cpu6_init, cpu6_special, cpu6_main, cpu6_jump_attack});
}

}  // namespace qv2
