// The large enemies' actions, their tables and the routines they share.
#include "games/pellam/program/enemies/large_enemies.h"

#include <algorithm>

#include "games/pellam/data/large_enemy_looks.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/random.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

namespace {

// Drives the large enemies through four actions: entry, hovering, the end (destroyed or out of
// view) and leaving. tr_large_frame dispatches each live record on its action byte, the action
// picks a routine by the step byte, and routines move the record on by rewriting these two bytes.
// Values pass between routines in shared registers: cpu.x holds the record, cpu.y the target
// craft, cpu.u a shot slot, cpu.b a facing or heading and cpu.carry a test result, so a result has
// to be used or saved before the next call overwrites it. Firing only fills a free slot in
// mem.large_shots; tr_run_large_shots then flies the shot.
constexpr int kRow = 5;
constexpr int kHeadings = 5;
constexpr int kVariants = 3;
constexpr uint8_t kLastVariant = kVariants - 1;
constexpr uint8_t kLastLook = looks::kLargeLooks - 1;
constexpr uint8_t kFacingLeft = 3;   // towards smaller X
constexpr uint8_t kFacingRight = 1;  // towards larger X
constexpr uint8_t kViewEdge = 232;   // a screen X low byte from here on is out of view
constexpr uint8_t kExplosionColour = 0xEA;
constexpr uint8_t kExplosionFrames = 32;

// Fire interval and stay time by 3 x ((aggression high AND 0x30) >> 4) + variant.
constexpr uint8_t kFireInterval[12] = {0x7F, 0x3F, 0x3F, 0x7F, 0x3F, 0x1F, 0x3F, 0x1F, 0x0F, 0x0F, 0x0F, 0x0F};
// Counted in ticks of 64 frames by tr_large_action1, not in frames. Aggression high 0x20 with
// variant 1 picks entry 3 * 2 + 1 = 7, a stay of 6 ticks.
constexpr uint8_t kStayTime[12] = {3, 4, 5, 4, 5, 6, 5, 6, 7, 5, 5, 5};
// The screen X at which the entry ends: eight groups of three big-endian
// words. The program reads the word at byte 6 x group + variant, not at
// 6 x group + 2 x variant, so variant 1 takes the first word's low byte as
// its high byte and variant 2 the group's second word; the game plays so.
constexpr uint8_t kEntryLimit[48] = {
    0x00, 0xA8, 0x00, 0xB0, 0x00, 0xB8, 0x00, 0xA0, 0x00, 0xA8, 0x00, 0xB0,
    0x00, 0x98, 0x00, 0xA0, 0x00, 0xA8, 0x00, 0x90, 0x00, 0x98, 0x00, 0xA0,
    0x00, 0x78, 0x00, 0x80, 0x00, 0x88, 0x00, 0x70, 0x00, 0x78, 0x00, 0x80,
    0x00, 0x68, 0x00, 0x60, 0x00, 0x58, 0x00, 0x60, 0x00, 0x58, 0x00, 0x50,
};
// Colours by facing (towards smaller X, towards larger X) and variant.
constexpr uint8_t kColours[2][kVariants] = {{0xFA, 0xFB, 0xFC}, {0xBA, 0xBB, 0xBC}};
// Colours of the score display by the player whose shot destroyed it.
constexpr uint8_t kDestroyedColours[2] = {0xE4, 0xE3};

// Motion tables, rows by heading 0..4: {X high-byte addend, 16-bit X
// addend, 16-bit Y addend}, in 1/256 pixel.
struct MotionTable {
    uint8_t b[kHeadings * kRow];
};

constexpr void put_row(MotionTable& t, int heading, int dx, int dy) {
    const uint32_t x = static_cast<uint32_t>(dx) & 0xFFFFFF;
    const uint32_t y = static_cast<uint32_t>(dy) & 0xFFFF;
    uint8_t* r = t.b + kRow * heading;
    r[0] = static_cast<uint8_t>(x >> 16);
    r[1] = static_cast<uint8_t>(x >> 8);
    r[2] = static_cast<uint8_t>(x);
    r[3] = static_cast<uint8_t>(y >> 8);
    r[4] = static_cast<uint8_t>(y);
}

constexpr int kRightStep[kVariants] = {0x40, 0x8D, 0xF0};
constexpr int kClimb[kVariants] = {0xC0, 0xD0, 0xE0};
constexpr int kHoverLeftStep[kVariants] = {-0x30, -0x30, -0xC0};

// Hovering: headings 0, 2 and 4 keep pace with the scroll.
constexpr MotionTable hover_table(int v) {
    MotionTable t{};
    put_row(t, 0, kScrollSpeed, 0);
    put_row(t, 1, kRightStep[v], 0);
    put_row(t, 2, kScrollSpeed, -kClimb[v]);
    put_row(t, 3, kHoverLeftStep[v], 0);
    put_row(t, 4, kScrollSpeed, kClimb[v]);
    return t;
}

// Leaving: headings 2, 3 and 4 head for the left edge.
constexpr MotionTable leave_table(int v) {
    MotionTable t{};
    put_row(t, 0, kScrollSpeed, 0);
    put_row(t, 1, kRightStep[v], 0);
    put_row(t, 2, -0xC0, -kClimb[v]);
    put_row(t, 3, -0xC0, 0);
    put_row(t, 4, -0xC0, kClimb[v]);
    return t;
}

constexpr MotionTable kHover[kVariants] = {hover_table(0), hover_table(1), hover_table(2)};
constexpr MotionTable kLeave[kVariants] = {leave_table(0), leave_table(1), leave_table(2)};

uint8_t* rec() { return cpu.x; }
uint8_t aggression_high() { return mem.aggression[0]; }

// The variant of the record in x, held to the tables.
uint8_t variant() { return std::min(rec()[obj::kFlag3], kLastVariant); }

void start_quad(const uint8_t* script) {
    set_ref_field(rec() + obj::kAnim, script);
    rec()[obj::kAnimDelay] = 0;
    tr_anim_step_quad();
}

void set_all_colours(uint8_t c) {
    for (int i = 0; i < 4; ++i) rec()[obj::kQuadAttrs + i] = c;
}

// Overwrites cpu.b, so a caller that still needs a heading there has to store it first.
void set_facing_colours(uint8_t facing) {
    cpu.b = facing;
    tr_large_set_colours();
}

// One step by row +10 of the motion table +12, without an animation step. A
// table that is not one of the six, or a heading past the rows, moves nothing.
void motion_step() {
    const uint8_t* t = ref_field(rec() + obj::kMotion);
    const uint8_t heading = rec()[obj::kHeading];
    bool known = false;
    for (int v = 0; v < kVariants; ++v) known = known || t == kHover[v].b || t == kLeave[v].b;
    if (!known || heading >= kHeadings) return;
    move_by_row(t + kRow * heading);
}

// A non-zero kHitFlash is a request to rebuild the look, cleared so that it is served once.
// tr_large_set_look restarts the script, so doing this on every frame would keep the animation at
// its beginning.
void look_refresh() {
    if (rec()[large::kHitFlash] == 0) return;
    rec()[large::kHitFlash] = 0;
    tr_large_set_look();
}

void view_check() {
    // The low byte alone catches both sides: 8 pixels left of the camera is 0xFFF8, low byte 248,
    // and is out of view just like 248 on the right. Action 2 step 4 plays the leave-view script
    // and then frees the record.
    if (static_cast<uint8_t>(screen_x16()) >= kViewEdge) set_action(2, 4);
}

// While the scroll is held, X moves on by the scroll speed.
void drift_while_held() {
    if (mem.scroll_mode == 0) return;
    uint8_t* r = rec();
    // The low two of the three X bytes are added in a wider type so that bit 16 survives as the
    // carry: 0xFFF0 + 0x20 = 0x10010 stores 0x0010 and adds 1 to the high byte.
    const unsigned low = be16(r + obj::kX + 1) + kScrollSpeed;
    set_be16(r + obj::kX + 1, static_cast<uint16_t>(low));
    r[obj::kX] = static_cast<uint8_t>(r[obj::kX] + (low >> 16));
}

// Counts +45 down with an animation step; at 0 the step `next`.
void count_steps(uint8_t next) {
    // The count drops before the test, so a start value of n gives n - 1 animation steps and the
    // nth call changes the step. A start value of 0 would wrap to 255 and run 256 calls.
    if (--rec()[large::kSteps] != 0) {
        tr_anim_step_quad();
        return;
    }
    set_step(next);
}

// Action 0: the entry -----------------------------------------------------------

void tr_large_enter() {
    if (--rec()[large::kSteps] != 0) {
        tr_anim_step_quad();
        return;
    }
    // The approach already uses the hover table with heading 3, so its speed is the variant's
    // hover-left step. Action 1 keeps this table, and only tr_large_leave_start replaces it.
    set_ref_field(rec() + obj::kMotion, kHover[variant()].b);
    rec()[obj::kHeading] = 3;
    rec()[large::kFacing] = kFacingLeft;
    set_facing_colours(kFacingLeft);
    tr_large_set_look();
    set_step(2);
}

void tr_large_approach() {
    tr_anim_step_quad();
    // Movement goes on while the limit is strictly below the screen X. With a limit of 168 the
    // record still moves at 169 and starts to hover at 168.
    if (large_entry_limit(aggression_high(), variant()) < screen_x16()) {
        motion_step();
        return;
    }
    rec()[large::kStay] = large_stay_time(aggression_high(), variant());
    set_action(1, 0);
}

// Action 1: hovering ----------------------------------------------------------

void tr_large_hover();

void tr_large_hover_turn() {
    tr_pick_target();
    set_ref_field(rec() + large::kTarget, cpu.y);
    tr_large_turn();
    // The heading has to be stored before tr_large_set_look runs, since that call puts the facing
    // in cpu.b.
    rec()[obj::kHeading] = cpu.b;
    // Equal X counts as facing right.
    const uint8_t facing = be16(cpu.y + obj::kX) < be16(rec() + obj::kX) ? kFacingLeft : kFacingRight;
    if (facing != rec()[large::kFacing]) {
        rec()[large::kFacing] = facing;
        tr_large_set_look();
    }
    // The hover routine also runs in this call, so the new heading gets 48 motion steps, this
    // frame's included, before step 0 picks a target again.
    rec()[large::kSteps] = 48;
    set_step(1);
    tr_large_hover();
}

void tr_large_hover() {
    motion_step();
    count_steps(0);
}

// Action 2: destroyed, or out of view ------------------------------------------

void tr_large_explode() {
    set_all_colours(kExplosionColour);
    start_quad(looks::kLargeExplosion);
    // From here on the hit point field serves as the explosion's frame countdown, so it no longer
    // tells how many hits are left.
    rec()[large::kHitPoints] = kExplosionFrames;
    set_step(1);
}

void tr_large_explode_count() {
    uint8_t* r = rec();
    if (--r[large::kHitPoints] != 0) {
        tr_anim_step_quad();
        return;
    }
    set_all_colours(kDestroyedColours[r[obj::kOwner] != 0 ? 1 : 0]);
    // Score scripts come in rows of three variants per kind; a kind past the last row uses that
    // row.
    const int kind = std::min<int>(r[large::kKind], looks::kLargeScoreDisplays / kVariants - 1);
    start_quad(looks::kLargeScore[kVariants * kind + variant()]);
    r[large::kSteps] = 12;
    set_step(3);
}

// State 0 makes tr_large_frame skip the record, and action 0 step 0 means that it begins with
// tr_large_start if its state is set again.
void tr_large_free() {
    rec()[obj::kState] = 0;
    set_action(0, 0);
}

void tr_large_show_count() { count_steps(2); }

void tr_large_leave_view() {
    set_facing_colours(kFacingLeft);
    start_quad(looks::kLargeLeaveView);
    rec()[large::kSteps] = 16;
    set_step(5);
}

// Action 3: leaving -------------------------------------------------------------

void tr_large_leave();

void tr_large_leave_start() {
    set_ref_field(rec() + obj::kMotion, kLeave[variant()].b);
    rec()[obj::kHeading] = 3;
    set_step(1);
    tr_large_leave();
}

void tr_large_leave() {
    tr_anim_step_quad();
    tr_pick_target();
    // With carry set the heading of the previous frame stays, which at first is 3, straight left.
    // Headings 2, 3 and 4 of the leave table share the same X step, so following the target never
    // slows the departure.
    if (!cpu.carry) {
        tr_large_vertical_heading();
        rec()[obj::kHeading] = cpu.b;
    }
    motion_step();
    look_refresh();
    tr_large_fire();
    view_check();
}

// The action dispatchers ------------------------------------------------------

const Routine kEntrySteps[3] = {tr_large_start, tr_large_enter, tr_large_approach};
const Routine kHoverSteps[2] = {tr_large_hover_turn, tr_large_hover};
// The index is the step number that set_step and set_action write, so the order is fixed. A
// destroyed record runs steps 0, 1, 3, 2; one that left the view runs 4, 5, 2.
const Routine kEndSteps[6] = {tr_large_explode,  tr_large_explode_count, tr_large_free,
                              tr_large_show_count, tr_large_leave_view,   tr_large_show_count};
const Routine kLeaveSteps[2] = {tr_large_leave_start, tr_large_leave};

void tr_large_action0() { run_step(kEntrySteps, 3); }

void tr_large_action1() {
    run_step(kHoverSteps, 2);
    tr_large_fire();
    // The stay count drops only on frames whose low six counter bits are 0. view_check comes last,
    // so a record that is out of view goes to action 2 even if its stay ended on this same frame.
    if ((mem.frame_count[1] & 0x3F) == 0 && --rec()[large::kStay] == 0) set_action(3, 0);
    look_refresh();
    view_check();
}

void tr_large_action2() { run_step(kEndSteps, 6); }
void tr_large_action3() { run_step(kLeaveSteps, 2); }

const Routine kActions[4] = {tr_large_action0, tr_large_action1, tr_large_action2, tr_large_action3};

}  // namespace

uint8_t large_fire_interval(uint8_t aggression_high, uint8_t v) {
    // Aggression high 0x10 with variant 2 gives 3 * 1 + 2 = 5, an interval of 0x1F.
    return kFireInterval[3 * ((aggression_high & 0x30) >> 4) + std::min(v, kLastVariant)];
}

uint8_t large_stay_time(uint8_t aggression_high, uint8_t v) {
    return kStayTime[3 * ((aggression_high & 0x30) >> 4) + std::min(v, kLastVariant)];
}

uint16_t large_entry_limit(uint8_t aggression_high, uint8_t v) {
    // Three aggression bits pick the group here, against two in the other tables. Aggression high
    // 0x18 is group 3, so variant 0 reads at byte 18: 0x0090, screen X 144.
    return be16(kEntryLimit + 6 * ((aggression_high & 0x38) >> 3) + std::min(v, kLastVariant));
}

void tr_large_frame() {
    for (int i = 0; i < kLargeEnemies; ++i) {
        uint8_t* r = mem.large_enemies + i * kLargeEnemyRecordSize;
        if (r[obj::kState] == 0) continue;
        cpu.x = r;
        cpu.a = r[obj::kAction];
        cpu.b = r[obj::kAction + 1];
        cpu.carry = cpu.a & 0x80;
        tr_dispatch(kActions, cpu.a);
        // The action may have changed cpu.x, and the drift works on the record in x.
        cpu.x = r;
        drift_while_held();
    }
}

void tr_large_start() {
    uint8_t* r = rec();
    r[large::kHitPoints] = 7;
    r[large::kSteps] = 16;
    r[obj::kHeading] = 3;
    r[large::kFacing] = kFacingLeft;
    set_facing_colours(kFacingLeft);
    start_quad(looks::kLargeEntry);
    // The countdown starts full, so the first shot has to wait a whole interval. It runs only in
    // actions 1 and 3, the ones that call tr_large_fire.
    r[large::kFireCount] = r[large::kFireInterval] = large_fire_interval(aggression_high(), variant());
    set_step(1);
}

void tr_large_set_colours() { set_all_colours(kColours[(cpu.b & 2) != 0 ? 0 : 1][variant()]); }

void tr_large_set_look() {
    const uint8_t facing = rec()[large::kFacing];
    // Hit points above the last look share that look, which keeps the index inside the table.
    const uint8_t hp = std::min(rec()[large::kHitPoints], kLastLook);
    start_quad(looks::kLargeLook[(facing & 2) != 0 ? 0 : 1][hp]);
    if (facing & 1) set_facing_colours(facing);
}

void tr_large_vertical_heading() {
    // The offset of 12 is also the height at which tr_large_fire places its shot and
    // tr_large_aim_test measures, so the record steers its line of fire to the target. The sum
    // wraps at 8 bits: Y 250 gives 6.
    cpu.b = static_cast<uint8_t>(rec()[obj::kY] + 12) < cpu.y[obj::kY] ? 4 : 2;
}

void tr_large_turn() {
    tr_large_vertical_heading();
    const uint8_t heading = rec()[obj::kHeading];
    // The random choice needs exactly one hit point, a vertical heading that differs from the
    // current one, and bit 5 of the frame counter clear.
    if (rec()[large::kHitPoints] != 1 || cpu.b == heading || (mem.frame_count[1] & 0x20) != 0) return;
    // tr_random returns its value in b, so the target and the vertical heading are saved around it
    // and pulled in reverse order. If the random heading equals the current one, the vertical
    // heading stands.
    tr_push_ref(cpu.y);
    tr_push_byte(cpu.b);
    tr_random();
    const uint8_t h = (cpu.b & 1) != 0 ? kFacingLeft : kFacingRight;
    cpu.b = tr_pull_byte();
    cpu.y = tr_pull_ref();
    if (h != heading) cpu.b = h;
}

void tr_large_fire() {
    uint8_t* r = rec();
    if (r[large::kFireCount] != 0) {
        --r[large::kFireCount];
        return;
    }
    // Player 1's craft is tested first and so becomes the target when both are level. If neither
    // is level, or no slot is free, the countdown stays at 0 and the test is repeated on the next
    // call.
    cpu.y = mem.craft_p1;
    tr_large_aim_test();
    if (cpu.carry) {
        cpu.y = mem.craft_p2;
        tr_large_aim_test();
        if (cpu.carry) return;
    }
    const uint8_t* target = cpu.y;
    tr_large_slot_find();
    if (cpu.carry) return;
    r[large::kFireCount] = r[large::kFireInterval];
    uint8_t* shot = cpu.u;
    shot[obj::kState] = 1;
    shot[obj::kAction] = 0;
    shot[obj::kAction + 1] = 0;
    // Kind 2 selects the kKind2 table in tr_run_large_shots, and action 0 makes tr_shot2_start its
    // first routine.
    shot[obj::kFlag3] = 2;
    shot[obj::kY] = static_cast<uint8_t>(r[obj::kY] + 12);
    const uint16_t own_x = be16(r + obj::kX);
    set_be16(shot + obj::kX, static_cast<uint16_t>(own_x + 20));
    shot[obj::kHeading] = 3;
    if (own_x < be16(target + obj::kX)) {
        shot[obj::kHeading] = 1;
        set_be16(shot + obj::kX, static_cast<uint16_t>(own_x + 6));
    }
}

void tr_large_aim_test() {
    const uint8_t* craft = cpu.y;
    // The difference is cut to a signed byte, so it stays small across the wrap of Y. A record at
    // Y 100 measures from 112: a craft at 108 gives 4 and is level, one at 107 gives 5 and is not.
    const int dy = static_cast<int8_t>(rec()[obj::kY] + 12 - craft[obj::kY]);
    cpu.carry = (craft[obj::kState] != 0 && dy >= -4 && dy <= 4) ? 0 : 1;
}

void tr_large_slot_find() {
    for (int i = 0; i < kLargeShots; ++i) {
        uint8_t* s = mem.large_shots + i * kObjectRecordSize;
        if (s[obj::kState] == 0) {
            cpu.u = s;
            cpu.carry = 0;
            return;
        }
    }
    cpu.carry = 1;
}

}  // namespace pellam
