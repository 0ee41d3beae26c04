// The first edition's computer-player modules of characters 1 and 2: the
// move-number design driven by the computer opponent's requests. Step 0 of
// the main routine picks the move (the throw records, the specials by the
// special request, the attack tables by `attack_kind`); the later steps run
// the move's routine as the human-player modules do, with the computer's
// hold time for the rapid move.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/program/cpu/cpu_frame.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

// Throw records by attack_kind x 3 + action (distance, box x, y, width,
// height, sound, move); the entries not listed are empty.
struct ThrowRecord {
    int8_t distance, box[4], sound, move;
};
constexpr ThrowRecord kThrows1[9] = {{}, {0, {0, 80, 64, 64}, 0, 25}, {0, {0, 80, 64, 64}, 0, 32}, {},
                                     {96, {0, 0, 0, 0}, 2, 6}, {0, {0, 80, 64, 64}, 0, 7}, {}, {}, {}};
constexpr ThrowRecord kThrows2[9] = {{}, {96, {0, 0, 0, 0}, 2, 30}, {0, {0, 80, 64, 64}, 0, 34}, {}, {}, {}, {}, {}, {}};
constexpr int32_t kRapidSound = 71;

FighterRecord& fighter() { return *galvo::hot_state().current_fighter.get(); }

const ThrowRecord* throws_of(const MoveNumberCharacter& c) { return c.character == 1 ? kThrows1 : kThrows2; }

// The throw records apply only to a standing request with a throw asked for;
// the index read is then 0, 3 or 6, empty in both modules.
bool throw_check(const MoveNumberCharacter& c, FighterRecord& f) {
    if (f.attack_kind != 0 || !f.cpu_throw_request) return false;
    const ThrowRecord& r = throws_of(c)[(3 * (f.attack_button & 1) + f.attack_kind) % 9];
    if (r.move == 0) return false;
    if (r.distance == 0) {
        for (int k = 0; k < 4; ++k) f.throw_box[k] = r.box[k];
        if (!galvo::throw_try(0)) return false;
    } else if (r.distance < f.gap) {
        return false;
    }
    f.attack_kind = 0;
    if (r.sound != 0) galvo::attack_swing_sound(r.sound - 1);
    mn_start_move(c, uint8_t(r.move));
    return true;
}

void special(const MoveNumberCharacter& c, FighterRecord& f) {
    MoveNumberWork& w = move_number_work(f);
    const uint8_t s = uint8_t(f.strength % 3);
    if (f.attack_button == 0) {
        w.refresh = cpu_sides[f.side & 1].script.hold_time;
        mn_start_move(c, c.rapid_moves[s]);
        return;
    }
    const ChargeMove& m = c.charge[s];
    f.vx = int16_t(f.facing == 1 ? m.speed : -m.speed);
    mn_start_move(c, m.move);
}

void entry(const MoveNumberCharacter& c, FighterRecord& f) {
    ++f.step;
    f.substep() = 0;
    move_number_work(f).hit_flag = 0;
    if (throw_check(c, f)) return;
    if (f.cpu_special_request) return special(c, f);
    switch (f.attack_kind) {
    case 0: return mn_attack_record(c, 0, 3 * (f.attack_button & 1) + f.strength % 3);
    case 1: return mn_attack_record(c, 1, 3 * (f.attack_button & 1) + f.strength % 3);
    default: return mn_attack_record(c, f.vx != 0 ? 3 : 2, 3 * (f.attack_button & 1) + f.strength % 3);
    }
}

// The computer's rapid move: the hold time counts down (the round's end
// stops it), then the ending and the stand.
void rapid_run(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    if (f.substep() == 0) {
        if (galvo::round_work.round_winner == 0 && w.refresh > 0) {
            --w.refresh;
            if (f.frame_flags() == 4 && f.frame_timer() == 1) galvo::sound_play(0, kRapidSound, f.side);
            return galvo::player_anim_step();
        }
        f.substep() = 1;
        if (c.rapid_end_entry != 0) galvo::player_anim_set(kFlatAnimSet, c.rapid_end_entry);
        return;
    }
    if (f.frame_flags() < 0 || c.rapid_end_entry == 0) {
        held_throw_end();
        f.cpu_special_request = 0;
        return galvo::player_to_stand();
    }
    galvo::player_anim_step();
}

void cpu_main(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    if (f.step == 0) return entry(c, f);
    if (f.hit_stop != 0) {
        --f.hit_stop;
        w.hit_flag = 1;  // the move is busy
        return;
    }
    const MoveKind kind = f.attack_variant < c.move_count ? c.moves[f.attack_variant] : MoveKind::plain;
    if (kind == MoveKind::rapid) return rapid_run(c, f, w);
    mn_main(c);
}

int8_t jump_attack(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    mn_attack_record(c, f.vx != 0 ? 3 : 2, 3 * (f.attack_button & 1) + f.strength % 3);
    return 1;
}

// Word 8, the round winner's sequence, is the human-player module's victory
// of the character: the same poses by the same masks whoever plays it.
galvo::CpuDescriptor cpu_descriptor(galvo::CharRoutine init, galvo::CharRoutine main, galvo::CharAirCheck jump,
                                    galvo::CharRoutine victory) {
    galvo::CpuDescriptor d{};
    d.common.init = init;
    d.common.special_move = main;
    d.common.normal_attack = main;
    d.common = with_move_anims(d.common);
    d.common.victory = victory;
    d.cpu_attack_start = jump;
    d.word19 = main;
    d.word20 = main;
    return d;
}

}  // namespace

void cpu1_main() { cpu_main(kChar1); }
void cpu2_main() { cpu_main(kChar2); }
int8_t cpu1_jump_attack() { return jump_attack(kChar1); }
int8_t cpu2_jump_attack() { return jump_attack(kChar2); }

void cpu1_init() {
    static const galvo::CpuDescriptor kCpu = cpu_descriptor(cpu1_init, cpu1_main, cpu1_jump_attack, hum1_victory);
    galvo::descriptor_install(kCpu);
}
void cpu2_init() {
    static const galvo::CpuDescriptor kCpu = cpu_descriptor(cpu2_init, cpu2_main, cpu2_jump_attack, hum2_victory);
    galvo::descriptor_install(kCpu);
}

}  // namespace qv2
