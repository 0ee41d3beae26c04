// The epilogue: a scene of its own objects and the players, driven by a
// script of actions, holds and the closing fade, in a frame loop inside the
// ending's mode routine; at its end the last texts and the finish step.
#include "games/tallowmere/data/ending_data.h"
#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/program/ending/ending.h"
#include "games/tallowmere/program/ending/ending_steps.h"
#include "games/tallowmere/program/ending/script_actor.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {
namespace {

constexpr uint16_t kSceneObjectType = 84;
constexpr uint16_t kFirstWait = 180;
// Bank masks carry a bit a bank: 7 leaves out one of the four that 15 names in `scene_end`.
constexpr uint8_t kEpilogueFadeSteps = 12, kEpilogueFadeBanks = 7;
constexpr uint8_t kFadeSlot = 0x10;

// The parameters go into the shared fade cells before `task_create`, which gets the slot in D0 and
// the entry in A0. The fade then runs as its own task while the caller's frames go on; starting
// another overwrites the same cells.
void fade_task_start(M68kRoutine entry, uint8_t steps, uint8_t banks) {
    a5_wb(kFadeBlock + 1, steps);
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, banks);
    m68k_set_low_b(M68kRegs.D0, kFadeSlot);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(entry));
    task_create();
}

// Runs once, at stage 0; the added 2 sends the next pass of the loop to `scene_frame`. The pools
// are set up before the scene object is allocated, since doing it later would wipe its slot.
void scene_setup() {
    a5_wb(ending::kStage, a5_b(ending::kStage) + 2u);
    a5_wb(ending::kScriptMode, 0);
    a5_ww(ending::kScriptIndex, 0);
    // The count is lowered before it is tested, so the first entry is taken on the 180th scene
    // frame.
    a5_ww(ending::kWait, kFirstWait);
    ending_pools_setup();
    ending_layers_setup();
    a5_wl(0x9288, 0);
    a5_wl(0x928C, 0);
    // The two places are 0x400 apart, half the step `ending_block_put` uses for this layer, so
    // that helper can't reach the second.
    for (uint32_t at : {0x3000u, 0x3400u}) {
        M68kRegs.D0 = 117;
        M68kRegs.A1 = image_address(kImageScroll2Map + at);
        scroll2_map_block_put();
    }
    for (int n = 0; n < kPlayerCount; ++n) {
        M68kRegs.A1 = a5_address(player_record(n));
        epilogue_player_place();
    }
    obj_alloc_a_low();
    // Carry set means no slot was free; the scene then goes on without this object.
    if (!m68k_cs()) {
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kSceneObjectType);
        objects_run();
    }
    fade_task_start(palette_fade_in_task_n, kEpilogueFadeSteps, kEpilogueFadeBanks);
}

// The script, once a frame: while it runs, the wait counts down and at 0 the
// next entry is taken; while it closes, the wait counts down to the end.
// An index past the script's end closes it.
void script_step() {
    // The mode is signed: 0 takes entries, above 0 holds the script with its wait resting at 0,
    // below 0 is closing. Nothing here leaves a hold, but once the mode is 0 again the next entry
    // follows at once.
    const int8_t mode = static_cast<int8_t>(a5_b(ending::kScriptMode));
    uint16_t wait = a5_rw(ending::kWait);
    // A wait of 0 stays 0 instead of wrapping to 65535.
    if (wait != 0) --wait;
    a5_ww(ending::kWait, wait);
    if (wait != 0 || mode > 0) return;
    if (mode < 0) {
        a5_wb(ending::kStage, 4);
        return;
    }
    const uint16_t index = a5_rw(ending::kScriptIndex);
    a5_ww(ending::kScriptIndex, index + 1u);
    const EpilogueEntry entry = index < kEpilogueEntries ? kEpilogueScript[index] : EpilogueEntry{0, -1, 0};
    // An entry's wait delays the one after it: with 60, the next is taken 60 frames later. For a
    // closing entry it is the time the fade has before the stage becomes 4.
    a5_ww(ending::kWait, entry.wait);
    if (entry.command == 0) {
        m68k_set_low_b(M68kRegs.D0, entry.parameter);
        spawn_a_type124();
        return;
    }
    a5_wb(ending::kScriptMode, static_cast<uint8_t>(entry.command));
    if (entry.command < 0) fade_task_start(palette_fade_out_task_n, kEpilogueFadeSteps, kEpilogueFadeBanks);
}

// The script goes last, so an actor it makes is first run by the lists on the next frame.
void scene_frame() {
    a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
    object_lists_run();
    video_lists_build();
    script_step();
}

// The layers' set-up clears the text planes, so it has to come before the texts are drawn.
void scene_end() {
    a5_wb(ending::kStep, 8);
    a5_wb(ending::kStage, 0);
    a5_wb(ending::kScriptMode, 0);
    a5_wb(kEndingFlag, 0);
    net_notice_state_set(1);
    ending_pools_setup();
    ending_layers_setup();
    for (const uint8_t* text : {kEndingLastTexts0, kEndingLastTexts1}) {
        M68kRegs.A4 = m68k_address(text);
        text_draw();
    }
    M68kRegs.A4 = m68k_address(kEndingLastWords);
    words2x2_draw();
    fade_task_start(palette_fade_in_task, 16, 15);
}

}  // namespace

void ending_epilogue() {
    for (;;) {
        switch (a5_b(ending::kStage)) {
        case 0:
            scene_setup();
            ending_sleep(1);
            continue;
        case 2:
            scene_frame();
            // Leaves without a sleep, so `scene_end` runs in the same frame as the script's last
            // step.
            if (a5_b(ending::kStage) == 4) continue;
            ending_sleep(1);
            continue;
        default:
            scene_end();
            return;
        }
    }
}

// A1 = the player's record; one whose first byte is 0 is left alone. The long write to Y clears
// its fraction too.
void epilogue_player_place() {
    const uint32_t r = M68kRegs.A1;
    if (m68k_read_b(r) == 0) return;
    m68k_write_w(r + obj::x_pixel, 192);
    m68k_write_w(r + obj::z_pixel, 96);
    m68k_write_l(r + obj::y, 0);
}

}  // namespace tallowmere
