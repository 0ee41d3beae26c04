#include "games/galvo/engine/screens/screen_state.h"

namespace galvo {

uint8_t screen_step_flag = 0;
uint32_t bonus_flags = 0;
uint8_t bonus_result = 0;
uint8_t title_lights_state = 0;
uint8_t winner_caption_signal = 0;
uint8_t result_shown = 0;
uint8_t quote_flag = 0;
uint8_t winner_quote = 0;
uint16_t clear_marks[3] = {};
int16_t run_screen_words[2] = {};
const uint8_t* screen_object_data[3] = {};
uint8_t clearing_side = 0;
uint8_t clearing_character = 0;

}  // namespace galvo
