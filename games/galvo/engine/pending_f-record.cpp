/*
 * Storage for the flow, freeze and select-screen bytes; having no initialiser, each starts at
 * zero.
 */
#include "games/galvo/engine/pending_f-record.h"

#include "console/kernel/memory.h"

namespace galvo {

uint8_t scripted_scene;
uint8_t run_complete;
uint8_t fighters_frozen;
uint8_t screen_character;
uint8_t screen_character_alt;
int8_t flow_signal;
uint8_t select_screen_mode;

}  // namespace galvo
