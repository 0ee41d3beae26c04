// The first edition's computer-player modules in the tree: characters 0 and
// 4 (entries 12 and 16, the engine's character-0 module with the first
// edition's main routine), 1 and 2 (entries 13 and 14, the move-number
// design driven by the computer opponent's requests).
#pragma once
#include <cstdint>

namespace qv2 {

void cpu0_init();
void cpu0_main();          // word 7

void cpu1_init();
void cpu1_main();          // words 6, 7, 19, 20
int8_t cpu1_jump_attack();  // word 18
void cpu2_init();
void cpu2_main();
int8_t cpu2_jump_attack();

}  // namespace qv2
