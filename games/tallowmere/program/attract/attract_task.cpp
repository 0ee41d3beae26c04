// The attract task, its top state and phase table, and what the phases share.
#include "games/tallowmere/program/attract/attract_steps.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace tallowmere {

// Drives the attract sequence: the task loop runs one step a frame, and the step hands that frame
// to the routine of the current phase. A phase works through its sub-states in twos and finishes
// in the shared phase end, which moves the phase byte on by 2. Phase, sub-state, timer and blink
// live in the attract record in work RAM. This flag stays 0 until a phase has ended, and
// attract_leave_cleanup shows the title sprites only while it is 0.
int32_t attract_first_time = 0;

namespace {

// By phase / 2.
const M68kRoutine kPhases[15] = {
    attract_opening, attract_demo,     attract_title_a, attract_story,   attract_hiscores,
    attract_opening, attract_demo,     attract_title_b, attract_story,   attract_hiscores,
    attract_notice,  attract_opening,  attract_demo,    attract_story,   attract_hiscores,
};

// Camera longs (X, Y) of the three camera records.
constexpr uint16_t kCameraLongs[6] = {0x9208, 0x920C, 0x9288, 0x928C, 0x9308, 0x930C};

void whole_fade(M68kRoutine fade) {
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, 15);
    fade();
}

}  // namespace

// After this, leaving the sequence shows the title sprites again until the next phase ends.
void attract_flow_word_clear() { attract_first_time = 0; }

void attract_task() {
    for (;;) {
        scene_set_menu_lock(0, 1);
        m68k_load_a5();
        M68kRegs.A0 = a5_address(kAttractRecord);
        attract_step();
        M68kRegs.D0 = 1;
        task_sleep();
    }
}

// The first call only sets up and returns, so the opening starts one frame later. The notice phase
// calls this again after raising the phase by 2; the top state is already 2 then, so the call goes
// straight to the next phase.
void attract_step() {
    if (a5_b(attract::kTop) == 0) {
        a5_wb(attract::kTop, 2);
        a5_wb(kPlayByte, 0);
        a5_wb(attract::kBlink, 0);
        a5_ww(attract::kWord18, 0);
        attract_play_state_clear();
        return;
    }
    const uint8_t phase = a5_b(attract::kPhase);
    // The phase byte is always even and below 30 (the end of a phase wraps
    // it); any other value starts the sequence again at the opening.
    if (phase % 2 != 0 || phase >= kAttractPhaseWrap) {
        a5_wb(attract::kPhase, 0);
        a5_wb(attract::kSub, 0);
        return;
    }
    // Phase 14, for example, gives entry 7, title screen B.
    kPhases[phase / 2]();
}

// The lowered value is what gets tested, so a timer of 1 returns true on the very call that lowers
// it. At 0 nothing is subtracted, which keeps the word from wrapping to 65535.
bool attract_timer_out() {
    const uint16_t t = a5_rw(attract::kTimer);
    if (t != 0) a5_ww(attract::kTimer, t - 1u);
    return a5_rw(attract::kTimer) == 0;
}

void attract_fade_in() { whole_fade(palette_fade_in16); }
void attract_fade_out() { whole_fade(palette_fade_out16); }

void attract_phase_end() {
    if (!attract_timer_out()) return;
    // The whole fade runs before the clear, so objects and text are not taken away while they can
    // still be seen.
    attract_fade_out();
    attract_play_state_clear();
    uint8_t phase = static_cast<uint8_t>(a5_b(attract::kPhase) + 2u);
    if (phase == kAttractPhaseWrap) phase = 0;
    a5_wb(attract::kPhase, phase);
    a5_wb(attract::kSub, 0);
    attract_first_time = 1;
}

void attract_blink() {
    if ((a5_rw(kFrameCounter) % kAttractBlinkFrames) != 0) return;
    const uint8_t on = a5_b(attract::kBlink) ^ 1u;
    a5_wb(attract::kBlink, on);
    M68kRegs.A4 = m68k_address(kAttractPressStart);
    if (on)
        text_draw();
    else
        text_erase();
}

void attract_play_state_clear() {
    obj_pools_init_all();
    draw_lists_reset_all();
    // A long covers both words of each cell, including the Y words that the story screens scroll.
    for (uint16_t cell : kCameraLongs) a5_wl(cell, 0);
    a5_ww(kSlideOffset, 0);
    text_planes_clear();
    scroll2_map_clear();
    scroll3_map_clear();
}

void attract_layer2_block_put(int16_t block, int at) {
    if (block < 0) return;
    M68kRegs.D0 = block;
    // Positions are 0x800 bytes apart, so position 3, used by the story pictures, starts 0x1800
    // into the map.
    M68kRegs.A1 = image_address(kImageScroll2Map + 0x800u * static_cast<uint32_t>(at));
    scroll2_map_block_put();
}

void attract_blocks_put(const AttractBlocks& blocks) {
    for (int i = 0; i < 2; ++i) attract_layer2_block_put(blocks.layer2[i], i);
    for (int i = 0; i < 2; ++i) {
        if (blocks.layer3[i] < 0) continue;
        M68kRegs.D0 = blocks.layer3[i];
        M68kRegs.A1 = image_address(kImageScroll3Map + 0x400u * static_cast<uint32_t>(i));
        scroll3_map_block_put();
    }
}

void attract_object_f(uint16_t type, uint8_t part, uint16_t x, uint16_t depth) {
    obj_alloc_f();
    // Carry set means no slot was free, so A1 is read only after this test.
    if (m68k_cs()) return;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    obj_set_b(o, 54, part);
    obj_set_w(o, obj::x_pixel, x);
    obj_set_w(o, obj::y_pixel, 0);
    obj_set_w(o, obj::z_pixel, depth);
}

void attract_sound(uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    sound_command_push();
}

void attract_type(void (*starter)(), const uint8_t* script) {
    M68kRegs.A4 = m68k_address(script);
    starter();
}

}  // namespace tallowmere
