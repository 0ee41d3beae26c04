// The opening's handlers, its figures and their tables. Figure 0's path and
// start places and the formed codes are the game's; the velocity tables and
// the other scripts are our own.
#include "games/pellam/program/attract/opening.h"

#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/core/sound_commands.h"
#include "games/pellam/program/core/sprite_list.h"
#include "shell/save/save_content.h"

namespace pellam {

namespace {

// Velocity rows {X high addend, 16-bit X addend, 16-bit Y addend} for
// headings 0..8 (24-bit X and 16-bit Y two's complement steps).
#define PELLAM_ROW(dx, dy)                                                                    \
    static_cast<uint8_t>((dx) >> 16), static_cast<uint8_t>((dx) >> 8), static_cast<uint8_t>(dx), \
        static_cast<uint8_t>((dy) >> 8), static_cast<uint8_t>(dy)
// The low byte of a step is a fraction of a pixel. Half a pixel left, -0x80, becomes the X bytes
// 0xFF, 0xFF, 0x80, and the sign fills the high byte so that the 24-bit addition borrows
// correctly.
constexpr int32_t kPx = 0x100;  // one pixel
// Figure 0: 1 left, 2 left and down, 8 drifting up and right, 0 still.
const uint8_t kVelocityLarge[9 * 5] = {
    PELLAM_ROW(0, 0),          PELLAM_ROW(-kPx, 0),       PELLAM_ROW(-kPx / 2, -kPx), PELLAM_ROW(0, -kPx / 2),
    PELLAM_ROW(kPx / 2, 0),    PELLAM_ROW(-kPx, kPx / 2), PELLAM_ROW(0, kPx / 2),     PELLAM_ROW(-kPx / 2, 0),
    PELLAM_ROW(kPx / 4, kPx / 4),
};
// Figures 1..5: 1 left fast, 2 left, 3 left and up, 4 up, 5 left and down,
// 6 right, 7 down, 8 left slowly, 0 still.
const uint8_t kVelocitySmall[9 * 5] = {
    PELLAM_ROW(0, 0),    PELLAM_ROW(-2 * kPx, 0), PELLAM_ROW(-kPx, 0),  PELLAM_ROW(-kPx, kPx),
    PELLAM_ROW(0, kPx),  PELLAM_ROW(-kPx, -kPx),  PELLAM_ROW(kPx, 0),   PELLAM_ROW(0, -kPx),
    PELLAM_ROW(-kPx / 2, 0),
};
#undef PELLAM_ROW

// The order is X high, X low, Y, as tr_figure_setup copies it: the large figure starts at X 248, Y
// 104, the others at the same X but Y 40.
const uint8_t kStartLarge[3] = {0x00, 248, 104};
const uint8_t kStartSmall[3] = {0x00, 248, 40};

// Figure 0: two four-code frames, looping. Figures 1 and 2: the crafts'
// flying frames; 3..5: small figures; each loops.
const uint8_t kAnimLarge[] = {0xA0, 0xA1, 0xA2, 0xA3, 7, 0xA4, 0xA5, 0xA6, 0xA7, 0x87, 10};
const uint8_t kAnimCraft1[] = {0x56, 0xC0, 5, 0x57, 0xC0, 0x85, 6};
const uint8_t kAnimCraft2[] = {0x53, 0x81, 5, 0x54, 0x81, 0x85, 6};
const uint8_t kAnimSmall3[] = {0x60, 0xC5, 3, 0x61, 0xC5, 0x83, 6};
const uint8_t kAnimSmall4[] = {0x62, 0xC5, 3, 0x63, 0xC5, 0x83, 6};
const uint8_t kAnimSmall5[] = {0x64, 0xC5, 3, 0x65, 0xC5, 0x83, 6};
const uint8_t kFormSmall3[] = {0x68, 0xC6, 0x8F, 3};
const uint8_t kFormSmall4[] = {0x69, 0xC6, 0x8F, 3};
const uint8_t kFormSmall5[] = {0x6A, 0xC6, 0x8F, 3};

// Paths {direction, duration}; a direction with bit 7 set jumps back.
const uint8_t kPathLarge[] = {1, 0x90, 2, 0x30, 8, 0x68, 0, 0xFF, 0x80, 9};
const uint8_t kPathCraft1[] = {1, 0x50, 3, 0x20, 8, 0x60, 0, 0xFF, 0x80, 9};
const uint8_t kPathCraft2[] = {2, 0x60, 4, 0x18, 8, 0x60, 0, 0xFF, 0x80, 9};
const uint8_t kPathSmall3[] = {1, 0x58, 3, 0x28, 0, 0xFF, 0x80, 7};
const uint8_t kPathSmall4[] = {1, 0x60, 3, 0x28, 0, 0xFF, 0x80, 7};
const uint8_t kPathSmall5[] = {1, 0x68, 3, 0x28, 0, 0xFF, 0x80, 7};

// The figures borrow the first wave_a records; callers here keep k between 0 and 5.
uint8_t* figure_record(int k) { return mem.wave_a + k * kObjectRecordSize; }

void queue(uint8_t command, uint8_t argument) {
    cpu.a = command;
    cpu.b = argument;
    tr_queue_command();
}

// Shared by the skipped opening and the time-out. It sets the phase directly, so it works from
// whichever state the opening has reached.
void to_play() {
    mem.game_phase = 1;
    flow_clear_below(kLevelPhase);
}

// Indexed by the form step: 0 loads the formed picture, 1 follows the large figure. The order must
// match the values tr_figure_form and tr_opening_form write.
const Routine kFormedSteps[] = {tr_figure_form, tr_figure_follow};
void figure_formed() { tr_dispatch(kFormedSteps, cpu.x[figure::kFormStep]); }
// Indexed by the figure's state byte, 0 set-up, 1 flying, 2 formed; a new state needs its handler
// at the matching place.
const Routine kFigureStates[] = {tr_figure_setup, tr_figure_fly, figure_formed};

}  // namespace

// The five smaller figures share one velocity table and one start place, so their paths and
// animations are what set them apart.
const uint8_t* const opening_velocity[kOpeningFigures] = {kVelocityLarge, kVelocitySmall, kVelocitySmall,
                                                          kVelocitySmall, kVelocitySmall, kVelocitySmall};
const uint8_t* const opening_start[kOpeningFigures] = {kStartLarge, kStartSmall, kStartSmall,
                                                       kStartSmall, kStartSmall, kStartSmall};
const uint8_t* const opening_anim[kOpeningFigures] = {kAnimLarge,  kAnimCraft1, kAnimCraft2,
                                                      kAnimSmall3, kAnimSmall4, kAnimSmall5};
const uint8_t* const opening_path[kOpeningFigures] = {kPathLarge,  kPathCraft1, kPathCraft2,
                                                      kPathSmall3, kPathSmall4, kPathSmall5};
// Holds entries for figures 3 to 5 only, so the index is the figure number less 3.
const uint8_t* const opening_form_anim[3] = {kFormSmall3, kFormSmall4, kFormSmall5};
// Code and attribute pairs for figures 1 and 2: figure 2 takes entries 2 and 3, that is 0x52 and
// 0x81.
const uint8_t opening_form_codes[4] = {0x55, 0xC0, 0x52, 0x81};

void tr_opening_start() {
    // Tested before the screen wait, so a game that skips the opening goes to play on the first
    // call with none of the opening's commands queued.
    if (save_content_is_dirty() == 1) {
        to_play();
        return;
    }
    if (tr_screen_wait()) return;
    queue(5, 0x3F);
    mem.screen_busy = 1;
    queue(11, 0);
    queue(8, 0);
    queue(1, 0x14);
    queue(16, 0);
    queue(19, 0);
    tr_sound_cmd_24();
    flow_next(kLevelState);
}

void tr_opening_setup() {
    set_be16(mem.phase_timer, kOpeningFrames);
    set_be16(mem.camera_x, 0);
    mem.scroll_position = 0;
    tr_sprites_clear();
    for (int k = 0; k < kOpeningFigures; ++k) {
        uint8_t* r = figure_record(k);
        r[figure::kActive] = 1;
        // State 0 sends each record through tr_figure_setup on its first pass, where the number
        // written below picks its table entries.
        r[figure::kState] = 0;
        r[figure::kFormStep] = 0;
        r[figure::kNumber] = static_cast<uint8_t>(k);
    }
    flow_next(kLevelState);
}

void tr_opening_run() {
    // The timer does not stop the rest of the pass: on the last frame the phase is already set to
    // play, yet the figures still move and are drawn once more.
    tr_opening_timer();
    tr_opening_figures();
    tr_opening_sprites();
}

void tr_opening_timer() {
    if (tr_frame_wait()) to_play();
}

void tr_opening_figures() {
    // The handlers take their record in cpu.x, so the caller's x is kept and restored. Figure 0
    // runs first, which lets the others form on it and follow its new position in the same frame.
    uint8_t* const saved = cpu.x;
    for (int k = 0; k < kOpeningFigures; ++k) {
        cpu.x = figure_record(k);
        if (cpu.x[figure::kActive] == 0) continue;
        tr_dispatch(kFigureStates, cpu.x[figure::kState]);
    }
    cpu.x = saved;
}

void tr_opening_sprites() {
    uint8_t* const saved = cpu.x;
    tr_sprites_begin();
    cpu.x = figure_record(0);
    // The large figure is built from four codes and needs the quad routine; the rest are single
    // sprites. The active byte is not looked at here.
    tr_sprite_quad_opening();
    for (int k = 1; k < kOpeningFigures; ++k) {
        cpu.x = figure_record(k);
        tr_sprite_one_screen();
    }
    tr_sprites_end();
    cpu.x = saved;
}

void tr_figure_setup() {
    uint8_t* r = cpu.x;
    // An unknown number falls back to entry 0, which keeps the table reads in bounds.
    const int k = r[figure::kNumber] < kOpeningFigures ? r[figure::kNumber] : 0;
    set_ref_field(r + obj::kMotion, opening_velocity[k]);
    set_ref_field(r + obj::kPath, opening_path[k]);
    // Both delays are cleared so that no count from an earlier use of this wave_a record holds up
    // the new scripts.
    r[obj::kPathDelay] = 0;
    const uint8_t* start = opening_start[k];
    r[obj::kX] = start[0];
    r[obj::kX + 1] = start[1];
    r[obj::kY] = start[2];
    set_ref_field(r + obj::kAnim, opening_anim[k]);
    r[obj::kAnimDelay] = 0;
    r[figure::kState] = 1;
    if (k == 0) {
        // The large figure has four attributes, one for each code, and uses the four-code
        // animation step here and in tr_figure_fly. Stepping now gives the figure a picture before
        // tr_opening_sprites draws it in this frame.
        for (int i = 0; i < 4; ++i) r[obj::kFigureAttrs + i] = 0xBA;
        tr_anim_step4();
    } else {
        tr_anim_step();
    }
}

void tr_figure_fly() {
    uint8_t* r = cpu.x;
    tr_figure_path_step();
    tr_velocity_step();
    const bool large = r[figure::kNumber] == 0;
    // Heading 2 lowers the large figure one pixel a step, so from Y 104 it meets the band's upper
    // edge, 58, after 46 steps. It stays in the band for several frames, and tr_opening_form is
    // called on each of them.
    if (large && r[obj::kY] >= kFormBandLow && r[obj::kY] <= kFormBandHigh) tr_opening_form();
    // A figure with heading 0 stands still and keeps its current picture; the return comes after
    // the band test, so forming does not depend on the heading.
    if (r[obj::kHeading] == 0) return;
    if (large) tr_anim_step4();
    else tr_anim_step();
}

void tr_opening_form() {
    for (int k = 1; k < kOpeningFigures; ++k) {
        uint8_t* r = figure_record(k);
        // Bit 1 is set once a figure has formed, so the repeated calls while figure 0 is in the
        // band change nothing more.
        if (r[figure::kActive] & 2) continue;
        // Figures 3 to 5 leave their paths and follow the large figure. Figures 1 and 2 stay in
        // the flying state and just take a new picture, with the animation delay at 18 and the
        // path delay cleared.
        if (k >= 3) {
            r[figure::kState] = 2;
            r[figure::kFormStep] = 0;
        } else {
            r[obj::kSpriteCode] = opening_form_codes[2 * (k - 1)];
            r[obj::kSpriteAttr] = opening_form_codes[2 * (k - 1) + 1];
            r[obj::kAnimDelay] = 18;
            r[obj::kPathDelay] = 0;
        }
        r[figure::kActive] = 2;
    }
}

void tr_figure_form() {
    uint8_t* r = cpu.x;
    const int k = r[figure::kNumber];
    // Figures 3, 4 and 5 map to entries 0, 1 and 2; any other number uses entry 0.
    const int small = k >= 3 && k < kOpeningFigures ? k - 3 : 0;
    set_ref_field(r + obj::kAnim, opening_form_anim[small]);
    r[obj::kAnimDelay] = 0;
    tr_anim_step();
    // The next pass goes to tr_figure_follow, so the figure keeps its place for this one frame.
    r[figure::kFormStep] = 1;
}

void tr_figure_follow() {
    uint8_t* r = cpu.x;
    const uint8_t* lead = figure_record(0);
    const int k = r[figure::kNumber];
    // Offsets from the large figure are -8, 8 and 24 pixels for figures 3, 4 and 5, with Y 12
    // below it. Figure 0 has already moved in this pass, so there is no lag of a frame.
    set_be16(r + obj::kX, static_cast<uint16_t>(be16(lead + obj::kX) + 16 * (k - 3) - 8));
    r[obj::kY] = static_cast<uint8_t>(lead[obj::kY] - 12);
    tr_anim_step();
}

}  // namespace pellam
