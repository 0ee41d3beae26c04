// What the palette fades and the screen blanking call of engine parts that
// are not in the tree yet, with the names and arguments those parts give them,
// and minimal stand-ins (pending_g-video.cpp) that let the fades run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {

// Game sound and music requests. The stand-ins keep the last request.
int32_t music_request(int32_t kind, int32_t value);
void sound_request(int32_t code, int32_t side_offset, int32_t volume);
extern int32_t pending_last_music_kind;
extern int32_t pending_last_sound_code;

// Text layer. The stand-ins count the calls.
void text_layer_clear();
uint16_t text_layer_put(const uint8_t* script, int32_t visible);
void text_layer_draw();
// The script that writes no visible character.
extern const uint8_t text_script_blank[];
// The text layer's colour index (the "text slot" the screens set).
extern uint8_t text_slot;
extern int32_t pending_text_draws;
extern int32_t pending_text_clears;
extern int32_t pending_text_blank_puts;

// Frame presentation: 1 shows frames, 0 while a screen is built unseen.
void psx_frame_swap_enable(int32_t flag);
extern int32_t frame_swap_flag;

// Game flow words; only the first four are read here.
struct GameFlowState {
    uint16_t mode, phase, step, sub_step, detail, screen_prepared;
    uint16_t timers[6];
    uint16_t frame_count;
};
extern GameFlowState game_flow;

// The arcade run's state; only the current stage is read here.
struct RunState {
    uint16_t stage;
};
extern RunState run_state;

// The stage palette copy the stage loader keeps (2048 colours, laid out as
// source palette sets 0-7).
extern uint16_t stage_palette_copy[2048];

}  // namespace galvo
