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


// Frame presentation: 1 shows frames, 0 while a screen is built unseen.
void psx_frame_swap_enable(int32_t flag);
extern int32_t frame_swap_flag;

// The stage palette copy the stage loader keeps (2048 colours, laid out as
// source palette sets 0-7).
extern uint16_t stage_palette_copy[2048];

}  // namespace galvo
