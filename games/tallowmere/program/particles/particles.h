// The short-lived particles and thrown debris of list F: the tumbling
// particle (type 4), the flicker puff (16), the thrown chip (76) and the
// scattered chip (80). None is hit or hurts; each is freed when it drops below
// height 0, leaves the screen or finishes its animation.
#pragma once
#include <cstdint>

namespace tallowmere {

// Particle kinds of type 4: motion table number (0 = none), animation
// sequence, Y acceleration.
struct ParticleKind {
    int16_t motion, sequence, ay;
};
constexpr int kParticleKinds = 44;
extern const ParticleKind kParticleKindTable[kParticleKinds];

// Spawners: a list-F slot (C set and nothing made when list F is full), A1 =
// the new slot with `active` = 1 and the type word.
void spawn_f_type4();   // D0-D2 X, Y, Z; D3 direction; D4 kind
void spawn_f_type16();  // D0-D2 X, Y, Z
void spawn_f_type76();  // D0-D2; D3 kind; D4 direction (placement); D5 palette
void spawn_f_type80();  // D0-D2; D3 flip; D4 kind; D5 palette

// Type handlers (A0 = the slot).
void obj_type_f4();
void obj_type_f16();
void obj_type_f76();
void obj_type_f80();

}  // namespace tallowmere
