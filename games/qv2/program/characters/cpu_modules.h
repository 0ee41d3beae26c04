// The first edition's computer-player modules in the tree: characters 1 and
// 2 (module table entries 13 and 14), the move-number design driven by the
// computer opponent's requests.
#pragma once
#include <cstdint>

namespace qv2 {

void cpu1_init();
void cpu1_main();          // words 6, 7, 19, 20
int8_t cpu1_jump_attack();  // word 18
void cpu2_init();
void cpu2_main();
int8_t cpu2_jump_attack();

}  // namespace qv2
