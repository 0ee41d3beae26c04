// The first edition's start routines of projectile types 3 (character 3's)
// and 4 (character 9's), and the state routines of the two types that run
// them: state 0 is the first edition's start, the other states (flight, end,
// release) are the engine's. The module inits that bring these types (the
// human- and computer-player modules of character 3, the computer-player
// module of character 9) are the engine's with the first edition's routine
// written into the type's slot after them.
#pragma once

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

// The engine's start of type 3 (64 pixels ahead, 50 up, the hit, damage and
// movement tables, the animation of the owner's entry [strength]) in the
// first edition's colours: its own palette, 1 on side 0, 16 on side 1.
void projectile3_start(galvo::EffectObject* p);
// The engine's start of type 4 (104 ahead, 78 up, 40 lower when a kick
// launched it) with the animation of entry [strength] for punch and kick
// alike and, unless the owner made a colour choice, its own palette 2 on
// side 0, 17 on side 1.
void projectile4_start(galvo::EffectObject* p);

void projectile3_routine();
void projectile4_routine();

void char3_pad_init();
void char3_cpu_init();
void char9_cpu_init();

}  // namespace qv2
