// What the palette fades and the screen blanking call of engine parts that
// are not in the tree yet, with the names and arguments those parts give them,
// and minimal stand-ins (pending_g-video.cpp) that let the fades run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {

// Game-task threads: four slots stepped once a frame. The stand-in runs each
// task on a console context of the calling thread and keeps only what the
// fades use: set a free slot, sleep whole frames, end.
using GameTaskEntry = void (*)();
void game_thread_set(int32_t slot, GameTaskEntry entry);
int32_t task_sleep(int32_t frames);
[[noreturn]] void task_end();
void game_thread_scheduler();
// Stand-in only: 1 while the slot holds a task that has not ended.
bool pending_slot_busy(int32_t slot);
// Stand-in only: every slot free again, for tests that stop mid-task.
void pending_threads_reset();

// Engine main loop: while set, the pause-menu button is held back each frame.
extern uint8_t menu_hold;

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

// The arcade run's state: the current stage, and the fields the checkpoint
// record keeps.
struct RunState {
    uint16_t stage;
    int16_t order_position;   // position in the run's stage order
    int16_t previous_stage;
    int16_t cpu_level;        // 0-31
    uint8_t beaten[12];       // one byte per character 0-11
    int8_t wins;              // opponents beaten in this run
    int8_t special_flag;      // the current stage is a special stage
    int8_t special_index;     // special stages entered so far (0-3)
    int8_t further_a;         // kept by the checkpoint only
    int8_t matches_won;
    int8_t further_b;         // kept by the checkpoint only
    int16_t defeat_count;     // 0-15, wraps
    int16_t points;           // dynamic difficulty
    int16_t band_row;         // 0-3, 4 for every later value
    uint8_t order_work[128];  // stage-order work area: the working order (16 int16) first
};
extern RunState run_state;

// The stage palette copy the stage loader keeps (2048 colours, laid out as
// source palette sets 0-7).
extern uint16_t stage_palette_copy[2048];

}  // namespace galvo
