// What the first edition's computer-player modules share: the hit-stop
// count of their main routines, the throw box they write before a throw
// test, the distance bands of their attack starts, and the table words an
// init puts over the engine's module.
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

// A module's routine into word `word` of the side's table.
template <class Routine>
inline void table_word_put(uint8_t side, int word, Routine r) {
    galvo::fighter_table(side).words[word] = galvo::routine_word(r);
}

}  // namespace qv2
