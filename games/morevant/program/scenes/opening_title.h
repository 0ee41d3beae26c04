// The screens before play: the opening (three screens of pictures and texts
// on which scene actors, object type 179, act; each faded in and out; START
// cuts it short at any frame) and the title screen (its picture, the port's
// title menu, then the game's start, the option screens and the title again,
// or the attract demo when the title times out); and the small starters of
// the fade and text-window tasks in system-task slot 6.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kSlot6Offset = 144;
constexpr uint32_t kOpeningSceneDone = 0x1FB3, kOpeningCountdown = 0x0333, kAttractsLeftWithStart = 0x1FEE;
constexpr int kOpeningFadeFrames = 62;
// The second screen's frames between its fade-in and its fade-out.
constexpr int kStoryFrames = 160;
// The VRAM image's bytes the title clears after its graphics (../data/
// title_data.h).
constexpr uint32_t kTitleClearedAt = 0x0658, kTitleClearedBytes = 80;
// Background 1's map screen on the title: 32 x 32 words from VRAM byte 0.
constexpr uint32_t kTitleMapScreenBytes = 0x0800;

void xr_opening_sequence();
// 1 after it handled a START press (the fade-out and 62 frames waited), else 0.
int xr_opening_abort_check();
void xr_opening_screen_setup();
void xr_story_screen_setup();
// A = parameter: a scene actor (type 179) with facing 0.
void xr_spawn_walker();
void xr_title_screen();
// The title screen runs the port's title sequence for its menu (title_sequence:
// 0 the title timed out, 1 an entry chosen, $1FB3 = 0 for "game start") and
// the port's option_screen for the option screens.
void xr_title_start_game();
// A = the main and sub screen designation.
void xr_text_screen_mode();
void xr_start_slot6_task(uint32_t entry, uint32_t parameter);
void xr_start_slot6_task_p2(uint32_t entry);
void xr_fade_in();
void xr_fade_out();
void xr_start_window_task_a();
void xr_start_window_task_b();

}  // namespace morevant
