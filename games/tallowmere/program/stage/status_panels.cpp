/*
 * Keeps a remembered copy of what each panel shows in work RAM and redraws a part when that copy
 * differs from the player record. `panels_task` picks `panels_setup` or `panels_run` by the state
 * byte: setup draws the panels whole and moves to state 2, and a rebuild request or the end of
 * play sends the state back to 0. An impossible remembered value (255 or 0xFFFF) is how other
 * steps force a redraw. The drawing routines take their arguments in the shared `M68kRegs`, so the
 * helpers here load those registers around each call.
 */
#include "games/tallowmere/program/stage/status_panels.h"

#include <initializer_list>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/panel_elements.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {

namespace {

// With two panels, player 2 takes 0x23000, the third place of the three-panel layout. The 0x20000
// entry is no panel: `portraits_step` compares against it to skip player 3.
constexpr uint32_t kThreeBases[3] = {0x22000, 0x22800, 0x23000};
constexpr uint32_t kTwoBases[3] = {0x22000, 0x23000, 0x20000};
constexpr uint32_t kLabels = 0x22188;
constexpr uint16_t kBlank = 0xC020;
constexpr const char* kLevelUpText = " LEVEL UP    @";
constexpr const char* kLevelText = " LEVEL       @";
// Both texts have 13 characters before the "@", so the second covers the first completely and
// `level_up_cells` recolours exactly the cells they fill.
constexpr int kLevelUpCells = 13;

uint32_t panel() { return a5_address(kPanels); }
uint8_t pb(uint32_t f) { return a5_b(static_cast<uint16_t>(kPanels + f)); }
void set_pb(uint32_t f, uint32_t v) { a5_wb(static_cast<uint16_t>(kPanels + f), v); }
int16_t pw(uint32_t f) { return a5_rw_s(static_cast<uint16_t>(kPanels + f)); }
void set_pw(uint32_t f, uint32_t v) { a5_ww(static_cast<uint16_t>(kPanels + f), v); }

bool three_panels() { return a5_b(kTwoPlayerCabinet) == 0; }
int panel_count() { return three_panels() ? 3 : 2; }
uint32_t base_of(int n) { return a5_rl(static_cast<uint16_t>(kPanels + panels::base + 4 * n)); }
uint16_t record(int n) { return player_record(n); }
bool active(int n) { return a5_b(record(n)) != 0; }
uint8_t rb(int n, uint16_t f) { return a5_b(static_cast<uint16_t>(record(n) + f)); }
int16_t rw(int n, uint16_t f) { return a5_rw_s(static_cast<uint16_t>(record(n) + f)); }
// The display slot of player n's score.
int slot_of(int n) { return n == 1 && !three_panels() ? 2 : n; }

// An element writer with A1 = player n's panel base and the values given.
void element(int n, void (*writer)(), int32_t d0, int32_t d1 = 0) {
    // Saves the three registers it loads, so a caller's A1, D0 and D1 survive the writer. Whatever
    // else the writer changes is not put back.
    const uint32_t a1 = M68kRegs.A1;
    const int32_t r0 = M68kRegs.D0, r1 = M68kRegs.D1;
    M68kRegs.A1 = base_of(n);
    M68kRegs.D0 = d0, M68kRegs.D1 = d1;
    writer();
    M68kRegs.A1 = a1, M68kRegs.D0 = r0, M68kRegs.D1 = r1;
}

// The result is 0-15, so a remembered class of 255 can never match and the next comparison in
// `player_step` redraws.
uint8_t cls(int n) { return rb(n, pr::kClass) & 15; }

void gauge_draw(int n, int16_t value) {
    const uint32_t a1 = M68kRegs.A1;
    const int32_t d2 = M68kRegs.D2, d3 = M68kRegs.D3;
    M68kRegs.A1 = base_of(n) + panel_at::vitality;
    M68kRegs.D2 = value;
    M68kRegs.D3 = rw(n, pr::kMaxVitality);
    vitality_gauge_put();
    M68kRegs.A1 = a1, M68kRegs.D2 = d2, M68kRegs.D3 = d3;
}

void score_put(int n) {
    const uint32_t a0 = M68kRegs.A0;
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1;
    M68kRegs.A0 = panel();
    M68kRegs.D0 = static_cast<int32_t>(a5_rl(static_cast<uint16_t>(record(n) + pr::kScore)));
    // The slot differs from n in one case: player 2 with two panels uses slot 2, in step with its
    // base 0x23000.
    M68kRegs.D1 = slot_of(n);
    score_draw();
    M68kRegs.A0 = a0, M68kRegs.D0 = d0, M68kRegs.D1 = d1;
}

void level_up_checks(int32_t d0) {
    constexpr M68kRoutine kChecks[3] = {player_level_up_check_1, player_level_up_check_2, player_level_up_check_3};
    const uint32_t a0 = M68kRegs.A0;
    for (int n = 0; n < panel_count(); ++n) {
        M68kRegs.A0 = panel();
        // D0 is loaded again for each check because the previous one may have changed it. It is 1
        // from `panels_setup` and 0 from the frame-by-frame call.
        M68kRegs.D0 = d0;
        kChecks[n]();
    }
    M68kRegs.A0 = a0;
}

// Vitality 0xFFFF reads back as -1, so for a player who returns `vitality_step` counts the gauge
// up from there, one point a frame.
void shown_absent(int n) {
    set_pb(panels::cls + n, 255);
    set_pw(panels::vitality + 2 * n, 0xFFFF);
    set_pw(panels::maximum + 2 * n, 0xFFFF);
    for (uint32_t f : {panels::level, panels::weapon, panels::armour, panels::lives}) set_pb(f + n, 255);
}

void awards_pay() {
    const uint32_t a0 = M68kRegs.A0;
    // At most the queue's 64 entries a frame.
    for (int k = 0; k < kRingEntries; ++k) {
        // The index is a byte offset to word entries, hence the cleared low bit and the step of 2.
        // A free entry ends the loop; a paid one is marked free before the index moves on, so it
        // is not paid again on the next lap.
        const uint8_t index = a5_b(kAwardRing.read_index) & kRingIndexMask & ~1u;
        const uint16_t at = static_cast<uint16_t>(kAwardRing.entries + index);
        const uint16_t entry = a5_rw(at);
        if (entry == kFreeEntry) break;
        M68kRegs.A0 = panel();
        M68kRegs.D1 = entry;
        score_award();
        a5_ww(at, kFreeEntry);
        a5_wb(kAwardRing.read_index, (index + 2u) & kRingIndexMask);
    }
    M68kRegs.A0 = a0;
}

void level_up_cells(int n, uint16_t attribute) {
    const uint32_t at = base_of(n) + panel_at::level_up;
    for (int k = 0; k < kLevelUpCells; ++k) {
        const uint32_t cell = at + kColumnBytes * k;
        // Writes the attribute word alone, so the characters stay. Cells outside the scroll 1 map
        // are left out.
        if (cell >= image_address(kImageScroll1Map) && cell + 4 <= image_address(kImageScroll1Map + kTileMapBytes))
            m68k_write_w(cell + 2, attribute);
    }
}

// The colour cycle of states 4 and 8; true when its time is up.
bool level_up_cycle(int n) {
    const uint8_t timer = pb(panels::level_up_timer + n);
    if (timer == 0) return true;
    constexpr uint16_t kCycle[4] = {0, 1, 2, 4};
    // Halving the timer holds each colour for two frames. From 60 the attributes run 2, 1, 1, 0,
    // 0, 4, 4, 2 and so on; the 61st call finds 0 and reports the end.
    level_up_cells(n, kCycle[(timer / 2) & 3]);
    set_pb(panels::level_up_timer + n, timer - 1);
    return false;
}

void banner_step(int n) {
    const uint16_t timer = static_cast<uint16_t>(pw(panels::banner + 2 * n));
    if (timer == 0) return;
    set_pw(panels::banner + 2 * n, timer - 1u);
    const uint32_t at = base_of(n) + panel_at::banner;
    // The attribute changes between 5 and 0 every two frames. The tests below use the timer's
    // value from before the decrement, so a timer of 3 draws twice and blanks the cells on the
    // third frame.
    const uint16_t attribute = (a5_rw(kModeFrames) & 2) == 0 ? 5 : 0;
    for (int k = 0; k < 9; ++k) {
        const uint32_t cell = at + kColumnBytes * k;
        if (timer == 1) {
            text_cell_put(cell, kBlank, 0);
            text_cell_put(cell + 4, kBlank, 0);
        } else {
            text_cell_put(cell, kExtendBanner[n][k], attribute);
            // A cell takes 4 bytes, so +4 is the neighbouring cell in the same column; its
            // character is the banner's code plus 16.
            text_cell_put(cell + 4, static_cast<uint16_t>(kExtendBanner[n][k] + 16), attribute);
        }
    }
}

// Moves the shown vitality one point a frame towards the record. A change of maximum alone still
// redraws the gauge, because the early return needs both values to match. Each falling step
// restarts the hurt timer, which `portraits_step` counts down.
void vitality_step(int n) {
    const int16_t shown = pw(panels::vitality + 2 * n), now = rw(n, pr::kVitality);
    const int16_t maximum = rw(n, pr::kMaxVitality);
    if (shown > now) {
        set_pb(panels::moving + n, pb(panels::moving + n) | 1);
        set_pb(panels::hurt + n, kHurtFrames);
        set_pw(panels::vitality + 2 * n, static_cast<uint16_t>(shown - 1));
    } else if (shown < now) {
        set_pb(panels::moving + n, pb(panels::moving + n) | 1);
        set_pw(panels::vitality + 2 * n, static_cast<uint16_t>(shown + 1));
    } else if (pw(panels::maximum + 2 * n) == maximum) {
        set_pb(panels::moving + n, pb(panels::moving + n) & ~1u);
        set_pw(panels::settled + 2 * n, static_cast<uint16_t>(now));
        return;
    }
    set_pw(panels::maximum + 2 * n, static_cast<uint16_t>(maximum));
    const int16_t value = pw(panels::vitality + 2 * n);
    // While the gauge moves, odd frames show the last settled value. From 40 to 37 the values are
    // 39, 38 and 37, with 40 in place of 39 or 38 on an odd frame; 37 equals the record and is
    // drawn plainly. The frame after that makes 37 the settled value.
    const bool flicker = (a5_rw(kModeFrames) & 1) != 0 && value != now;
    gauge_draw(n, flicker ? pw(panels::settled + 2 * n) : value);
}

void player_step(int n) {
    if (!active(n)) {
        if (pb(panels::was_active + n) != 0) shown_absent(n);
        set_pb(panels::was_active + n, 0);
        return;
    }
    // The "LEVEL UP" sequence takes the place of the class and level checks while it runs; the
    // gauge, equipment and lives go on updating.
    if (pb(panels::level_up + n) != 0) {
        panels_level_up_step(n);
    } else {
        // `scores_requested` runs before this in `panels_run`, so a joining player's score appears
        // on the next frame.
        if (pb(panels::was_active + n) == 0) set_pb(panels::score_redraw, pb(panels::score_redraw) | 1u << n);
        // The equipment icons are drawn from the class as well as the item number, so a new class
        // redraws them even if the items are unchanged.
        if (pb(panels::cls + n) != cls(n)) {
            set_pb(panels::cls + n, cls(n));
            element(n, class_name_put, cls(n));
            element(n, portrait_put, cls(n));
            element(n, weapon_icon_put, rb(n, pr::kWeapon), cls(n));
            element(n, armour_icon_put, rb(n, pr::kArmour), cls(n));
        }
        if (pb(panels::level + n) != rb(n, pr::kLevel)) {
            set_pb(panels::level + n, rb(n, pr::kLevel));
            // The record counts levels from 0; the panel shows 1 for level 0.
            element(n, level_number_put, rb(n, pr::kLevel) + 1);
        }
    }
    set_pb(panels::was_active + n, 1);
    vitality_step(n);
    if (pb(panels::weapon + n) != rb(n, pr::kWeapon)) {
        set_pb(panels::weapon + n, rb(n, pr::kWeapon));
        element(n, weapon_icon_put, rb(n, pr::kWeapon), cls(n));
    }
    if (pb(panels::armour + n) != rb(n, pr::kArmour)) {
        set_pb(panels::armour + n, rb(n, pr::kArmour));
        element(n, armour_icon_put, rb(n, pr::kArmour), cls(n));
    }
    if (pb(panels::lives + n) != rb(n, pr::kLives)) {
        set_pb(panels::lives + n, rb(n, pr::kLives));
        element(n, lives_icon_put, rb(n, pr::kLives));
    }
    banner_step(n);
}

void portraits_step() {
    for (int n = 0; n < kPlayerCount; ++n) {
        if (!active(n) || base_of(n) == text_cell_address(0x20000)) continue;
        // The special portrait comes first, and the hurt timer stands still while it shows. After
        // it come the hurt timer and then vitality of 0 or less, both with the hurt portrait. The
        // `lasting` byte remembers that one, so the ordinary portrait is put back once and not
        // every frame.
        if (rw(n, kSpecialWord) != 0) {
            if (pb(panels::special + n) == 0) {
                set_pb(panels::special + n, 1);
                element(n, portrait_special_put, cls(n));
            }
            continue;
        }
        if (pb(panels::special + n) != 0) {
            set_pb(panels::special + n, 0);
            element(n, portrait_put, cls(n));
        }
        if (pb(panels::hurt + n) != 0) {
            set_pb(panels::hurt + n, pb(panels::hurt + n) - 1);
            set_pb(panels::lasting + n, 1);
            element(n, portrait_hurt_put, cls(n));
        } else if (rw(n, pr::kVitality) <= 0) {
            set_pb(panels::lasting + n, 1);
            element(n, portrait_hurt_put, cls(n));
        } else if (pb(panels::lasting + n) != 0) {
            set_pb(panels::lasting + n, 0);
            element(n, portrait_put, cls(n));
        }
    }
}

void scores_requested() {
    const uint8_t request = pb(panels::score_redraw);
    if (request == 0) return;
    for (int n = 0; n < panel_count(); ++n)
        if ((request & 1u << n) != 0) score_put(n);
    // Clears the whole mask, including a bit for a player without a panel.
    set_pb(panels::score_redraw, 0);
}

}  // namespace

void panels_init() {
    a5_wl(kPanels, 0);
    // With the panel object at 0x90F0 these are its three `special` bytes, +86 to +88. The long
    // above covers the state byte.
    for (uint16_t d : {0x9146, 0x9147, 0x9148}) a5_wb(d, 0);
    const uint32_t* bases = three_panels() ? kThreeBases : kTwoBases;
    for (int n = 0; n < 3; ++n) a5_wl(static_cast<uint16_t>(kPanels + panels::base + 4 * n), text_cell_address(bases[n]));
}

void panels_task() {
    for (;;) {
        // The ending flag holds the panels alone; the timer and the GO prompt still step.
        if (a5_b(kEndingFlag) == 0) {
            M68kRegs.A0 = panel();
            if (pb(panels::state) == 0) panels_setup();
            else panels_run();
        }
        stage_timer_step();
        go_prompt_step();
        M68kRegs.D0 = 1;
        task_sleep();
    }
}

void panels_setup() {
    if (a5_b(kPlayByte) != 0) {
        // This byte, 0x90F0 + 78 = 0x913E, is also `kTimerOff`, so the request stops the stage
        // timer too. The state stays 0 here, so the panels are redrawn on each frame until the
        // byte is cleared, and then the full setup runs.
        if (pb(panels::rebuild) != 0) {
            panels_redraw();
            return;
        }
    } else if (a5_b(kGameMode) != 12) {
        return;
    }
    set_pb(panels::state, 2);
    set_pb(panels::score_redraw, 7);
    level_up_checks(1);
    for (int n = 0; n < 3; ++n) set_pb(panels::level_up + n, 0);
    for (int k = 0; k < panel_count(); ++k) {
        // The step equals the distance between panel bases, so the labels fall at 0x22188, 0x22988
        // and 0x23188, or at 0x22188 and 0x23188.
        const uint32_t at = text_cell_address(kLabels + (three_panels() ? 0x800u : 0x1000u) * k);
        text_cell_put(at, 0xC045, 0);
        text_cell_put(at + kColumnBytes, 0xC050, 0);
    }
    const bool wireless = net_session_active() != 0;
    // Must come before the scores are drawn, or an absent player's old score would show. In a
    // wireless session the score is cleared just when the slot state is 3.
    for (int n = 0; n < kPlayerCount; ++n)
        if (!active(n) && (!wireless || net_player_slot_state(n) == 3))
            a5_wl(static_cast<uint16_t>(record(n) + pr::kScore), 0);
    for (int n = 0; n < panel_count(); ++n) score_put(n);
    panels_redraw();
}

void panels_redraw() {
    if (a5_b(kGameMode) != 20 && !three_panels()) record_draw(panel_two_player_frame(), words_draw);
    for (int n = 0; n < 3; ++n) set_pw(panels::settled + 2 * n, 0);
    for (int n = 0; n < kPlayerCount; ++n) {
        if (!active(n)) {
            shown_absent(n);
            set_pb(panels::was_active + n, 0);
            continue;
        }
        set_pb(panels::cls + n, cls(n));
        set_pw(panels::vitality + 2 * n, static_cast<uint16_t>(rw(n, pr::kVitality)));
        set_pw(panels::maximum + 2 * n, static_cast<uint16_t>(rw(n, pr::kMaxVitality)));
        set_pb(panels::level + n, rb(n, pr::kLevel));
        set_pb(panels::weapon + n, rb(n, pr::kWeapon));
        set_pb(panels::armour + n, rb(n, pr::kArmour));
        set_pb(panels::lives + n, rb(n, pr::kLives));
        set_pb(panels::was_active + n, 1);
    }
    for (int n = 0; n < panel_count(); ++n) {
        if (!active(n)) continue;
        record_draw(panel_player_frame(n, three_panels()), words_draw);
        element(n, class_name_put, cls(n));
        element(n, portrait_put, cls(n));
        gauge_draw(n, rw(n, pr::kVitality));
        element(n, level_number_put, rb(n, pr::kLevel) + 1);
        element(n, weapon_icon_put, rb(n, pr::kWeapon), cls(n));
        element(n, armour_icon_put, rb(n, pr::kArmour), cls(n));
        element(n, lives_icon_put, rb(n, pr::kLives));
        set_pb(panels::hurt + n, 0);
        set_pb(panels::lasting + n, 1);
    }
    // Overrides part of the copy made above, so the first `panels_run` frames draw again: the
    // gauge climbs from 0, and class 255 brings back the name, portrait and both icons.
    for (int n = 0; n < 3; ++n) {
        set_pw(panels::vitality + 2 * n, 0);
        set_pb(panels::cls + n, 255);
        set_pb(panels::level + n, 255);
        set_pb(panels::lives + n, 255);
    }
}

void panels_run() {
    if (a5_b(kPlayByte) != 0) {
        if (pb(panels::rebuild) != 0) {
            // Nothing more is drawn on this frame; `panels_setup` takes over on the next one.
            set_pb(panels::state, 0);
            return;
        }
        level_up_checks(0);
        // Awards are paid before the scores are drawn, so a redraw requested while paying shows on
        // the same frame.
        awards_pay();
        scores_requested();
    } else if (a5_b(kGameMode) != 12) {
        set_pb(panels::state, 0);
        return;
    }
    for (int n = 0; n < panel_count(); ++n) player_step(n);
    portraits_step();
}

void panels_level_up_step(int n) {
    const uint32_t base = base_of(n);
    // The states run 2, 4, 6, 8, 10 and back to 0. Each cycling state lasts 61 calls, 60 with a
    // colour and one to move on, so the sequence takes 1 + 61 + 1 + 61 + 1 = 125 frames.
    switch (pb(panels::level_up + n)) {
    case 2:
        small_text_put(base + panel_at::level_up, kLevelUpText, 1);
        set_pb(panels::level_up + n, 4);
        set_pb(panels::level_up_timer + n, kLevelUpFrames);
        break;
    case 4:
        if (level_up_cycle(n)) set_pb(panels::level_up + n, 6);
        break;
    case 6: {
        small_text_put(base + panel_at::level_up, kLevelText, 4);
        const uint32_t a1 = M68kRegs.A1;
        const int32_t d0 = M68kRegs.D0;
        M68kRegs.A1 = base + panel_at::level_up_number;
        M68kRegs.D0 = rb(n, pr::kLevel) + 1;
        number2_put();
        M68kRegs.A1 = a1, M68kRegs.D0 = d0;
        set_pb(panels::level_up + n, 8);
        set_pb(panels::level_up_timer + n, kLevelUpFrames);
        break;
    }
    case 8:
        if (level_up_cycle(n)) set_pb(panels::level_up + n, 10);
        break;
    default:  // 10, and a state no step writes
        set_pb(panels::level_up + n, 0);
        // The sequence held back the class and level checks, so both copies are made invalid and
        // `player_step` redraws them on the next frame.
        set_pb(panels::cls + n, 255);
        set_pb(panels::level + n, 255);
        break;
    }
}

}  // namespace tallowmere
