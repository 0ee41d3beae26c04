// Minimal stand-ins: the fades step the brightness bits as the fades do, with
// their waits, so that the screens keep their frame counts; the prompt task
// blinks the screens' press-start prompt; the object task runs the pools'
// objects; the stage's lists end the stage at once; the rest do nothing.
#include "games/mira2/pending_m2-screens.h"

#include "games/mira2/framework/palettes.h"
#include "games/mira2/framework/printing.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/framework/waits.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/objects/engine/object_run.h"

namespace mira2 {

uint8_t name_entry_hold = 0;

namespace {
void step_all(uint16_t* palette, int32_t count, int32_t by) {
    for (int32_t i = 0; i < count; ++i) palette[i] = static_cast<uint16_t>(palette[i] + by);
}
}  // namespace

void palette_black(uint16_t* palette) {
    for (int32_t i = 0; i < kBankColours; ++i) palette[i] &= 0x0FFF;
}

void palette_fade_in_pair(int32_t frames, uint16_t* first, uint16_t* second) {
    for (int step = 0; step < 15; ++step) {
        step_all(first, kBankColours, 0x1000);
        step_all(second, kBankColours, 0x1000);
        palette_changed[0] = palette_changed[1] = 1;
        wait_frames(frames);
    }
}

void palette_fade_in(int32_t frames) {
    for (int step = 0; step < 15; ++step) {
        for (int bank = 0; bank < 4; ++bank) {
            step_all(palette_memory[bank], kBankColours, 0x1000);
            palette_changed[bank] = 1;
        }
        wait_frames(frames);
    }
}

void palette_fade_out(int32_t frames) {
    for (int step = 0; step < 15; ++step) {
        for (int bank = 0; bank < 4; ++bank) {
            step_all(palette_memory[bank], kBankColours, -0x1000);
            palette_changed[bank] = 1;
        }
        wait_frames(frames);
    }
    wait_frames(frames);
}

void press_start_blink_task() {
    for (;;) {
        text16_print(press_start_prompt);
        wait_frames_30();
        text16_erase(press_start_prompt);
        wait_frames_30();
    }
}

void shot_records_clear() {}

// Every used slot of the pools runs once a frame.
void object_task() {
    for (;;) {
        obj_run_slots(game_state.objects.pool_a, kPoolASlots, false);
        obj_run_slots(game_state.objects.pool_b_run, kPoolBRunSlots, false);
        wait_frame();
    }
}

void planes_select_maps() { planes_refill(); }
void planes_refill() {}
void map_stamp_at_home(int32_t, GameObject&, const int16_t*) {}
void map_stamp_at_obj(int32_t, GameObject&, const int16_t*) {}
void map_a_stream() {}
void map_b_stream() {}
void map_b_copy_column(int32_t) {}

// No stage lists yet: the stage ends at once.
int32_t stage_events_run() { return 0; }
void spawn_list_scan() {}

void player_unstick(PlayerState&) {}
void blast_fire_long(GameObject&) {}

}  // namespace mira2
