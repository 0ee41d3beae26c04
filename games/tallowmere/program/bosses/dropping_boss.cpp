// The dropping boss, list-A type 0 (dropping_boss.h).
#include "games/tallowmere/program/bosses/dropping_boss.h"

#include "games/tallowmere/data/animations/drop_boss_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

uint16_t drop_debris_count() { return m68k_read_w(image_address(kImageDebrisCounter)); }
// setup() zeroes the count and debris() adds one for each piece it gets a slot for.
void drop_debris_count_set(uint16_t n) { m68k_write_w(image_address(kImageDebrisCounter), n); }

namespace {

using namespace drop_boss;

constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kVitalityIndex = 16, kAttackIndex = 31;
constexpr uint16_t kCompanionType = 132, kSnatchPartType = 4, kReleaseType = 0, kDebrisType = 200,
                   kSceneActorType = 52;
constexpr uint16_t kHurtSound = 99, kEntrySound = 6, kLandingSound = 56, kDropSound = 50, kPartSound = 85;

// Sixteen equal draws: five for pattern 0, two for 2, three for 4 and six for the snatch.
constexpr uint8_t kPatternChoice[16] = {0, 0, 0, 0, 0, 2, 2, 4, 4, 4, 6, 6, 6, 6, 6, 6};
constexpr int16_t kSideOffsets[8] = {96, 112, 128, 144, -96, -112, -128, -144};
struct Spot {
    int16_t x, z;
};
// X counts from the camera, the depth is absolute. There must be 32 entries, since the draw is
// masked with 31.
constexpr Spot kDropSpots[32] = {
    {32, 88},   {48, 104},  {48, 72},   {64, 88},   {80, 104},  {80, 72},   {96, 88},   {112, 104},
    {112, 72},  {128, 88},  {144, 104}, {144, 72},  {160, 88},  {176, 104}, {176, 72},  {192, 88},
    {208, 104}, {208, 72},  {224, 88},  {240, 104}, {240, 72},  {256, 88},  {272, 104}, {272, 72},
    {288, 88},  {304, 104}, {304, 72},  {320, 88},  {336, 104}, {336, 72},  {352, 88},  {128, 96}};
// One more bit is set for each difficulty level, and the draw picks one of sixteen bits, so level
// 0 has no fast dive and level 7 has it 7 times in 16.
constexpr uint8_t kFastDiveMasks[8] = {0, 1, 3, 7, 15, 31, 63, 127};
constexpr int16_t kSprayX[8] = {-24, -16, -8, 0, 4, 8, 16, 24};
constexpr uint16_t kSprayParameters[8] = {7, 7, 8, 8, 9, 9, 10, 10};
constexpr uint16_t kSprayDirections[16] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 7, 9, 11, 13, 15, 17, 19};
constexpr int16_t kDustX[5] = {24, 8, -8, -24, -40};
constexpr int16_t kDebrisX[4][4] = {{64, 128, 256, 320}, {352, 112, 288, 48}, {112, 336, 272, 144}, {272, 48, 112, 336}};
constexpr int16_t kDebrisZ[4][4] = {{96, 64, 72, 88}, {72, 64, 88, 56}, {100, 80, 64, 72}, {80, 64, 88, 64}};
constexpr uint8_t kDebrisFacing[4][4] = {{0, 0, 32, 32}, {32, 0, 32, 32}, {0, 0, 0, 32}, {32, 0, 32, 0}};
constexpr uint16_t kDebrisDelays[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// Player-record fields the snatch reads and writes.
constexpr uint32_t kPlayerBusy = 52, kPlayerHold = 87, kPlayerHolder = 88, kPlayerTrap = 92;
// hold_step() and carry() let the player go as soon as his hold byte reads exactly this.
constexpr uint8_t kHoldRefused = 7;

// Set afresh by dropping_boss_update() before anything else runs. Both bodies of the boss go
// through it in turn, so nothing belonging to one body can be kept here; it has to live in the
// slot.
ObjectRun g;

uint32_t table(int s) { return drop_boss_anim_table(s); }
void step(uint8_t s) { g.set_b(obj::sub_state, s); }
uint8_t step_now() { return g.b(obj::sub_state); }
void next_step() { step(static_cast<uint8_t>(step_now() + 2)); }
void draw_me() { g.call(draw_list3_add); }
// Returns the count after lowering it. A timer that is already 0 wraps to 65535, so a step that
// waits on it needs it filled beforehand.
uint16_t timer_down() {
    const uint16_t left = static_cast<uint16_t>(g.w(timer) - 1);
    g.set_w(timer, left);
    return left;
}
void set_y(int v) { g.set_w(obj::y_pixel, static_cast<uint16_t>(v)); }
void set_vy(int v) { g.set_w(obj::vy, static_cast<uint16_t>(v)); }
void set_ay(int v) { g.set_w(obj::ay, static_cast<uint16_t>(v)); }
void move_y() { g.call(obj_move_y); }

// The partner body, while its slot is still a live body of this type that
// names this one back; 0 otherwise (never linked, or the slot was freed and
// taken since).
uint32_t partner_body() {
    if (g.b(linked) != 1) return 0;
    const uint32_t p = object_at(g.l(partner));
    if (p == 0 || p == g.o || obj_b(p, obj::active) == 0 || obj_w(p, obj::type) != kType) return 0;
    if (obj_l(p, partner) != g.o) return 0;
    return p;
}

// The snatch target, as a player record (a damaged pointer reads as player 1).
uint32_t target_record() {
    const uint32_t r = player_record_at(g.l(target));
    return r != 0 ? r : a5_address(kPlayerRecord1);
}

uint32_t nearest_player() {
    g.call(target_player_nearest);
    return M68kRegs.A1;
}

// Step 0 makes the chosen pattern set itself up on its next run; the same pattern may come up
// twice running.
void choose_pattern() {
    g.set_b(pattern, kPatternChoice[random_draw(kRandom16, 13639) & 15]);
    step(0);
}

// Sets the right-hand facing only, so the callers clear flip and the draw flags first. A player at
// the same X counts as being on the right.
void face(uint32_t player) {
    if (obj_ws(player, obj::x_pixel) >= g.x()) {
        g.set_b(obj::draw_flags, g.b(obj::draw_flags) | 2);
        g.set_b(obj::flip, kFacingRight);
    }
}

void spray_from_here() {
    // The spray counts down through 0, so 4 makes five pieces.
    m68k_set_low_w(M68kRegs.D6, 4);
    g.call(dropping_boss_spray);
}

// The drop's common start: flags, the height over the depth, the fall.
void drop_start(int16_t x, int16_t z, int vy, uint8_t shadow) {
    step(2);
    g.set_b(obj::hit_flags, 3);
    g.set_b(obj::hit_reaction, 0);
    g.set_b(obj::shadow, shadow);
    g.set_w(obj::x_pixel, static_cast<uint16_t>(x));
    g.set_w(obj::z_pixel, static_cast<uint16_t>(z));
    // Height plus depth is 288 for each drop, so the body starts at one level on the screen: at
    // depth 88 it starts at height 200.
    set_y(288 - z);
    set_vy(vy);
    set_ay(0);
}

// The last step of each pattern: rises at the speed already set and, once off the screen, loses
// its shadow and draws the next pattern.
void leave() {
    move_y();
    if (g.b(obj::on_screen) != 0) return;
    g.set_b(obj::shadow, 0);
    choose_pattern();
}

void climb_out() {
    set_vy(1536);
    set_ay(0);
}

// ---- Pattern 0: the drop beside the player -----------------------------------------

void release() {
    // Makes up to four list-C objects that point back at this body, numbered 0, 2, 4, 6 in byte 54
    // and with 1, 13, 25, 37 in byte 114. When the list fills up, the rest are left out and the
    // pattern goes on.
    for (int k = 0; k < 4; ++k) {
        obj_alloc_c_low();
        if (m68k_cs()) return;
        const uint32_t c = M68kRegs.A1;
        obj_set_b(c, obj::active, 1);
        obj_set_w(c, obj::type, kReleaseType);
        obj_set_l(c, 96, g.o);
        obj_set_w(c, obj::x_pixel, g.w(obj::x_pixel));
        obj_set_w(c, obj::z_pixel, g.w(obj::z_pixel));
        obj_set_w(c, obj::y_pixel, g.w(obj::y_pixel));
        obj_set_b(c, 54, static_cast<uint8_t>(2 * k));
        obj_set_b(c, 114, static_cast<uint8_t>(1 + 12 * k));
    }
}

void pattern_beside() {
    switch (step_now()) {
    case 0: {
        // face() below only adds the right-hand facing, so the old one has to go first.
        g.set_b(obj::draw_flags, 0);
        g.set_b(obj::flip, 0);
        const uint32_t p = nearest_player();
        drop_start(obj_ws(p, obj::x_pixel), obj_ws(p, obj::z_pixel), -1280, 5);
        int16_t offset = kSideOffsets[random_draw(kRandom16, 25364) & 7];
        const uint16_t camera = a5_rw(kCameraX);
        const uint16_t at = static_cast<uint16_t>(g.x() + offset);
        // An offset that would leave the view is turned to the other side. With the camera at 1000
        // and the player at 1100, -96 gives 1004, not above 1016, so the body comes down at 1196.
        // The compare is unsigned: a spot left of 0 wraps to a large value and is turned as well.
        if (at <= static_cast<uint16_t>(camera + 16) || at > static_cast<uint16_t>(camera + 368))
            offset = static_cast<int16_t>(-offset);
        // drop_start() put the body at the player's own X, so the offset is counted from there.
        g.set_w(obj::x_pixel, static_cast<uint16_t>(g.x() + offset));
        face(p);
        spray_from_here();
        g.anim_set(table(kDropBossFall), 0);
        return;
    }
    case 2:
        move_y();
        if (g.y() > 4) return;
        set_y(4), set_vy(384), set_ay(-48);
        return next_step();
    case 4: {
        move_y();
        if (g.y() > 4) return;
        set_y(4);
        // Each bounce turns the fall round and takes 64 off it: a fall at -384 rises again at 320,
        // and one at -128 gives 64, which ends the bouncing.
        const int v = -g.ws(obj::vy) - 64;
        if (v > 64) return set_vy(v);
        next_step();
        // Two waits share the timer: 8 frames until release(), then 40 more before the climb.
        g.set_w(timer, 8);
        g.anim_set(table(kDropBossFall), 1);
        return;
    }
    case 6:
        if (timer_down() != 0) return;
        release();
        g.set_w(timer, 40);
        return next_step();
    case 8:
        if (timer_down() != 0) return;
        next_step();
        climb_out();
        g.anim_set(table(kDropBossFall), 0);
        return;
    default:
        return leave();
    }
}

// ---- Patterns 2 and 4: the drop at a random spot -----------------------------------

void pattern_spot(int16_t height) {
    switch (step_now()) {
    case 0: {
        g.set_b(obj::draw_flags, 0);
        g.set_b(obj::flip, 0);
        const Spot spot = kDropSpots[random_draw(kRandom1E, -31437) & 31];
        drop_start(static_cast<int16_t>(a5_rw(kCameraX) + spot.x), spot.z, -1280, 5);
        face(nearest_player());
        spray_from_here();
        g.anim_set(table(kDropBossFall), 0);
        return;
    }
    case 2:
        move_y();
        if (g.y() > height) return;
        // The timer is filled here but first counted in step 6. That step does not move the body,
        // so it hangs for 10 frames with its last speed unused.
        set_y(height), g.set_w(timer, 10), set_vy(384), set_ay(-40);
        return next_step();
    case 4: {
        move_y();
        if (g.y() > height) return;
        // Loses 32 a bounce, half of what pattern 0 loses, so it bobs for longer before it
        // settles.
        const int v = -g.ws(obj::vy) - 32;
        set_vy(v);
        if (v <= 64) next_step();
        return;
    }
    case 6:
        if (timer_down() != 0) return;
        climb_out();
        return next_step();
    default:
        return leave();
    }
}

// ---- Pattern 6: the snatch ------------------------------------------------------------

void part_b() {
    obj_alloc_b();
    if (m68k_cs()) {
        g.set_l(companion_b, 0);  // the end of the carry then tells none
        return;
    }
    const uint32_t b = M68kRegs.A1;
    obj_set_b(b, obj::active, 1);
    obj_set_w(b, obj::type, kSnatchPartType);
    obj_set_w(b, obj::x_pixel, g.w(obj::x_pixel));
    obj_set_w(b, obj::z_pixel, g.w(obj::z_pixel));
    obj_set_w(b, obj::y_pixel, static_cast<uint16_t>(g.y() + 30));
    // part_b_end() checks this back link before it tells the part to end.
    obj_set_l(b, 96, g.o);
    g.set_l(companion_b, b);
    g.sound(kPartSound);
}

// The list-B companion told to end, while its slot is still the part this
// body made.
void part_b_end() {
    const uint32_t b = object_at(g.l(companion_b));
    if (b != 0 && obj_b(b, obj::active) != 0 && obj_w(b, obj::type) == kSnatchPartType && obj_l(b, 96) == g.o)
        obj_set_b(b, obj::routine, 4);
    // Dropped whether or not the check passed, so a slot that another object has taken since is
    // not looked at again.
    g.set_l(companion_b, 0);
}

void follow(uint32_t p) {
    obj_set_w(p, obj::x_pixel, g.w(obj::x_pixel));
    obj_set_w(p, obj::y_pixel, g.w(obj::y_pixel));
    // One less in depth than the body, with the same X and height.
    obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(g.z() - 1));
    obj_set_l(p, kPlayerHolder, g.o);
}

// The player's routine bytes +4 to +7 as one state (the program writes them
// as one long, in its own byte order).
void player_state(uint32_t p, uint8_t routine, uint8_t step) {
    obj_set_b(p, obj::routine, routine);
    obj_set_b(p, obj::sub_state, step);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
}

void drop_player(uint32_t p) {
    player_state(p, 4, 12);
    g.sound(kDropSound);
}

// Runs while the grip animation plays. Its end leads to the carry, but the hold test below comes
// afterwards and has the last word: a player who refuses the hold puts the step back to 4.
void hold_step() {
    if (g.anim_step()) {
        step(10);
        part_b();
    }
    const uint32_t p = target_record();
    if (obj_b(p, kPlayerHold) != kHoldRefused && g.b(holding) == 1) {
        player_state(p, 4, 4);  // held
        follow(p);
        // Filled again on each held frame, so the carry begins with its full wait of 3.
        g.set_w(timer, 3);
    } else {
        step(4);
    }
}

void snatch_test() {
    // Snatches only on frames the animation marks, and not once the stage is ending.
    if (g.w(obj::anim_signal) == 0 || a5_b(kStageEndSignal) != 0) return;
    const uint32_t p = target_record();
    if (obj_b(p, kPlayerBusy) != 0 || obj_w(p, kPlayerTrap) != 0 || obj_b(p, obj::routine) != 2 ||
        obj_w(p, obj::y_pixel) != 0)
        return;
    // The player must be on the ground, within 8 in depth and 32 in X of the body.
    if (!in_window(g.z() - obj_ws(p, obj::z_pixel), 8) || !in_window(g.x() - obj_ws(p, obj::x_pixel), 32)) return;
    step(8);
    g.set_b(holding, 1);
    // Cleared before hold_step(), which reads it at once; an old 7 left from an earlier hold would
    // free the player on the spot.
    obj_set_b(p, kPlayerHold, 0);
    hold_step();
}

void carry_end() {
    step(12);
    g.set_w(timer, 20);
    part_b_end();
    g.anim_set(table(kDropBossRelease), 0);
}

// Waits out the timer, then rises, taking 1 vitality on each frame the timer stands at 0, until
// height plus depth reaches 168. At depth 88 a slow dive's rise of 848 needs 24 moves and costs 24
// points, a fast one's 1280 needs 16 moves and costs 16; the last move drops the player instead of
// charging him.
void carry() {
    if (g.w(timer) != 0) {
        timer_down();
    } else {
        move_y();
        if (g.y() + g.z() >= 168) {
            drop_player(target_record());
            return carry_end();
        }
    }
    const uint32_t p = target_record();
    // Also ends the carry after a hit on the boss, because hit_test() clears holding.
    if (g.b(holding) != 1 || obj_b(p, kPlayerHold) == kHoldRefused) return carry_end();
    if (g.w(timer) == 0) {
        recorder_note_miss();
        const int16_t left = static_cast<int16_t>(obj_ws(p, obj::vitality) - 1);
        // Stops at exactly 0 and drops the player on the same frame, so he is not pulled along any
        // further.
        if (left <= 0) {
            obj_set_w(p, obj::vitality, 0);
            drop_player(p);
            return carry_end();
        }
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(left));
    }
    follow(p);
}

// Step 4 tests for a snatch until the animation ends. A miss goes to 6 and leaves; a hit goes
// through 8, 10 and 12 to 14 and leaves from there.
void pattern_snatch() {
    switch (step_now()) {
    case 0: {
        g.set_b(obj::hit_flags, 3);
        g.set_b(obj::hit_reaction, 0);
        g.set_b(holding, 0);
        g.set_b(obj::flip, 0);
        g.set_b(obj::shadow, 6);
        g.call_d0(obj_set_attack, kAttackIndex);
        const uint32_t p = nearest_player();
        g.set_l(target, p);
        drop_start(obj_ws(p, obj::x_pixel), obj_ws(p, obj::z_pixel), -1536, 6);
        g.set_b(fast_dive, 0);
        const uint8_t mask = kFastDiveMasks[difficulty_level_0_7()];
        // The draw picks a bit from 0 to 15, and the masks fill at most the lowest seven.
        if ((mask >> (random_draw(kRandom16, 14161) & 15) & 1) != 0) {
            // Must come after drop_start(), which sets the usual -1536. In pixels this is 9 a
            // frame against 6.
            set_vy(-2304);
            g.set_b(fast_dive, 1);
        }
        spray_from_here();
        g.anim_set(table(kDropBossDive), 0);
        return;
    }
    case 2:
        move_y();
        if (g.y() >= 0) return;
        next_step();
        set_y(1);
        // Nothing moves the body in steps 4 and 8, so this speed waits until the carry or leave()
        // uses it; a fast dive also rises faster.
        set_vy(g.b(fast_dive) == 1 ? 1280 : 848);
        set_ay(0);
        return;
    case 4:
        if (g.anim_step()) {
            // The part is made on a miss too, here at the end of the animation.
            next_step();
            part_b();
            return;
        }
        return snatch_test();
    case 8:
        return hold_step();
    case 10:
        return carry();
    case 12:
        if (timer_down() == 0) next_step();
        g.anim_step();
        return;
    default:  // 6 and 14
        return leave();
    }
}

void run_pattern() {
    switch (g.b(pattern)) {
    case 0: return pattern_beside();
    case 2: return pattern_spot(16);
    case 4: return pattern_spot(64);
    default: return pattern_snatch();
    }
}

// ---- Hits, the split and the death ----------------------------------------------------

void split_check() {
    // Only the first body splits, and only once: body marks the second one and linked the first
    // after its split. With 1000 vitality at the start, split_at is 500.
    if (g.b(body) == 1 || g.b(linked) == 1 || g.w(obj::vitality) > g.w(split_at)) return;
    obj_alloc_a_low();
    if (m68k_cs()) obj_alloc_a_high();
    // With both ends of list A full, linked stays 0, so the next hit tries again.
    if (m68k_cs()) return;
    const uint32_t n = M68kRegs.A1;
    obj_set_b(n, obj::active, 1);
    obj_set_w(n, obj::type, kType);
    obj_set_b(n, body, 1);
    obj_set_b(n, linked, 1);
    // The new body takes the current vitality from here, because its setup() skips the vitality
    // for a body marked 1. From then on hit_test() keeps the two equal.
    obj_set_w(n, obj::vitality, g.w(obj::vitality));
    obj_set_l(n, partner, g.o);
    g.set_b(linked, 1);
    g.set_l(partner, n);
}

// Used for both bodies when either is killed. sub_state2 at 2 makes shake_or_death() take the
// death branch, and through_partner marks the body that did not take the blow itself.
void start_death(uint32_t o, uint16_t blow, uint8_t through_partner) {
    obj_set_b(o, by_partner, through_partner);
    obj_set_w(o, killing_blow, blow);
    obj_set_b(o, obj::routine, static_cast<uint8_t>(obj_b(o, obj::routine) + 2));
    obj_set_b(o, obj::sub_state2, 2);
    obj_set_b(o, obj::sub_state3, 0);
}

void debris() {
    // Three separate draws mix the rows for X, depth and facing, so the 4 rows of each give 64
    // layouts.
    const int xs = random_draw(kRandom16, 10364) & 3;
    const int zs = random_draw(kRandom18, 30410) & 3;
    const int fs = random_draw(kRandom1A, 27647) & 3;
    for (int i = 0; i < 4; ++i) {
        obj_alloc_f();
        if (m68k_cs()) return;
        const uint32_t d = M68kRegs.A1;
        drop_debris_count_set(static_cast<uint16_t>(drop_debris_count() + 1));
        obj_set_b(d, obj::active, 1);
        obj_set_w(d, obj::type, kDebrisType);
        obj_set_w(d, obj::x_pixel, static_cast<uint16_t>(a5_rw(kCameraX) + kDebrisX[xs][i]));
        const int16_t z = static_cast<int16_t>(a5_rw(kCameraY) + kDebrisZ[zs][i]);
        obj_set_w(d, obj::z_pixel, static_cast<uint16_t>(z));
        obj_set_b(d, obj::flip, kDebrisFacing[fs][i]);
        // Height plus depth is 256 for each piece, so all start level on the screen.
        obj_set_w(d, obj::y_pixel, static_cast<uint16_t>(256 - z));
        obj_set_w(d, 72, kDebrisDelays[random_draw(kRandom1A, 17051) & 7]);
    }
}

void death_setup() {
    const uint16_t blow = g.w(obj::hit_result);
    // Both bodies share one vitality, so the partner dies on the same blow.
    const uint32_t p = partner_body();
    start_death(g.o, blow, 0);
    if (p != 0) start_death(p, blow, 1);
    debris();
    g.sound(kHurtSound);
    g.call_d0(player_class_text, 3);
}

void hit_test() {
    if (g.b(immune) != 0) {
        // The hit check is left out while immune counts down, so hits in that time are not looked
        // at.
        g.set_b(immune, g.b(immune) - 1u);
        return;
    }
    // The check that follows works with the mirror flag, so it has to match the current facing
    // first.
    g.set_b(obj::hit_mirror, g.b(obj::flip));
    g.call(obj_hit_check);
    if (g.w(obj::hit_result) == 0) return;
    // The partner gets the new vitality before the test for 0, so the two never differ after a hit
    // on either.
    if (const uint32_t p = partner_body()) obj_set_w(p, obj::vitality, g.w(obj::vitality));
    g.call_d0(vitality_bar_draw, g.w(obj::vitality));
    if (g.w(obj::vitality) == 0) return death_setup();
    split_check();
    // sub_state2 at 0 selects the shake. The pattern does not run during it and carries on at the
    // same step afterwards.
    g.set_b(obj::routine, 4);
    g.set_b(obj::sub_state2, 0);
    g.set_b(obj::sub_state3, 0);
    g.set_b(flash, 4);
    g.set_b(holding, 0);
    g.call_d0(player_class_text, 3);
    g.sound(kHurtSound);
}

// Bit 0 of the draw flags follows the flash timer.
void flash_step() {
    // Keeps bit 1, which face() sets for the right-hand facing, and clears the flash bit before
    // deciding on it again.
    g.set_b(obj::draw_flags, g.b(obj::draw_flags) & 2);
    if (g.b(flash) == 0) return;
    g.set_b(flash, g.b(flash) - 1u);
    g.set_b(obj::draw_flags, g.b(obj::draw_flags) | 1);
}

// ---- Routines ---------------------------------------------------------------------------

void setup() {
    g.set_b(obj::routine, 2);
    // One for each body, the split one included; removal() takes it off again, and the last body
    // out frees the camera.
    a5_wb(kBossMembersPresent, a5_b(kBossMembersPresent) + 1u);
    a5_wb(kBossFight, 1);
    a5_wb(kCameraMode, 1);
    g.set_b(obj::draw_flags, 2);
    g.set_b(obj::palette, 30);
    g.set_b(flash, 0);
    g.set_b(immune, 0);
    g.set_b(holding, 0);
    drop_debris_count_set(0);
    // The second body skips this: its vitality and its link were filled in by split_check(), and
    // clearing linked here would cut it off from its partner.
    if (g.b(body) == 0) {
        g.sound(kEntrySound);
        g.call_d0(obj_set_vitality, kVitalityIndex);
        g.call_d0(vitality_bar_set, g.w(obj::vitality));
        g.set_w(split_at, g.w(obj::vitality) / 2u);
        g.set_b(linked, 0);
    }
    obj_alloc_f();
    // Without a free slot the boss goes on without this companion.
    if (!m68k_cs()) {
        const uint32_t c = M68kRegs.A1;
        obj_set_b(c, obj::active, 1);
        obj_set_w(c, obj::type, kCompanionType);
        obj_set_w(c, obj::x_pixel, g.w(obj::x_pixel));
        obj_set_w(c, obj::y_pixel, g.w(obj::y_pixel));
        obj_set_w(c, obj::z_pixel, g.w(obj::z_pixel));
        obj_set_l(c, 96, g.o);
    }
    choose_pattern();
}

void live() {
    // The freeze stops the pattern alone; flashing, hits and drawing go on.
    if (a5_b(kFreezeByte) == 0) run_pattern();
    g.set_b(obj::hit_marker, 0);
    g.set_b(obj::draw_flags, g.b(obj::draw_flags) & 2);
    // No hit is tested while the flash runs, so the two exclude each other frame by frame.
    if (g.b(flash) != 0) {
        g.set_b(flash, g.b(flash) - 1u);
        g.set_b(obj::draw_flags, g.b(obj::draw_flags) | 1);
    } else {
        hit_test();
    }
    draw_me();
}

void landing() {
    g.call_d0(countdown_set_min_kind3, 4);
    g.call(dropping_boss_dust);
    g.sound(kLandingSound);
}

void shake_step() {
    if (g.b(obj::sub_state3) == 0) {
        g.set_b(obj::sub_state3, 2);
        g.set_w(shake, 4);
        g.set_w(obj::x_pixel, static_cast<uint16_t>(g.x() - 1));
        return draw_me();
    }
    // The shake takes five calls, the entry above and four counts, and then returns to the pattern
    // with three frames of immunity.
    const uint16_t left = static_cast<uint16_t>(g.w(shake) - 1);
    g.set_w(shake, left);
    if (left == 0) {
        g.set_b(obj::routine, 2);
        g.set_b(obj::sub_state2, 0);
        g.set_b(obj::sub_state3, 0);
        g.set_b(immune, 3);
    }
    g.set_w(obj::x_pixel, static_cast<uint16_t>(g.x() + ((left & 1) != 0 ? -2 : 2)));
    draw_me();
}

// Throws the body up, lets it fall and bounce, then blinks it away for 60 frames before removal()
// takes over.
void death_step() {
    switch (g.b(obj::sub_state3)) {
    case 0:
        g.set_b(obj::sub_state3, 2);
        a5_wb(kTimerFreeze, 1);
        g.set_b(obj::shadow, 5);
        set_vy(640), set_ay(-16);
        g.anim_set(table(kDropBossDeath), 0);
        return draw_me();
    case 2:
        move_y();
        // Limits the fall to 4 pixels a frame.
        if (g.ws(obj::vy) <= -1024) set_vy(-1024);
        if (g.y() < 0) {
            set_y(0), set_vy(768), set_ay(-40);
            g.set_b(obj::sub_state3, 4);
            landing();
        }
        return draw_me();
    case 4:
        move_y();
        if (g.y() < 0) {
            // Each bounce loses 384, so a fall at -768 rises once more at 384, and the next
            // landing, with 128 or less left, is the last.
            const int v = -g.ws(obj::vy) - 384;
            if (v <= 128) {
                g.set_w(timer, 60);
                g.set_b(obj::sub_state3, 6);
                landing();
                // Only the body that took the blow gives the bonus, so a pair gives it once. The
                // stored blow goes back into hit_result first, long after the hit itself.
                if (g.b(by_partner) == 0) {
                    g.set_w(obj::hit_result, g.w(killing_blow));
                    g.call(stage_clear_bonus);
                }
            } else {
                set_vy(v);
            }
        }
        return draw_me();
    default: {
        const uint16_t left = timer_down();
        if (left == 0) g.set_b(obj::routine, 6);
        // Bit 1 of the count makes a blink of two frames shown and two hidden; the shadow goes
        // with the body.
        if ((left & 2) != 0) {
            g.set_b(obj::shadow, 5);
            draw_me();
        } else {
            g.set_b(obj::shadow, 0);
        }
        return;
    }
    }
}

void shake_or_death() {
    if (g.b(obj::sub_state2) == 0)
        shake_step();
    else
        death_step();
    flash_step();
}

// The living count lowered once; the last body places the scene actor and
// frees the camera, and waits here, a frame at a time, until list F has a
// slot for it, so that the stage never stays locked.
void removal() {
    // This routine may run for many frames while the last body waits for a slot, and the mark
    // keeps the count from being lowered on each of them.
    if (g.b(removal_counted) == 0) {
        g.set_b(removal_counted, 1);
        const uint8_t living = a5_b(kBossMembersPresent);
        a5_wb(kBossMembersPresent, living != 0 ? living - 1u : 0u);
    }
    if (a5_b(kBossMembersPresent) == 0) {
        obj_alloc_f();
        // Leaves with the body's own slot still in use, so the same attempt is made on the next
        // frame.
        if (m68k_cs()) return;
        const uint32_t f = M68kRegs.A1;
        obj_set_b(f, obj::active, 1);
        obj_set_w(f, obj::type, kSceneActorType);
        obj_set_w(f, obj::x_pixel, 1856);
        obj_set_w(f, obj::z_pixel, 144);
        obj_set_w(f, obj::y_pixel, 0);
        // Reached only with the scene actor in place. A body that is not the last goes straight to
        // freeing its slot.
        a5_wb(kCameraMode, 0);
    }
    g.call(obj_free_a);
}

}  // namespace

void dropping_boss_spray() {
    const uint32_t o = M68kRegs.A0;
    const int16_t x = obj_ws(o, obj::x_pixel);
    // D6 holds the number of pieces less one; a negative value makes none.
    for (int n = static_cast<int16_t>(M68kRegs.D6); n >= 0; --n) {
        const int16_t dx = kSprayX[random_draw(kRandom1C, -30135) & 7];
        const uint16_t parameter = kSprayParameters[random_draw(kRandom1E, 14590) & 7];
        const uint16_t direction = kSprayDirections[random_draw(kRandom20, 15041) & 15];
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x + dx));
        m68k_set_low_w(M68kRegs.D1, 264);
        m68k_set_low_w(M68kRegs.D2, 0);
        m68k_set_low_w(M68kRegs.D3, parameter);
        m68k_set_low_w(M68kRegs.D4, direction);
        m68k_set_low_w(M68kRegs.D5, 8);
        // Set again before each spawn, since the spawner takes the slot from A0 and may change it.
        M68kRegs.A0 = o;
        spawn_f_type72();
    }
    M68kRegs.A0 = o;
}

void dropping_boss_dust() {
    const uint32_t o = M68kRegs.A0;
    for (int i = 0; i < 5; ++i) {
        const uint16_t spread = random_draw(kRandom1A, 30265) & 3;
        const uint16_t jitter = random_draw(kRandom1C, 17273) & 15;
        // The five offsets spread from 24 to -40, and the jitter moves each puff 0 to 15 to the
        // right, so the row looks uneven from landing to landing.
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(obj_ws(o, obj::x_pixel) + kDustX[i] + jitter));
        m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(obj_ws(o, obj::z_pixel) - 1));
        m68k_set_low_w(M68kRegs.D3, 31);
        m68k_set_low_w(M68kRegs.D4, spread);
        M68kRegs.A0 = o;
        spawn_f_type24();
    }
    M68kRegs.A0 = o;
}

void dropping_boss_update() {
    g = ObjectRun{M68kRegs.A0, static_cast<uint16_t>(M68kRegs.D7)};
    // Kept because the routines below may use D7. The caller gets A0 and D7 back as they were, so
    // it can go on through its list.
    const int32_t d7 = M68kRegs.D7;
    switch (g.b(obj::routine)) {
    case 0: setup(); break;
    case 2: live(); break;
    case 4: shake_or_death(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = g.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
