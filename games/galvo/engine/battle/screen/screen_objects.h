// The screen and stage objects of the battle engine: their effect types (run
// by the effect runner through the edition's type table) and the 16-slot
// pool's runner with its own type table.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Effect types.
void effect_type27();   // a side's continue countdown number
void effect_type29();   // the continue screen's portrait
void effect_type60();   // a piece knocked out of the scene
void effect_type74();   // a flow-screen picture with a random pose
void effect_type77();   // a dust puff
void effect_type158();  // a flow-screen picture
void effect_type161();  // a static picture
void effect_type163();  // a two-frame picture
void effect_type176();  // the select screen's portrait of a side
void effect_type178();  // the darkened portrait of a side
void effect_type179();  // a picture by variant and screen character
void effect_type192();  // a debris piece
void effect_type193();  // an overlay on a fighter
void effect_type194();  // a piece knocked off a fighter
void effect_type195();  // an attachment on a fighter
// Types 160, 159 and 162 are 74's, 158's and 161's twins (other tables).
void effect_type159();
void effect_type160();
void effect_type162();

// The 16-slot pool: every record in use, in order, made the current object
// with the effects' rules edition, through the pool's 13-entry type table
// (a type past it runs nothing).
using Pool16Routine = void (*)();
constexpr int kPool16Types = 13;
extern const Pool16Routine pool16_types[kPool16Types];
void pool16_run();
// The engine core's name for it.
void obj16_run();
// The pool's type 10: a breakable object.
void pool16_breakable();
// Whether the object's hit box meets its owner's attack box (the spark, the
// sound and the marks of a hit done when it does).
bool breakable_hit_test(EffectObject* obj);

// The type of the three pieces a breakable's even kind throws: the roll
// call's caption, which rises out of the broken companion.
constexpr uint8_t kBreakablePieceType = 82;

}  // namespace galvo
