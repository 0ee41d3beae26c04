// The opening (phases 0, 10, 22): the title objects of list F come in one
// after the other, each when the last has finished (its wait flag clear) and
// the timer has run out; then the credit text and the blinking press-start
// line. List F and the sprite table run in every frame of it.
#include <cstring>

#include "games/tallowmere/program/attract/attract_steps.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {
namespace {

constexpr uint16_t kTitleObject = 12, kTitleFigure = 164, kTitleBanner = 168;
constexpr uint16_t kTextWorkArea = 0x2100;  // A5+: 16 words

bool wait_clear() { return a5_b(attract::kWait) == 0; }

// The timer counts down every frame; the step goes on once it has run out
// and the last object has finished.
bool ready() {
    const bool out = attract_timer_out();
    return out && wait_clear();
}

void title_object(uint8_t part, uint16_t timer) {
    attract_object_f(kTitleObject, part, 0, 0);
    a5_wb(attract::kWait, 1);
    attract_timer_set(timer);
    attract_sub_next();
}

void credit_text() {
    const uint16_t version = a5_rw(kVersionWord);
    const int which = version == 0x0101 ? 0 : version == 0x0303 ? 1 : 2;
    M68kRegs.A4 = m68k_address(kAttractCreditTexts[which]);
    text_draw();
}

void opening_sub() {
    switch (attract_sub()) {
    case 0:
        attract_sound(23);
        attract_blocks_put(kAttractOpeningBlocks);
        std::memset(a5_ptr(kTextWorkArea), 0, 32);
        attract_fade_in();
        attract_sub_next();
        [[fallthrough]];
    case 2:
        title_object(0, 16);
        return;
    case 4:
    case 6:
    case 8:
        if (ready()) title_object(static_cast<uint8_t>(attract_sub() / 2 - 1), attract_sub() == 8 ? 30 : 16);
        return;
    case 10:
        if (!ready()) return;
        attract_timer_set(30);
        attract_object_f(kTitleFigure, 0, 200, 216);
        attract_object_f(kTitleFigure, 1, 192, 140);
        attract_sub_next();
        return;
    case 12:
        if (!ready()) return;
        attract_sound(55);
        attract_object_f(kTitleBanner, 0, 192, 88);
        attract_sub_next();
        return;
    case 14:
        if (!wait_clear()) return;
        attract_timer_set(360);
        credit_text();
        attract_sub_next();
        return;
    case 16:
        attract_blink();
        if (a5_rw(attract::kTimer) > 1) a5_ww(attract::kTimer, a5_rw(attract::kTimer) - 1u);
        if (a5_rw(attract::kTimer) <= 1) attract_sub_next();
        return;
    default:
        attract_phase_end();
        return;
    }
}

}  // namespace

void attract_opening() {
    opening_sub();
    objects_f_run();
    video_lists_build();
}

}  // namespace tallowmere
