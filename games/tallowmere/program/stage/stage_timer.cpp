/*
 * Counts the stage's time down and draws it, with all its state in a record inside the image. Each
 * stage_timer_step either starts the timer (state 0) or runs it; a run lowers the tick word, takes
 * one unit off the count when the tick reaches 0, and redraws. At kWarningCount or below the
 * display changes to large digits and one time-out object is released. Other code can raise or
 * restore the count between steps, and the next run brings the display and the release into line
 * with it.
 */
#include "games/tallowmere/program/stage/stage_timer.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/video/text_cells.h"

namespace tallowmere {

// In units of the count, not seconds: stage 0's 50 last 336 + 49 x 150 = 7686 counted frames.
const uint8_t kStageTimes[16] = {50, 50, 60, 60, 80, 50, 80, 80, 80, 50, 70, 70, 60, 60, 80, 30};

namespace {

constexpr uint16_t kLabelCodes[6] = {0xD1E2, 0xD1E3, 0xD1E4, 0xD1E5, 0xD1E6, 0xD1E7};
constexpr uint16_t kLabelAttribute = 24;
constexpr uint32_t kNormalLabel = 0x22A8C;  // A5+: the label of the normal display
constexpr uint32_t kNormalDigits = 0x22C0C; // two small digits
constexpr uint32_t kWarningLabel = 0x22A10; // the label over the large digits
constexpr uint32_t kWarningDigits = 0x22B8C;
constexpr uint16_t kBlank = 0xC020;

uint8_t field(uint32_t f) { return m68k_read_b(stage_timer_record() + f); }
void set_field(uint32_t f, uint32_t v) { m68k_write_b(stage_timer_record() + f, v); }
int16_t tick_word() { return static_cast<int16_t>(m68k_read_w(stage_timer_record() + stage_timer::tick)); }
void set_tick(uint32_t v) { m68k_write_w(stage_timer_record() + stage_timer::tick, v); }

// Two groups of three label cells, the second `gap` columns right of the first.
void label_draw(uint32_t at, uint32_t gap) {
    // With a gap of 5 the label spans 8 columns (0-2 and 5-7), with 7 it spans 10 (0-2 and 7-9).
    // The blanking loops in warning_draw and normal_restore use these widths, so a changed gap
    // needs them changed too.
    for (int g = 0; g < 2; ++g)
        for (int k = 0; k < 3; ++k)
            text_cell_put(at + kColumnBytes * (gap * g + k), kLabelCodes[3 * g + k], kLabelAttribute);
}

void normal_digits_draw() {
    const uint8_t c = field(stage_timer::count);
    const uint32_t at = text_cell_address(kNormalDigits);
    text_cell_put(at, static_cast<uint16_t>(0xC000 + c / 10), 1);
    text_cell_put(at + kColumnBytes, static_cast<uint16_t>(0xC000 + c % 10), 1);
}

void warning_draw() {
    // The warning flag tells which label is on screen, so the swap is done once, on entering the
    // warning; later calls redraw only the digits.
    if (field(stage_timer::warning) == 0) {
        for (uint32_t k = 0; k < 8; ++k) m68k_write_w(text_cell_address(kNormalLabel) + kColumnBytes * k, kBlank);
        label_draw(text_cell_address(kWarningLabel), 7);
    }
    set_field(stage_timer::warning, 1);
    // The digits' attribute follows bit 2 of the mode's frame counter, which is why refresh calls
    // this on every step and not only when the count changes.
    const uint16_t attribute = (a5_rw(kModeFrames) & 4) != 0 ? 1 : 0;
    const uint8_t c = field(stage_timer::count);
    const uint32_t next = big_glyph_at(text_cell_address(kWarningDigits), kLargeDigits[c / 10 % 10], attribute);
    big_glyph_at(next, kLargeDigits[c % 10], attribute);
}

// The warning's cells (its label row and both rows of the large digits)
// blanked, the normal label and digits drawn again.
void normal_restore() {
    // Blanking comes before the normal label and digits are drawn, so that it cannot erase them.
    // The + 4 reaches the lower row of the large digits.
    for (uint32_t k = 0; k < 10; ++k) {
        text_cell_put(text_cell_address(kWarningLabel) + kColumnBytes * k, kBlank, 0);
        text_cell_put(text_cell_address(kWarningDigits) + kColumnBytes * k, kBlank, 0);
        text_cell_put(text_cell_address(kWarningDigits) + 4 + kColumnBytes * k, kBlank, 0);
    }
    set_field(stage_timer::warning, 0);
    label_draw(text_cell_address(kNormalLabel), 5);
    normal_digits_draw();
}

void redraw() {
    if (field(stage_timer::count) > kWarningCount) normal_digits_draw();
    else warning_draw();
}

void refresh() {
    if (field(stage_timer::count) > kWarningCount) {
        // The warning flag is still set with a count above the limit when the count was raised or
        // restored during the warning. Otherwise the normal display is left alone, as its digits
        // change only with the count.
        if (field(stage_timer::warning) != 0) normal_restore();
    } else {
        warning_draw();
    }
}

void time_out_release() {
    // The release comes when the count falls to kWarningCount, not when it reaches 0, and the
    // released flag keeps it to one object.
    if (field(stage_timer::count) > kWarningCount || field(stage_timer::released) != 0) return;
    const uint32_t a1 = M68kRegs.A1;
    obj_alloc_d_low();
    // Carry clear means an object was found. If none was free the flag stays 0 and the next run
    // tries again.
    if (m68k_cc()) {
        set_field(stage_timer::released, 1);
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kTimeOutType);
    }
    M68kRegs.A1 = a1;
}

}  // namespace

uint32_t stage_timer_record() { return image_address(kImageStageTimer); }

// The count and the display are left as they are; state 0 makes the next step go through
// stage_timer_start, which sets them.
void stage_timer_reset() {
    set_field(stage_timer::state, 0);
    set_field(stage_timer::released, 0);
}

void stage_timer_restore() {
    // Goes back to the stage's full time or to the last value it was raised to, since start and
    // raise both store that in restore. Clearing released lets the time-out object come again.
    set_field(stage_timer::count, field(stage_timer::restore));
    set_field(stage_timer::released, 0);
}

void stage_timer_raise() {
    const int8_t value = static_cast<int8_t>(M68kRegs.D0);
    // Compared as signed bytes, so D0 values from 0x80 up count as negative and cannot raise a
    // count of 0-127. With a count of 20, 30 is taken; with 30 it changes nothing. The running
    // tick is not touched.
    if (value > static_cast<int8_t>(field(stage_timer::count))) {
        set_field(stage_timer::count, static_cast<uint8_t>(value));
        set_field(stage_timer::restore, static_cast<uint8_t>(value));
        set_field(stage_timer::released, 0);
    }
}

void stage_timer_raise_from() {
    m68k_set_low_b(M68kRegs.D0, m68k_read_b(M68kRegs.A4));
    stage_timer_raise();
}

void stage_timer_start() {
    // State stays 0 while play is off or the timer is switched off, so this is tried again on
    // every step until both allow it.
    if (a5_b(kPlayByte) == 0 || a5_b(kTimerOff) != 0) return;
    label_draw(text_cell_address(kNormalLabel), 5);
    const uint8_t time = kStageTimes[a5_b(kStageNumber) & 15];
    set_field(stage_timer::state, 2);
    set_field(stage_timer::released, 0);
    set_field(stage_timer::count, time);
    set_field(stage_timer::restore, time);
    set_tick(kFirstTick);
    set_field(stage_timer::warning, 0);
    redraw();
}

void stage_timer_run() {
    if (a5_b(kPlayByte) == 0 || a5_b(kTimerOff) != 0) {
        // Stopping drops back to state 0, so when the timer is allowed again it starts over with
        // the stage's full time.
        set_field(stage_timer::state, 0);
        return;
    }
    // A freeze, or having no active player, holds the tick and the count where they are without
    // leaving the run state.
    if (a5_b(kTimerFreeze) != 0 || !players_any_active()) return;
    // The tick that reaches 0 takes the unit, so that the start's 336 and the
    // later 150 are the frames between ticks.
    const int16_t tick = static_cast<int16_t>(tick_word() - 1);
    set_tick(static_cast<uint16_t>(tick));
    if (tick > 0) {
        refresh();
    } else {
        set_tick(kLaterTick);
        const uint8_t c = field(stage_timer::count);
        // The count stops at 0 instead of wrapping to 255, while the tick goes on being reloaded.
        if (c != 0) set_field(stage_timer::count, c - 1);
        redraw();
    }
    time_out_release();
}

void stage_timer_step() {
    M68kRegs.A0 = stage_timer_record();
    if (field(stage_timer::state) == 0) stage_timer_start();
    else stage_timer_run();
}

}  // namespace tallowmere
