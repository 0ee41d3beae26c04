/*
 * Generates formations of a head and its chained pieces where a downward probe finds ground, and
 * runs their members until they leave or collapse. The generator probes, reserves slots and counts
 * each formation; the members then wait out their delays and take directions from a row the head
 * picks. Pieces are placed one from another along the chain, so the head must be ready first and
 * each piece before its successor. A formation's live count is lowered by its head, either when it
 * leaves the screen or when it collapses.
 */
#include "games/morevant/program/enemies/stationary/block_formations.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kScrollX = 0x15DD;
// Generator fields.
constexpr uint32_t kCounter = 0x2D, kPickB = 0x2E, kPickA = 0x2F, kShapeBits = 0x30, kEntries = 0x31;
constexpr uint32_t kShapePick = 0x33, kProbeSteps = 0x3B;
// Piece fields.
constexpr uint32_t kAppeared = 0x0F, kPieces = 0x2F, kShapeRow = 0x30, kHead = 0x31, kShown = 0x34, kDelay = 0x3B;
constexpr uint16_t kWindowStart = 0x01C0, kWindowWidth = 0x0340, kGeneratorEnd = 0x0540, kProbeTop = 0x0580;
constexpr uint8_t kScriptDone = 0x70;

uint8_t scaled(uint8_t row) {
    *reg_a.w = row;
    xr_random_scaled();
    return *reg_a.b;
}

bool is_head() { return obj::f(obj::kParameter) == 0; }

// The probe's x from the chained picks.
void pick_x() {
    uint8_t q = 0;
    // The shape is drawn only while the shape bits are 0; otherwise the earlier pick stays and the
    // B chain supplies the x. Each chain's last value selects its next random row.
    if (obj::f(kShapeBits) == 0 && (obj::f(kShapePick) = scaled(static_cast<uint8_t>(obj::f(kCounter) + 0x0B))) != 0) {
        q = obj::f(kPickA) = scaled(static_cast<uint8_t>(obj::f(kPickA) + 0x0F));
    } else {
        q = obj::f(kPickB) = scaled(static_cast<uint8_t>(obj::f(kPickB) + 0x0F));
    }
    const uint16_t x = cells::rom_w(0, kFormationProbeX + static_cast<uint8_t>(2 * q));
    // The table x is relative to the scroll and wraps within 0x800: 0x0700 + 0x0200 gives 0x0100.
    obj::set_w(obj::kX, (x + cells::w(kScrollX)) & 0x07FF);
    obj::set_w(obj::kY, kProbeTop);
}

// n pieces and their head in n + 1 reserved slots, all counted in type 81.
void make_formation() {
    const uint8_t n = scaled(10);
    // Stored even when no formation follows, so the piece count also steers the next A pick.
    obj::f(kPickA) = n;
    obj::f(kEntries) = static_cast<uint8_t>(2 * n);
    if (n == 0) return;  // no formation without pieces
    if (static_cast<uint8_t>(cells::b(enemy::kFreeListTop) + 0x0E) < obj::f(kEntries)) return;
    *reg_a.w = obj::f(kEntries);
    xr_reserve_free_slots();
    // Both refusals come before the live counts are raised, so nothing has to be undone.
    if (!cells::flag(kFlagC)) return;
    uint16_t y = *reg_y.w;
    ++cells::b(kFormationsLive);
    enemy::live_count(kFormationType) = static_cast<uint8_t>(enemy::live_count(kFormationType) + n + 1);
    cells::scratch_b(kMakeType) = kFormationType;
    cells::scratch_b(kMakeIndex) = 0;
    cells::scratch_b(kMakeFacing) = 0;
    cells::set_scratch_w(kMakeX, obj::w(obj::kX));
    cells::set_scratch_w(kMakeY, obj::w(obj::kY));
    const uint16_t head = enemy::free_list_take(y);
    // Set before the head is made, so the head's own +0x31 names itself and members can all reach
    // the shape row the same way.
    cells::set_scratch_w(kMakeFirst, head);
    *reg_x.w = head;
    *reg_y.w = y;
    xr_group_member_make();
    // Shares +0x2F with the previous link, so it must be written after the maker has filled the
    // links. The head does not use that link.
    obj::at(head, kPieces) = n;
    obj::at(head, kShapePick) = obj::f(kShapePick);
    obj::f(kShapeBits) |= obj::f(kShapePick);
    // Numbers the pieces 1 to n. The test follows the increment, so n = 0 would run on until the
    // byte wrapped; the early return prevents that.
    do {
        *reg_x.w = enemy::free_list_take(y);
        *reg_y.w = y;
        ++cells::scratch_b(kMakeIndex);
        xr_group_member_make();
    } while (cells::scratch_b(kMakeIndex) != n);
    obj::f(kCounter) = static_cast<uint8_t>((obj::f(kCounter) + 1) & 3);
    // After every fourth formation the shape may be drawn again.
    if (obj::f(kCounter) == 0) obj::f(kShapeBits) = 0;
}

// A field of 1 waits one frame; 0 would wait 256.
void count_down(uint32_t field) {
    do next_frame();
    while (--obj::f(field) != 0);
}

[[noreturn]] void head_watch() {
    sound_command(0x45);
    xr_obj_activate();
    wait_frames(48);
    ++obj::f(kShown);
    do {
        next_frame();
        // The screen check reports through carry, which is cleared first so that a stale one
        // cannot end the watch.
        cells::set_carry(false);
        xr_obj_check_on_screen();
    } while (!cells::flag(kFlagC));
    --cells::b(kFormationsLive);
    const uint16_t head = *reg_d;
    uint32_t at = head;
    for (uint8_t i = obj::f(kPieces); i != 0; --i) {
        // For the second piece onward, the link is read from a piece already released, so the
        // release must leave +0x2D intact.
        at = obj::at_w(at, kMemberNext);
        *reg_d = static_cast<uint16_t>(at);
        xr_obj_release();
    }
    *reg_d = head;
    // The current object is the head again by now, so this deletes the head and not the last
    // piece.
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_formation_generator() {
    cells::b(kFormationsOver) = 0;
    // Word writes clear pick B along with the counter, and the next one clears the shape bits
    // along with setting pick A to 4.
    obj::set_w(kCounter, 0);
    obj::set_w(kPickA, 4);
    obj::set_w(obj::kProbeTable, kFormationProbeList);
    for (;;) {
        const uint8_t level = cells::b(enemy::kDifficultyLevel);
        while (cells::b(kFormationsLive) >= cells::rom_b(0, kFormationLimit + level)) next_frame();
        wait_frames(cells::rom_b(0, kFormationProbeWait + level));
        const uint16_t scroll = cells::w(kScrollX);
        // Unsigned subtraction tests both ends at once: scroll 0x01C0 to 0x04FF passes, while
        // 0x01BF wraps to 0xFFFF and fails. Below 0x0540 the generator keeps waiting; from there
        // on it ends.
        if (static_cast<uint16_t>(scroll - kWindowStart) >= kWindowWidth) {
            if (scroll < kGeneratorEnd) continue;
            ++cells::b(kFormationsOver);
            xr_obj_delete_and_exit();
        }
        obj::f(kProbeSteps) = 8;
        pick_x();
        bool landed = false;
        do {
            next_frame();
            // Moves before probing, so the eight probes cover y 0x0590 to 0x0600.
            obj::set_w(obj::kY, obj::w(obj::kY) + 0x10);
            landed = enemy::probe_lands();
        } while (!landed && --obj::f(kProbeSteps) != 0);
        if (landed) make_formation();
    }
}

void xr_formation_entry() {
    obj::f(obj::kDrawFlags) = 1;
    obj::f(kShown) = 0;
    obj::set_w(obj::kProbeTable, kFormationProbeList);
    obj::f(kDelay) = cells::rom_b(0, kFormationDelays + obj::f(obj::kParameter));
    if (is_head()) {
        set_params(0x21, 0xF0);
        do {
            next_frame();
            xr_obj_tick_timer();
        } while (--obj::f(kDelay) != 0);
        // Gives the head one more frame in the shared countdown, where pieces spend their whole
        // delay.
        obj::f(kDelay) = 1;
    }
    count_down(kDelay);
    ++obj::f(kAppeared);
    set_params(0x21, 0xA8);
    if (is_head()) {
        xr_obj_init_hit_points();
        obj::f(kShapeRow) = scaled(static_cast<uint8_t>(0x16 + obj::f(kShapePick)));
    }
    // Row start plus member index: a head row of 8 gives piece 2 entry 10. The head must have
    // stored its row before a piece gets here.
    const uint8_t k = static_cast<uint8_t>(obj::at(obj::w(kHead), kShapeRow) + obj::f(obj::kParameter));
    obj::f(obj::kDirection) = cells::rom_b(0, kFormationDirections + k);
    *reg_a.w = k;
    *reg_x.w = 8;
    xr_obj_set_steps_from_table();
    xr_formation_set_angle();
    if (is_head()) head_watch();
    xr_formation_place_piece();
    xr_obj_activate();
    wait_frames(48);
    ++obj::f(kShown);
    enemy::wait_forever();
}

void xr_formation_place_piece() {
    // The distance is the previous piece's step plus this one's: x 0x300 with steps 8 and 8 gives
    // 0x310. Both steps must be loaded and the previous piece placed.
    const uint32_t p = obj::w(kMemberPrevious);
    obj::set_w(obj::kX, obj::at_w(p, obj::kX) + obj::at_w(p, 0x17) + obj::w(0x17));
    obj::set_w(obj::kY, obj::at_w(p, obj::kY) + obj::at_w(p, 0x1A) + obj::w(0x1A));
}

// Twelve bytes per direction, with only the low three bits used: 3 and 11 both give 36.
void xr_formation_set_angle() { obj::set_w(obj::kFrameOffset, (obj::f(obj::kDirection) & 7) * 12); }

void xr_formation_frame() {
    if (cells::b(kFormationsOver) == 0) {
        xr_obj_group_a_hit_parent();
        xr_obj_group_b_hit_parent();
        // Hits are passed on from the start, but touching the player counts only 48 frames after
        // the member becomes active.
        if (obj::f(kShown) == 0) return;
        *reg_x.w = 1;
        xr_obj_touch_player();
        return;
    }
    const uint32_t head = obj::w(kHead);
    obj::set_at_w(head, obj::kDrawFlags, 0);
    // Redirects the head out of its watch loop, so the collapse runs as the head's own code,
    // whichever member noticed the end.
    obj::set_at_l(head, kObjResume, code_address_of(xr_formation_collapse));
}

void xr_formation_end() {
    // A piece falls alone and does not return here; score, sound and collapse belong to the head.
    if (!is_head()) xr_formation_piece_fall();
    add_death_score(kFormationScore);
    sound_command(0x47);
    xr_formation_collapse();
}

void xr_formation_collapse() {
    --cells::b(kFormationsLive);
    *reg_a.w = obj::f(kPieces);
    xr_obj_kill_chain();
    xr_formation_piece_fall();
}

void xr_formation_piece_fall() {
    // A member that has not appeared, or whose run bit 0x40 is clear, goes without a fall.
    if (obj::f(kAppeared) == 0 || (obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_delete_and_exit();
    set_params(0x21, 0xAA);
    *reg_a.w = 0x20;
    xr_obj_stop_set_accel();
    for (;;) {
        next_frame();
        xr_obj_tick_timer();
        xr_obj_accel_y_and_move();
        if (enemy::probe_lands()) break;
        if (obj::f(obj::kTimer) == kScriptDone) xr_obj_delete_and_exit();
    }
    // After landing the member stays put until its script ends; without ground, the script's end
    // deletes it in mid-fall.
    while (obj::f(obj::kTimer) != kScriptDone) {
        next_frame();
        xr_obj_tick_timer();
    }
    xr_obj_delete_and_exit();
}

void xr_placed_behaviour_6() { xr_formation_generator(); }

}  // namespace morevant
