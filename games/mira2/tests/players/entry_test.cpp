// The players' entry: the placement area, the four places tried around a
// player in the game, the record made from the template with the stage's
// start values and what the player kept, the entry blast, and the entry task
// from a join request to the placed player.
#include <gtest/gtest.h>

#include <functional>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/players/shadows.h"
#include "games/mira2/tests/players/players_fixture.h"
#include "games/mira2/tests/task_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::pixels;
using mira2_test::PlayersTest;

// Both ends of each range count as inside: 351 and 219 give 0, while 352, 39, 220 and 35, one step
// past each limit, give 1. The last pair is out on both axes with a negative x, so the coordinates
// have to be compared as signed numbers.
TEST(PlayerEntry, ThePlacementAreaIsX40To351AndY36To219) {
    struct Case {
        int x, y, outside;
    };
    const Case cases[] = {{40, 36, 0}, {351, 219, 0}, {352, 100, 1}, {39, 100, 1},
                          {100, 220, 1}, {100, 35, 1}, {200, 120, 0}, {-5, 300, 1}};
    for (const Case& c : cases) EXPECT_EQ(outside_placement_area(c.x, c.y), c.outside) << c.x << "," << c.y;
}

// One row sets up the walls, the object and the other player for a single call. A 0 in wall_x or
// object_x means nothing is put there, so a row can't place a wall or an object at x 0.
struct NearCase {
    const char* name;
    int other_x;
    int wall_x[4], wall_y[4];  // up to four wall cells (0 none)
    int object_x, object_y;    // a pool-A object with a blocking box there (0 none)
    uint8_t pass_through;
    bool exposed;              // the other player rides with ride_exposed
    // A result of 0 means a place was found and 1 means all four were refused. x and y are
    // compared only for 0, so the zeros in the refused rows say nothing about what the call leaves
    // in its outputs.
    int result, x, y;
};

// The other player stands at (other_x, 100); the probe points are its
// position + (2, 16), (-30, 16), (-30, -16), (2, -16), the places + (16, 16),
// (-16, 16), (-16, -16), (16, -16).
const NearCase kNear[] = {
    {"the first place", 200, {}, {}, 0, 0, 0, false, 0, 216, 116},
    {"a wall at the first probe", 200, {202}, {116}, 0, 0, 0, false, 0, 184, 116},
    {"walls at the first three probes", 200, {202, 170, 170}, {116, 116, 84}, 0, 0, 0, false, 0, 216, 84},
    {"walls at all four", 200, {202, 170, 170, 202}, {116, 116, 84, 84}, 0, 0, 0, false, 1, 0, 0},
    {"the first place past the area's right", 345, {}, {}, 0, 0, 0, false, 0, 329, 116},
    {"an object at the first probe", 200, {}, {}, 202, 116, 0, false, 0, 184, 116},
    {"an object one may pass", 200, {}, {}, 202, 116, 1, false, 0, 216, 116},
    {"an exposed rider, nothing there", 200, {}, {}, 0, 0, 0, true, 1, 0, 0},
    {"an exposed rider over a wall by an object one may pass", 200, {202}, {116}, 202, 116, 1, true, 0, 216, 116},
};

// A place fails when its probe point is blocked or when it lies outside the placement area, and
// then the next one is tried. With the other player at 200, a wall at (202, 116) stops the first
// probe, so the second place, 200 - 16 = 184, is taken. At 345 no wall is needed: 345 + 16 = 361
// is past 351, so the result is 329.
TEST_F(PlayersTest, PlaceNearTriesFourPlacesAroundTheOtherPlayer) {
    for (const NearCase& c : kNear) {
        // Walls, objects and players are cleared for each row, otherwise a wall left by one row
        // would block probes in the next.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        std::memset(&game_state.players, 0, sizeof game_state.players);
        for (int i = 0; i < 4; ++i)
            if (c.wall_x[i]) wall(c.wall_x[i], c.wall_y[i]);
        if (c.object_x) {
            GameObject& o = game_state.objects.pool_a[5];
            o.head.state = kObjActive;
            o.head.x = fixed(c.object_x);
            o.head.y = fixed(c.object_y);
            o.block_w = o.block_h = 4;
            // This byte belongs to the object being probed. In the which-test below it is the
            // probing player's own byte 66 that lets objects through, so either side can lift the
            // block.
            o.work[6] = c.pass_through;  // byte 66
        }
        PlayerState& me = game_state.players[0];
        PlayerState& other = put_player(1, c.other_x, 100);
        if (c.exposed) {
            other.riding = kPlayerRiding;
            other.ride_exposed = 1;
        }
        // Both players are listed as blockers. The entering one was just cleared, so its state is
        // under 64 and it blocks nothing; the other one must not stop the probes made around
        // itself.
        game_state.objects.blockers[0] = &player_object(me);
        game_state.objects.blockers[1] = &player_object(other);
        int16_t x = 0, y = 0;
        EXPECT_EQ(player_place_near(&x, &y, other), c.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(x, c.x) << c.name;
            EXPECT_EQ(y, c.y) << c.name;
        }
    }
}

// One probe point is tried against three situations in turn: a player in the way, then an object,
// then an object the prober may pass. Each step builds on the state left by the one before, so
// their order matters.
TEST_F(PlayersTest, ProbeBlockedWhichNamesTheBlockerOrTheObject) {
    PlayerState& a = put_player(0, 200, 100);
    PlayerState& b = put_player(1, 216, 100);  // body box centre (202, 100)
    // The probe point is 200 + 2 = 202, right on the centre of b's body box.
    a.probe_dx = 2;
    game_state.objects.blockers[0] = &player_object(b);
    // Both entries point to b, so lowering b's state further down removes the two of them at once
    // and leaves the object as the only thing in the way.
    game_state.objects.blockers[1] = &player_object(b);
    GameObject* which = nullptr;
    EXPECT_EQ(probe_blocked_which(player_object(a), &which), 1);
    EXPECT_EQ(which, &player_object(b));
    b.head.state = 32;  // below 64: not a blocker
    GameObject& o = game_state.objects.pool_a[2];
    // An object that has just been hit still blocks, not only an active one. The probe point (202,
    // 100) is 2 and 1 pixels from its centre, within the box size of 3.
    o.head.state = kObjHit;
    o.head.x = fixed(204);
    o.head.y = fixed(101);
    o.block_w = o.block_h = 3;
    EXPECT_EQ(probe_blocked_which(player_object(a), &which), 1);
    EXPECT_EQ(which, &o);
    a.invuln_timer = 10;  // byte 66: objects let the probe through
    // Only the result is checked when nothing blocks, so callers shouldn't count on the value of
    // `which` after a 0.
    EXPECT_EQ(probe_blocked_which(player_object(a), &which), 0);
}

TEST_F(PlayersTest, TheTemplateAndTheStageMakeTheEnteringPlayer) {
    struct Case {
        uint8_t stage, health, level;
        bool placed;
    };
    // The start level equals the stage number up to 6, and health rises by 4 a stage from 32, as
    // in 32 + 3 * 4 = 44, until it stops at 48. Stage 9 gets the same values as stage 6.
    const Case cases[] = {{0, 32, 0, false}, {3, 44, 3, false}, {6, 48, 6, true}, {9, 48, 6, false}};
    for (const Case& c : cases) {
        std::memset(&game_state.players, 0, sizeof game_state.players);
        // The world held by the continue count while no one was alive goes
        // on once the player is back.
        game_state.world.world_hold = kGameTrue;
        game_state.flow.stage_number = c.stage;
        // These two words start at values the call has to change: the 7 must be cleared, and the
        // player count must go from 1 to 2, which shows it is added to and not simply set.
        game_state.flow.after_stage_number = 7;
        game_state.flow.players_in_game = 1;
        PlayerState& p = game_state.players[2];
        // From here on the record is filled with leftovers of an earlier life. The loop over these
        // fields below expects 0 in each, so a field the template failed to reset would show up.
        p.direction = 8;
        p.riding = kPlayerRiding;
        p.vehicle_hp = 30;
        p.aim = 5;
        p.shield = 2;
        p.bar_health = 10;
        p.fire_timer = 3;
        p.state_timer = 4;
        p.hurt_kind = 2;
        p.in_water = kGameTrue;
        p.placed = c.placed ? 1 : 0;
        player_init_from_template(p, player_templates[2]);
        EXPECT_EQ(p.head.state, kPlayerNormal);
        EXPECT_EQ(p.health, c.health) << int(c.stage);
        EXPECT_EQ(p.max_health, c.health);
        EXPECT_EQ(p.weapon_level, c.level);
        EXPECT_EQ(p.crash_count, 0x03);
        EXPECT_EQ(p.player_index, 2);
        EXPECT_EQ(p.layer, 4);
        EXPECT_EQ(p.touch_w, 6);
        EXPECT_EQ(p.touch_dx, -14);
        EXPECT_EQ(p.shot_w, 10);
        // A player already marked as placed gets no invulnerable time, any other gets 90. The mark
        // is used up by the call, so it reads 0 afterwards in both cases.
        EXPECT_EQ(p.invuln_timer, c.placed ? 0 : 90);
        EXPECT_EQ(p.placed, 0);
        for (uint8_t v : {p.direction, p.riding, p.vehicle_hp, p.aim, p.shield, p.bar_health, p.fire_timer,
                          p.state_timer, p.hurt_kind, p.in_water})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(game_state.flow.after_stage_number, 0);
        EXPECT_EQ(game_state.flow.players_in_game, 2);
    }
}

// Each kept value is weighed against the stage's start value by itself and the larger one wins,
// after which it is held to its range. In the last row 200 becomes 48, level 50 becomes 9 and
// speed 9 becomes 3.
TEST_F(PlayersTest, APlayerAloneEntersAtTheEntryPointWithWhatItKept) {
    struct Case {
        uint8_t stage, kept_crashes, kept_max, kept_level, kept_speed;
        uint8_t crashes, max_health, level, speed;
    };
    const Case cases[] = {
        {0, 0x05, 40, 2, 1, 0x05, 40, 2, 1},  // kept more than the start: kept
        {1, 0x01, 30, 0, 0, 0x03, 36, 1, 0},  // kept less: the start values
        {0, 0xFF, 200, 50, 9, 0x99, 48, 9, 3},  // a damaged record held to the ranges
    };
    for (const Case& c : cases) {
        // With the whole array cleared, the other two players are out of the game, so there is
        // nobody to be placed beside and the entry point is used.
        std::memset(&game_state.players, 0, sizeof game_state.players);
        game_state.flow.stage_number = c.stage;
        game_state.player_words.entry_x = 120;
        game_state.player_words.entry_y = 96;
        PlayerState& p = game_state.players[0];
        p.kept_crash_count = c.kept_crashes;
        p.kept_max_health = c.kept_max;
        p.kept_weapon_level = c.kept_level;
        p.kept_speed_class = c.kept_speed;
        uint8_t state = 64;
        player_place(p, player_templates[0], game_state.players[1], game_state.players[2], &state);
        EXPECT_EQ(state, kContinueInPlay);
        EXPECT_EQ(game_state.world.world_hold, 0);
        EXPECT_EQ(p.head.x, fixed(120));
        EXPECT_EQ(p.head.y, fixed(96));
        EXPECT_EQ(p.crash_count, c.crashes) << int(c.kept_crashes);
        EXPECT_EQ(p.max_health, c.max_health);
        // Health is filled up to the final maximum, not to the stage's start value: in the first
        // row it is the kept 40, not the 32 of stage 0.
        EXPECT_EQ(p.health, c.max_health);
        EXPECT_EQ(p.weapon_level, c.level);
        EXPECT_EQ(p.speed_class, c.speed);
    }
}

// No wall or object is set up, so the first place is free and the player lands at (200 + 16, 100 +
// 16).
TEST_F(PlayersTest, APlayerEntersBesideAPlayerInTheGame) {
    put_player(1, 200, 100);
    PlayerState& p = game_state.players[0];
    uint8_t state = 64;
    player_place(p, player_templates[0], game_state.players[1], game_state.players[2], &state);
    EXPECT_EQ(p.head.x, fixed(216));
    EXPECT_EQ(p.head.y, fixed(116));
    // The probing is done through the other player's record, so its probe offsets are overwritten
    // with those of the last place tried, here the first one's (2, 16).
    EXPECT_EQ(game_state.players[1].probe_dx, 2);  // the offsets stay in the other's record
    EXPECT_EQ(game_state.players[1].probe_dy, 16);
}

struct BlastCase {
    const char* name;
    uint8_t state, flags;
    uint16_t hp;
    int16_t touch_w, shot_w;
    // In these rows 0 is a freed slot, 32 destroyed, 64 hit and 128 active.
    uint8_t state_after;
    uint16_t hp_after;
    bool hit;  // hit position (192, 128) written
};

// The blast takes 5 hit points from an active object that has both a touch box and a shot box. 6
// leaves 1 and 5 destroys; 3 must stop at 0, because the unsigned count would otherwise wrap to
// 65534. Both bits of 0x18 are needed for immunity, as 0x08 alone still loses 5 (9 to 4). Bullets,
// marked by 0x20 or 0x40, are freed with their hit points untouched.
const BlastCase kBlast[] = {
    {"5 hit points: destroyed", 128, 0x00, 5, 8, 8, 32, 0, true},
    {"6 hit points: hit", 128, 0x00, 6, 8, 8, 64, 1, true},
    {"3 hit points: destroyed", 128, 0x80, 3, 8, 8, 32, 0, true},
    {"immune to shots", 128, 0x18, 5, 8, 8, 128, 5, false},
    {"immune to one kind only", 128, 0x08, 9, 8, 8, 64, 4, true},
    {"no touch box", 128, 0x00, 5, 0, 8, 128, 5, false},
    {"no shot box", 128, 0x00, 5, 8, 0, 128, 5, false},
    {"a counted bullet", 128, 0x20, 5, 8, 8, 0, 5, false},
    {"an uncounted bullet", 128, 0x40, 5, 8, 8, 0, 5, false},
    {"not active", 64, 0x00, 5, 8, 8, 64, 5, false},
};

TEST_F(PlayersTest, TheEntryBlastClearsBulletsAndDamagesObjects) {
    game_state.flow.play_state = kPlayRunning;
    ObjectArea& a = game_state.objects;
    // Row i of the table goes into slot i of pool A, so the table must not grow past the size of
    // that pool.
    for (int i = 0; i < static_cast<int>(sizeof kBlast / sizeof kBlast[0]); ++i) {
        GameObject& o = a.pool_a[i];
        o.head.state = kBlast[i].state;
        o.flags = kBlast[i].flags;
        o.hp = kBlast[i].hp;
        o.touch_w = kBlast[i].touch_w;
        o.shot_w = kBlast[i].shot_w;
    }
    for (int i = 0; i < kPoolBSlots; ++i) pool_b(a)[i].head.state = kObjActive;
    pool_c(a)[0].head.state = kObjActive;
    // These counts don't match the bullets in the table. They are expected to become 0 outright,
    // not to be counted down once for each bullet freed.
    a.bullet_count_a = 4;
    a.bullet_count_b = 2;
    missile_count = 3;
    game_state.game_flags = 0x12CE;
    PlayerState& p = put_player(0, 200, 120);
    entry_blast(p);
    for (int i = 0; i < static_cast<int>(sizeof kBlast / sizeof kBlast[0]); ++i) {
        const GameObject& o = a.pool_a[i];
        EXPECT_EQ(o.head.state, kBlast[i].state_after) << kBlast[i].name;
        EXPECT_EQ(o.hp, kBlast[i].hp_after) << kBlast[i].name;
        EXPECT_EQ(o.hit_x, kBlast[i].hit ? 192 : 0) << kBlast[i].name;
        EXPECT_EQ(o.hit_y, kBlast[i].hit ? 128 : 0) << kBlast[i].name;
        if (kBlast[i].state_after == 32) { EXPECT_EQ(o.killer, 1); }
        // The test on the starting state leaves out the row that was 64 from the start: the blast
        // passes over it, so its timer is not set.
        if (kBlast[i].state_after == 64 && kBlast[i].state == 128) { EXPECT_EQ(o.hit_timer, 4); }
    }
    for (int i = 0; i < kPoolBSlots; ++i) EXPECT_EQ(pool_b(a)[i].head.state, kObjFree);
    // Pool C is spared, although every slot of pool B is freed.
    EXPECT_EQ(pool_c(a)[0].head.state, kObjActive);
    EXPECT_EQ(a.bullet_count_a, 0);
    EXPECT_EQ(a.bullet_count_b, 0);
    EXPECT_EQ(missile_count, 0);
    // Only the bits of 0x000C are cleared (0x12CE to 0x12C2); the other flags must survive.
    EXPECT_EQ(game_state.game_flags, 0x12C2);  // both scroll planes hidden
    EXPECT_TRUE(crash_flash_active());
    EXPECT_EQ(sounds(), std::vector<int>{52});
    EXPECT_EQ(line_offsets_table, 1);
}

// Case 0 has no running play, case 1 has a flash already going and case 2 has a player with
// blast_proof set. Each of these alone must stop the whole blast: damage, bullet clearing and
// sound.
TEST_F(PlayersTest, NoEntryBlastInADemoDuringABlastOrForABlastProofPlayer) {
    for (int c = 0; c < 3; ++c) {
        // A flash left over from case 1 would hold back the blast in case 2 for the wrong reason,
        // so it is run out first. The limit of 64 steps keeps the test from hanging if the flash
        // doesn't end.
        for (int i = 0; i < 64 && crash_flash_active(); ++i) crash_flash_step();
        request_rings_reset();
        game_state.flow.play_state = c == 0 ? 0 : kPlayRunning;
        if (c == 1) crash_flash_start();
        PlayerState& p = put_player(0, 200, 120);
        p.blast_proof = c == 2 ? 136 : 0;
        GameObject& o = game_state.objects.pool_a[0];
        o.head.state = kObjActive;
        // A real blast would destroy an object with 5 hit points, so an unchanged state shows that
        // none took place.
        o.hp = 5;
        o.touch_w = o.shot_w = 8;
        pool_b(game_state.objects)[3].head.state = kObjActive;
        entry_blast(p);
        EXPECT_EQ(o.head.state, kObjActive) << c;
        EXPECT_EQ(pool_b(game_state.objects)[3].head.state, kObjActive) << c;
        EXPECT_TRUE(sounds().empty()) << c;
    }
}

// The entry task in a cycle of play: a join request at frame 5; the test's
// `before` puts the game's state in place after the cycle's clear.
struct EntryRun {
    // Stays -1 if the player is not placed during the run; otherwise it holds the first frame in
    // which the watcher saw the player in play.
    int placed_frame = -1;
    PlayerState player{};
    GameObject shadow{};
    GameFlowWords flow{};
    uint8_t credits = 0;
    bool slot_free = false;
    GameObject object{};
};

// The lambdas run inside the cycle have no captures, so the arguments of run_entry reach them
// through these globals. g_run points to a local of run_entry and is valid only until run_cycle
// returns.
std::function<void()> g_before;
int g_phase_end = 0;
EntryRun* g_run = nullptr;

// Sets up the state, runs the entry task in slot 2 beside a watcher in slot 9 for the given number
// of frames, then copies out what the tests compare. A phase_end of -1 means the stage phase is
// left alone.
EntryRun run_entry(int frames, const std::function<void()>& before, int phase_end) {
    EntryRun run;
    // No pad buttons held (the port buffers' bits are active low).
    uint8_t buffers[kPorts][kPortBufferBytes];
    std::memcpy(buffers, port_buffers, sizeof buffers);
    std::memset(port_buffers, 0xFF, sizeof port_buffers);
    g_before = before;
    g_phase_end = phase_end;
    g_run = &run;
    mira2_test::run_cycle(
        frames,
        [] {
            game_state.flow.play_state = kPlayRunning;
            game_state.player_words.entry_x = 120;
            game_state.player_words.entry_y = 96;
            game_state.flow.stage_number = 2;
            // Runs after the defaults, so a test can override them, and before the tasks are
            // created, so they start with its state in place.
            g_before();
            task_create(2, player1_entry_task);
            task_create(9, [] {
                for (;;) {
                    if (mira2_test::g_frame == 5) start_marks[0] = 1;
                    if (mira2_test::g_frame == g_phase_end) game_state.flow.stage_phase = 0;
                    // The check for a negative value keeps the first frame; without it each later
                    // frame in play would overwrite it.
                    if (g_run->placed_frame < 0 && game_state.flow.continue_state[0] == kContinueInPlay)
                        g_run->placed_frame = mira2_test::g_frame;
                    task_sleep(1);
                }
            });
        },
        [] {
            g_run->player = game_state.players[0];
            g_run->shadow = game_state.player_words.shadows[0];
            g_run->flow = game_state.flow;
            g_run->credits = game_state.player_words.entry_credits[0];
            g_run->slot_free = task_slot(2)->state == kTaskFree;
            g_run->object = game_state.objects.pool_a[0];
        });
    g_run = nullptr;
    // The port buffers are global, so the saved bytes go back for the tests that follow.
    std::memcpy(port_buffers, buffers, sizeof buffers);
    return run;
}

// With 6 hit points, one more than the blast takes, the object survives either way and tells the
// two outcomes apart: hit with 1 left after a blast, active with 6 without one. Slot 0 is the one
// run_entry copies out.
void put_object() {
    GameObject& o = game_state.objects.pool_a[0];
    o.head.state = kObjActive;
    o.hp = 6;
    o.touch_w = o.shot_w = 8;
}

// The join switch is off, so the single credit is what lets the player in, and it must be spent by
// the end.
TEST_F(PlayersTest, AJoinRequestBringsThePlayerIn) {
    image_.join_switch = 0;
    const EntryRun run = run_entry(60, [] {
        game_state.player_words.entry_credits[0] = 1;
        put_object();
    }, -1);
    // The request is made in frame 5, so the placement can't come earlier; the upper limit allows
    // the task a few frames to react.
    EXPECT_GE(run.placed_frame, 5);
    EXPECT_LE(run.placed_frame, 8);
    EXPECT_EQ(run.player.head.state, kPlayerNormal);
    EXPECT_EQ(run.player.head.x, fixed(120));
    EXPECT_EQ(run.player.head.y, fixed(96));
    EXPECT_EQ(run.player.health, 40);  // stage index 2
    EXPECT_EQ(run.player.weapon_level, 2);
    EXPECT_EQ(run.flow.continue_state[0], kContinueInPlay);
    EXPECT_EQ(run.flow.players_in_game, 1);
    EXPECT_EQ(run.flow.stage_time[0], 0);
    EXPECT_EQ(run.flow.stage_time[1], 3);
    EXPECT_EQ(run.credits, 0);
    EXPECT_EQ(run.shadow.head.param, 690);
    EXPECT_EQ(run.object.head.state, kObjHit);  // the entry blast
    EXPECT_EQ(run.object.hp, 1);
    // The player is in play: its task stays, waiting in the join for the
    // player's game over.
    EXPECT_FALSE(run.slot_free);
}

// The request from frame 5 has to be remembered until the watcher clears the stage phase in frame
// 40. No credit is given here: the join switch alone is enough.
TEST_F(PlayersTest, AJoinDuringAStageClearWaitsForTheNextStageWithoutABlast) {
    image_.join_switch = 1;
    const EntryRun run = run_entry(80, [] {
        game_state.flow.stage_phase = 64;
        put_object();
    }, 40);
    EXPECT_GE(run.placed_frame, 40);
    EXPECT_LE(run.placed_frame, 42);
    EXPECT_EQ(run.player.head.state, kPlayerNormal);
    // Nothing of the skipped blast may remain in the record, since a blast_proof still set would
    // also hold back later blasts.
    EXPECT_EQ(run.player.blast_proof, 0);
    EXPECT_EQ(run.object.head.state, kObjActive);
    EXPECT_EQ(run.object.hp, 6);
    EXPECT_FALSE(run.slot_free);  // the join switch lets the player join again
}

// The watcher still makes its join request in frame 5, but with no credit and the switch off it
// has no effect: the task gives up its slot and the player stays out.
TEST_F(PlayersTest, WithoutCreditsOrTheJoinSwitchTheEntryTaskEnds) {
    image_.join_switch = 0;
    const EntryRun run = run_entry(20, [] {}, -1);
    EXPECT_TRUE(run.slot_free);
    EXPECT_EQ(run.placed_frame, -1);
    EXPECT_EQ(run.player.head.state, kPlayerOut);
}

}  // namespace
