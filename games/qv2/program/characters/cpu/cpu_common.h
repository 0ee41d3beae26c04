// What the first edition's computer-player modules share: the hit-stop
// count of their main routines, the special gate, the throw box they write
// before a throw test, the jumping attack the main routine runs, and the
// table words an init puts over the engine's module.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

// The engine's `attack_kind` is the action of the main routine (0 standing,
// 1 crouching, 2 jumping, then the throw or the special), `attack_button`
// the kind of the request (0 punch, 1 kick, a special's index).
struct ThrowBox {
    int16_t x, y, width, height;
};

// While the hit-stop runs the move waits: true after this frame's count.
inline bool hit_stop_wait(galvo::FighterRecord& f) {
    if (f.hit_stop == 0) return false;
    --f.hit_stop;
    return true;
}

inline void throw_box_put(galvo::FighterRecord& f, const ThrowBox& b) {
    f.throw_box[0] = b.x;
    f.throw_box[1] = b.y;
    f.throw_box[2] = b.width;
    f.throw_box[3] = b.height;
}

// The special gate of a main routine's step 0: a special request takes the
// fighter into `action`, unless its projectile is out and the special is not
// one that `past_projectile` lets start all the same.
inline bool special_gate(galvo::FighterRecord& f, uint8_t action, bool past_projectile) {
    if (!f.cpu_special_request) return false;
    if (!past_projectile && f.own_projectile.get() != nullptr) return false;
    f.attack_kind = action;
    return true;
}

// The routines a module's init writes over the engine module's words in the
// current fighter's side table; a null one leaves its word.
struct CpuRoutines {
    galvo::CharRoutine init = nullptr;
    galvo::CharRoutine special = nullptr;      // word 6
    galvo::CharRoutine main = nullptr;         // word 7
    galvo::CharAirCheck jump_attack = nullptr;  // word 18
    galvo::CharRoutine word19 = nullptr, word20 = nullptr;
    galvo::CharRoutine victory = nullptr;  // word 8, the round winner's sequence
    galvo::CharAirCheck word3 = nullptr;
};
void cpu_routines_put(const CpuRoutines& r);

// A jumping attack the main routine runs: at step 0 the module's start (one
// that starts nothing ends the move), then the animation to its last frame.
void jump_attack_run(galvo::FighterRecord& f, galvo::CharAirCheck start);

}  // namespace qv2
