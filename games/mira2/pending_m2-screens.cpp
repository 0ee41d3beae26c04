// Minimal stand-ins: the fades step the brightness bits as the fades do, with
// their waits, so that the screens keep their frame counts; the prompt task
// blinks the screens' press-start prompt.
#include "games/mira2/pending_m2-screens.h"

#include "games/mira2/framework/palettes.h"
#include "games/mira2/framework/printing.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/framework/waits.h"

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

}  // namespace mira2
