// The first edition's human-player modules of characters 1, 2 and 5: their
// inits (module table entries 1, 2 and 5) and the routines of their side
// table words.
#pragma once
#include <cstdint>

namespace qv2 {

// Character 1 (move-number design).
void hum1_init();
void hum1_input();          // word 5
uint8_t hum1_attack_stand();   // word 1
uint8_t hum1_attack_crouch();  // word 2
int8_t hum1_attack_jump();     // word 3
void hum1_main();           // words 6 and 7
void hum1_victory();        // word 8, the round winner's sequence

// Character 2 (character 1's design, its own tables).
void hum2_init();
void hum2_input();
uint8_t hum2_attack_stand();
uint8_t hum2_attack_crouch();
int8_t hum2_attack_jump();
void hum2_main();
void hum2_victory();

// Character 5.
void hum5_init();
void hum5_input();          // word 5
uint8_t hum5_attack_stand();   // word 1
uint8_t hum5_attack_crouch();  // word 2
int8_t hum5_attack_jump();     // word 3
void hum5_special();        // word 6
void hum5_main();           // word 7

}  // namespace qv2
