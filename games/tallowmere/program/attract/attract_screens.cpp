// The still screens of the attract sequence: title screen A (phase 4), title
// screen B with its colour cycle (phase 14), the high scores (8, 18, 28) and
// the operator notice (20, shown only in version 1).
#include <cstring>

#include "games/tallowmere/program/attract/attract_steps.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {
namespace {

constexpr uint16_t kTitleMusic = 31;
constexpr int kColourCycleFrames = 16;

bool fade_ended() { return a5_b(kFadeMask) == 0; }
bool typed() { return a5_rw(kTypewriterDone) != 0; }

void title_picture() { attract_type(type_text_1x1, kAttractTitlePictures[a5_b(kVersionByte) != 0 ? 1 : 0]); }

// A title screen's start: its music, its blocks, the fade in.
void title_start(const AttractBlocks& blocks) {
    attract_sound(kTitleMusic);
    attract_blocks_put(blocks);
    attract_fade_in();
    attract_sub_next();
}

// A title screen's picture once the fade has ended; true when it was started.
bool title_picture_after_fade() {
    if (!fade_ended()) return false;
    title_picture();
    attract_sub_next();
    return true;
}

// The colour cycle's next row (pointer +24) into the five palette words
// every 16 frames (counter +23), from the first row again once the next row
// begins with 0.
void colour_cycle_step() {
    const uint8_t count = static_cast<uint8_t>((a5_b(attract::kScrollCount) + 1u) & 15u);
    a5_wb(attract::kScrollCount, count);
    if (count != 0) return;
    const uint32_t first = m68k_address(kAttractColourCycle);
    const uint32_t end = first + sizeof kAttractColourCycle;
    uint32_t row = a5_rl(attract::kScrollPointer);
    if (row < first || row + 10 > end || m68k_read_w(row) == 0) row = first;
    std::memcpy(image_ptr(kTitleCyclePalette), m68k_host(row), 10);
    a5_wl(attract::kScrollPointer, row + 10);
}

}  // namespace

void attract_title_a() {
    switch (attract_sub()) {
    case 0:
        title_start(kAttractTitleABlocks);
        return;
    case 2:
        title_picture_after_fade();
        return;
    case 4:
        if (!typed()) return;
        attract_timer_set(90);
        attract_sub_next();
        return;
    default:
        attract_phase_end();
        return;
    }
}

void attract_title_b() {
    switch (attract_sub()) {
    case 0:
        attract_timer_set(90);
        title_start(kAttractTitleBBlocks);
        return;
    case 2:
        if (!title_picture_after_fade()) return;
        a5_wb(attract::kScrollCount, kColourCycleFrames - 1);
        a5_wl(attract::kScrollPointer, 0);
        return;
    default:
        colour_cycle_step();
        if (typed()) attract_phase_end();
        return;
    }
}

void attract_hiscores() {
    if (attract_sub() != 0) {
        attract_phase_end();
        return;
    }
    attract_timer_set(180);
    hiscore_display();
    attract_fade_in();
    attract_sub_next();
}

void attract_notice() {
    if (attract_sub() != 0) {
        attract_phase_end();
        return;
    }
    if (a5_b(kVersionByte) != 1) {
        // No notice in this version: the next phase runs in this same frame.
        a5_wb(attract::kPhase, a5_b(attract::kPhase) + 2u);
        attract_step();
        return;
    }
    attract_timer_set(120);
    for (const uint8_t* text : kAttractNoticeTexts) {
        M68kRegs.A4 = m68k_address(text);
        text_draw();
    }
    attract_fade_in();
    attract_sub_next();
}

}  // namespace tallowmere
