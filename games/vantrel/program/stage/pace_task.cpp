// The pace task (slot 9): one pace entry a second, six 10-frame steps each,
// and the next script chunk whenever the scroll clock asks for it.
#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

uint8_t pace_index = 0;
uint8_t pace_step = 0;

namespace {

constexpr int kPaceSteps = 6;
constexpr int kStepFrames = 10;
constexpr uint8_t kOriginCounterB = 8;  // the random pool byte of origin counter b

}  // namespace

void pace_entry_apply() {
    const data::PaceRow& e = data::kPaceRows[pace_index & 127];
    wave_pause_length = e.pause;
    if ((e.base & 0x80) == 0) {
        pace_stop = 0;
        spawn_interval = static_cast<uint8_t>((random_pool[kOriginCounterB] & e.mask) + e.base);
    } else if ((e.base & 0x40) == 0) {
        pace_stop = 0;
        spawn_interval = e.mask;
    } else {
        pace_stop = 1;
    }
}

void pace_task() {
    pace_step = 0;
    for (;;) {
        for (pace_step = 0; pace_step < kPaceSteps; ++pace_step) {
            pace_entry_apply();
            for (int f = 0; f < kStepFrames; ++f) {
                task_sleep(1);
                if (pace_tick != 0) stage_script_parse();
            }
        }
        pace_step = 0;
        pace_index = pace_index >= 127 ? 64 : static_cast<uint8_t>(pace_index + 1);
    }
}

}  // namespace vantrel
