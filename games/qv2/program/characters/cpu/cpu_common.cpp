/*
 * Overlays chosen routines on the current fighter's side table and carries a jumping attack from
 * its start to its last animation frame.
 */
#include "games/qv2/program/characters/cpu/cpu_common.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/states/basic_states.h"

namespace qv2 {

namespace {

template <class Routine>
void word_put(galvo::FighterTable& t, int word, Routine r) {
    // cpu8_init passes null for `special`, so word 6 keeps the engine's routine.
    if (r != nullptr) t.words[word] = galvo::routine_word(r);
}

}  // namespace

// Call it after the engine module's init, as cpu8_init and cpu9_init do, so these words land on
// top.
void cpu_routines_put(const CpuRoutines& r) {
    galvo::FighterTable& t = galvo::fighter_table(galvo::current_fighter().side);
    namespace w = galvo::fighter_table_word;
    word_put(t, w::init, r.init);
    word_put(t, w::special_move, r.special);
    word_put(t, w::normal_attack, r.main);
    word_put(t, w::cpu_attack_start, r.jump_attack);
    word_put(t, 19, r.word19);
    word_put(t, 20, r.word20);
    word_put(t, w::victory, r.victory);
    word_put(t, w::air_check, r.word3);
}

void jump_attack_run(galvo::FighterRecord& f, galvo::CharAirCheck start) {
    if (f.step == 0) {
        // Set before `start` runs, so later frames go on to the animation instead of starting
        // again.
        f.step = 1;
        if (start() == 0) galvo::player_move_end();
        return;
    }
    if (galvo::frame_last(f)) return galvo::player_move_end();
    galvo::player_anim_step();
}

}  // namespace qv2
