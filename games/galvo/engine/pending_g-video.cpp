// Minimal stand-ins for what pending_g-video.h declares.
#include "games/galvo/engine/pending_g-video.h"

namespace galvo {
int32_t pending_last_music_kind = 0;
int32_t pending_last_sound_code = -1;
int32_t music_request(int32_t kind, int32_t) {
    pending_last_music_kind = kind;
    return 0;
}
void sound_request(int32_t code, int32_t, int32_t) { pending_last_sound_code = code; }

const uint8_t text_script_blank[] = {0, 0};
uint8_t text_slot = 0;
int32_t pending_text_draws = 0;
int32_t pending_text_clears = 0;
int32_t pending_text_blank_puts = 0;
void text_layer_clear() { ++pending_text_clears; }
uint16_t text_layer_put(const uint8_t* script, int32_t) {
    if (script == text_script_blank) ++pending_text_blank_puts;
    return 0;
}
void text_layer_draw() { ++pending_text_draws; }

int32_t frame_swap_flag = 0;
void psx_frame_swap_enable(int32_t flag) { frame_swap_flag = flag; }

GameFlowState game_flow{};
RunState run_state{};
uint16_t stage_palette_copy[2048] = {};

}  // namespace galvo
