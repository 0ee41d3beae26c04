// What the character-module frame calls of engine parts that are not in the
// tree yet, with the names those parts give them; minimal stand-ins in
// pending_f-module.cpp, each gone when its part lands.
#pragma once
#include <cstdint>


namespace galvo {

// The init routines of the modules of characters 3 to 6 (those of
// characters 0, 1, 2 and 7 to 11 are in characters/char0/ and the other
// characters' folders). Those characters' own modules are not in the tree
// yet: each stand-in installs the descriptor a test set for its module, or
// else fillers (every routine word its own init; the data words keep what
// the side table holds), and enters the character's projectile routines.
void char3_pad_init();
void char4_pad_init();
void char5_pad_init();
void char6_pad_init();
void char3_cpu_init();
void char4_cpu_init();
void char5_cpu_init();
void char6_cpu_init();

namespace pending {
// Per module (the module table's entry number): the descriptor its init
// installs (null: fillers) and the count of its init's runs.
extern const uint32_t* module_descriptors[24];
extern int module_inits[24];
}  // namespace pending

}  // namespace galvo
