// Item pick-ups by the effect table: energy, shield, weapons, score items and
// their pictures, the mega-crash stock and its cheat, the spawn record
// finished on every touch; boarding after 20 frames of unbroken contact and
// the rider's fields by kind; carriers; the weapon-switch cheat.
#include <gtest/gtest.h>

#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/item_boxes/item_boxes.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/tests/objects/items_fixture.h"
#include "games/mira2/tests/objects/objects_fixture.h"
#include "shell/shell_reset.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::pixels;

using Mira2Items = mira2_test::ItemsTest;

GameObject& item(int kind, int slot = 5) {
    // The slot is not cleared, so fields not set here keep what an earlier use left in them. Tests
    // that depend on the work fields or on other slots clear those themselves.
    GameObject& o = game_state.objects.pool_a[slot];
    o.head.state = kObjActive;
    o.head.x = fixed(150);
    o.head.y = fixed(100);
    o.is_item = static_cast<uint8_t>(kind);
    o.touch_w = 16;
    o.touch_h = 8;
    o.layer = 3;
    o.flags = 0x1b;
    // The tag names entry 12 of the spawn table, the record that a touch marks as finished.
    o.spawn_tag = 12;
    box_work(o).score_script = score_script_of(kind);
    return o;
}

TEST_F(Mira2Items, EnergyShieldWeaponsAndLevelByTheEffectTable) {
    struct Case {
        const char* name;
        int kind;
        uint8_t max_before, health_before, max_after, health_after;
        int weapon_type, weapon_level, shield;  // -1: unchanged
        uint8_t level_before;
    };
    // Kind 1 raises the bar by 4 up to 48 and heals 4, the bar first: 44 of 44 becomes 48 of 48,
    // which healing against the old bar could not reach. Kind 2 heals 20, so 10 becomes 30 and 30
    // stops at 40. Kinds 8 to 11 set weapon types 0 to 3, and the level stops at 9.
    const Case cases[] = {
        {"max health", 1, 40, 30, 44, 34, -1, -1, -1, 0},
        {"max health at 48 only heals", 1, 48, 30, 48, 34, -1, -1, -1, 0},
        {"max health at full", 1, 44, 44, 48, 48, -1, -1, -1, 0},
        {"health", 2, 40, 10, 40, 30, -1, -1, -1, 0},
        {"health to the bar's end", 2, 40, 30, 40, 40, -1, -1, -1, 0},
        {"health at full is still used", 2, 40, 40, 40, 40, -1, -1, -1, 0},
        {"shield", 3, 40, 30, 40, 30, -1, -1, 3, 0},
        {"gun", 8, 40, 30, 40, 30, 0, -1, -1, 0},
        {"flame", 9, 40, 30, 40, 30, 1, -1, -1, 0},
        {"spread", 10, 40, 30, 40, 30, 2, -1, -1, 0},
        {"launcher", 11, 40, 30, 40, 30, 3, -1, -1, 0},
        {"level", 23, 40, 30, 40, 30, -1, 5, -1, 4},
        {"level at 9 stays", 23, 40, 30, 40, 30, -1, 9, -1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState& p = game_state.players[1];
        p.max_health = c.max_before;
        p.health = c.health_before;
        // 7 is none of the four weapon types, so an item that wrongly wrote the weapon would show.
        // flame_on starts true for the same reason, and kind 9 alone clears it.
        p.weapon_type = 7;
        p.weapon_level = c.level_before;
        p.shield = 0;
        p.flame_on = kGameTrue;
        // 0xFF marks an empty place in the ring and is skipped when the codes are read back. The
        // write index goes back to 0 together with the slots, so each case finds just its own
        // sound.
        std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
        game_state.sound_pads.sound_write = 0;
        GameObject& o = item(c.kind);
        EXPECT_EQ(item_pickup(2, o, p), 1) << "used up";
        EXPECT_EQ(p.max_health, c.max_after);
        EXPECT_EQ(p.health, c.health_after);
        EXPECT_EQ(p.weapon_type, c.weapon_type < 0 ? 7 : c.weapon_type);
        EXPECT_EQ(p.weapon_level, c.weapon_level < 0 ? c.level_before : c.weapon_level);
        EXPECT_EQ(p.shield, c.shield < 0 ? 0 : c.shield);
        EXPECT_EQ(p.flame_on, c.kind == 9 ? 0 : kGameTrue);
        EXPECT_EQ(sounds(), std::vector<int>{65});
        EXPECT_TRUE(scores().empty());
    }
}

TEST_F(Mira2Items, AScoreItemAwardsHealsAndBecomesItsPicture) {
    struct Case {
        int kind, award;
    };
    // The score ring holds the award with the player's index above six bits: kind 4 for player
    // number 3 gives 14 | 2 << 6 = 142. The pick-up counts players from 1, hence the number - 1.
    const Case cases[] = {{4, 14}, {5, 10}, {6, 7}, {7, 8}, {22, 12}};
    for (const Case& c : cases) {
        for (int number = 1; number <= 3; ++number) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " player " << number);
            std::memset(game_state.sound_pads.score_ring, 0xFF, 64);
            std::memset(game_state.sound_pads.sound_ring, 0xFF, 64);
            game_state.sound_pads.score_write = game_state.sound_pads.sound_write = 0;
            PlayerState& p = game_state.players[number - 1];
            p.max_health = 40;
            // 38 + 3 would be 41, so this start shows both the healing and its limit at the bar of
            // 40.
            p.health = 38;
            GameObject& o = item(c.kind);
            // A mark that no pick-up would set, so that the change to kHandlerAnimStep below is
            // seen to come from the pick-up.
            o.handler_active = 1234;
            EXPECT_EQ(item_pickup(number, o, p), 0) << "it stays in play as its picture";
            EXPECT_EQ(scores(), std::vector<int>{c.award | (number - 1) << 6});
            EXPECT_EQ(sounds(), std::vector<int>{65});
            EXPECT_EQ(p.health, 40) << "3 more, at most the bar";
            EXPECT_EQ(o.flags, 0x1d);
            EXPECT_EQ(o.is_item, 0);
            EXPECT_EQ(o.touch_w, 0);
            EXPECT_EQ(o.touch_h, 0);
            EXPECT_EQ(o.layer, 0);
            EXPECT_EQ(o.handler_active, kHandlerAnimStep);
        }
    }
    // The picture moves right a pixel a frame for 30 frames, then ends.
    GameObject& o = item(5);
    item_pickup(1, o, game_state.players[0]);
    for (int frame = 1; frame <= 30; ++frame) {
        obj_run(o);
        ASSERT_EQ(o.head.state, kObjActive) << frame;
        ASSERT_EQ(pixels(o.head.x), 150 + frame);
    }
    obj_run(o);
    EXPECT_EQ(o.head.state, 0);
}

TEST_F(Mira2Items, EveryTouchFinishesTheSpawnRecordEvenOneThatDoesNothing) {
    // The list mixes used-up items, a score item, vehicles, a carrier and the kinds 0 and 24,
    // because finishing the record must not depend on what the item does.
    for (int kind : {1, 4, 12, 14, 16, 21, 0, 24}) {
        SCOPED_TRACE(kind);
        game_state.objects.spawn_table[12][1] = 0x80;  // alive
        GameObject& o = item(kind);
        rideable_work(o) = RideableWork{};
        item_pickup(1, o, game_state.players[0]);
        EXPECT_EQ(game_state.objects.spawn_table[12][1], 1);
        // Kind 16 is boarded at the first touch and kind 14 leaves a boarding touch behind. Both
        // are undone so that the next kind meets a player on foot.
        game_state.players[0].riding = 0;
        game_state.players[0].board_touch = 0;
    }
    // A tag of 0 names no record: entry 0 is left alone.
    GameObject& o = item(2);
    // The entry starts at 0 and a finished record reads 1, so the 0 below shows that nothing was
    // written through the zero tag.
    o.spawn_tag = 0;
    item_pickup(1, o, game_state.players[0]);
    EXPECT_EQ(game_state.objects.spawn_table[0][1], 0);
}

TEST_F(Mira2Items, AMegaCrashItemAddsOneDecimalUpTo99AndShowsTheCount) {
    struct Case {
        int kind;
        uint8_t before, after;
        bool cheat, playing;
    };
    // The count is kept as two decimal digits, one in each half of the byte: 0x09 becomes 0x10,
    // 0x19 becomes 0x20, and 0x99 stays. With the cheat in a running game the count is set to 3
    // whatever it was, so 0x07 goes down to 0x03; outside a running game the cheat is ignored and
    // 0x07 becomes 0x08.
    const Case cases[] = {
        {12, 0x00, 0x01, false, true}, {13, 0x09, 0x10, false, true}, {12, 0x19, 0x20, false, true},
        {12, 0x98, 0x99, false, true}, {13, 0x99, 0x99, false, true}, {12, 0x07, 0x03, true, true},
        {13, 0x00, 0x03, true, true},  {12, 0x07, 0x08, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << int(c.before) << (c.cheat ? " cheat" : ""));
        // The switch byte of cheat 7 keeps its value between cases, so it is cleared before a case
        // may turn it on.
        sd->cheatSwitches[32] = 0;
        if (c.cheat) cheat_on(7);
        game_state.flow.play_state = c.playing ? kPlayRunning : 0;
        PlayerState& p = game_state.players[2];
        p.crash_count = c.before;
        // Neither result of kind - 12, which gives 0 for kind 12 and 1 for kind 13, equals 7, so a
        // crash kind that was not written would show.
        p.crash_kind = 7;
        GameObject& o = item(c.kind);
        EXPECT_EQ(item_pickup(3, o, p), 1);
        EXPECT_EQ(p.crash_count, c.after);
        EXPECT_EQ(p.crash_kind, c.kind - 12);
        // Each plane must show both digits, the tens in the count's cell and the units in the
        // next: 0x10 reads as 1 and then 0.
        for (int plane = 0; plane < kTextPlanes; ++plane) {
            const TextCursor cell = crash_count_cell(2, plane);
            EXPECT_EQ(text_cell_glyph(cell), c.after >> 4) << plane;
            EXPECT_EQ(text_cell_glyph(text_cell_next(cell)), c.after & 15) << plane;
            EXPECT_EQ(text_cell_attribute(cell), 0);
        }
    }
}

// The object pass's count of boarding contact (run after every touch).
void board_count_step() {
    // Counts a frame for each player whose touch was noted since the last step, and starts again
    // at 0 for the others. The touch is cleared after it is counted, so item_pickup has to set it
    // anew each frame to keep the contact unbroken.
    for (PlayerState& p : game_state.players) {
        p.board_count = p.board_touch != 0 ? static_cast<uint8_t>(p.board_count + 1) : 0;
        p.board_touch = 0;
    }
}

TEST_F(Mira2Items, AVehicleIsBoardedAfterTwentyFramesOfUnbrokenContact) {
    GameObject& v = item(14, 10);
    rideable_work(v) = RideableWork{};
    PlayerState& p = game_state.players[0];
    p.head.state = kPlayerNormal;
    // 19 frames, then a frame away: the count starts again.
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(item_pickup(1, v, p), 0);
        board_count_step();
    }
    EXPECT_EQ(p.board_count, 19);
    // A step without a pick-up before it is the frame away: the touch was already cleared, so the
    // 19 frames are lost and not just paused.
    board_count_step();
    EXPECT_EQ(p.board_count, 0);
    // Each pick-up looks at the count before the step adds to it, so the twentieth still sees 19
    // and boards nothing. The pick-up after the loop is the first to see 20.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(item_pickup(1, v, p), 0);
        EXPECT_EQ(p.riding, 0) << i;
        board_count_step();
    }
    EXPECT_EQ(item_pickup(1, v, p), 0) << "the vehicle stays";
    EXPECT_EQ(p.riding, kPlayerRiding);
    EXPECT_EQ(ridden_vehicle(p), &v);
    // A rider touching it again (or another vehicle) boards nothing more.
    EXPECT_EQ(item_pickup(1, v, p), 0);
    EXPECT_EQ(p.board_touch, 0);
    EXPECT_EQ(rideable_work(v).seats_taken, 1);
}

struct BoardCase {
    int kind;
    uint8_t seat, direction, vehicle_hp, exposed;
    // Concerns the touch box alone. The shot box has its own field below because kind 18 clears
    // the one and sets the other to 16.
    bool boxes_cleared;
    int16_t shot_box;  // -1 unchanged
    bool takes_position, scene_hidden, splash_off, item_cleared, handlers;
};

TEST_F(Mira2Items, BoardingSetsTheRidersFieldsByKind) {
    // The kinds fall into two groups. 14, 15, 18 and 21 take the vehicle's direction of 9, bring
    // hit points and cover the rider; the carriers 16, 17, 19 and 20 give no points, leave the
    // boxes and the handlers alone and set ride_exposed to 65.
    const BoardCase cases[] = {
        {14, 0, 9, 48, 0, true, 0, false, true, false, false, true},
        {15, 0, 9, 80, 0, true, 0, false, true, false, false, true},
        {16, 0, 0, 0, 65, false, -1, false, false, false, false, false},
        {17, 0, 0, 0, 65, false, -1, false, false, false, false, false},
        {19, 0, 0, 0, 65, false, -1, false, false, false, false, false},
        {20, 0, 0, 0, 65, false, -1, false, false, false, false, false},
        {18, 0, 9, 48, 0, true, 16, false, true, true, true, true},
        {21, 0, 9, 64, 0, false, -1, true, true, true, true, true},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.kind);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        PlayerState& p = game_state.players[1];
        // Clearing the player also wipes the index that the fixture had set, so the next line puts
        // it back.
        p = PlayerState{};
        p.player_index = 1;
        p.head.state = kPlayerNormal;
        p.head.x = fixed(120);
        p.head.y = fixed(90);
        p.touch_w = p.touch_h = 6;
        p.shot_w = p.shot_h = 10;
        p.crash_pose = 65;
        p.aim = 5;
        p.fire_timer = 3;
        p.flame_on = kGameTrue;
        p.ride_accel = p.ride_turn = p.ride_hold = p.ride_bounce = 9;
        p.splash.state = kObjActive;
        // The count starts at the full boarding time, so a single pick-up boards the vehicles that
        // would otherwise need the unbroken contact.
        p.board_count = kBoardFrames;
        GameObject& v = item(c.kind, 10);
        v.direction = 9;
        v.handler_active = v.handler_other = 77;
        // The slot right after the vehicle's, with no link to it set in the work fields. Boarding
        // kind 14 changes its handler too; for the other kinds it must keep the mark 78.
        game_state.objects.pool_a[11].head.state = kObjActive;  // the hull of vehicle A
        game_state.objects.pool_a[11].handler_active = 78;
        RideableWork& w = rideable_work(v);
        w = RideableWork{};
        GameObject& marker = game_state.objects.pool_a[12];
        marker.head.state = kObjActive;
        marker.layer = 2;
        w.marker[0] = &marker;
        // Starts true so that a stop is visible: boarding kinds 17, 19 and 20 clears it, while
        // carrier 16 and the vehicles leave it.
        w.transport_moving = kGameTrue;
        // Scene slot 1 belongs to the player of index 1. Layer 255 is how a hidden picture is told
        // from one on its own layer, here 5.
        GameObject& scene = scene_slots(game_state.objects)[1];
        scene.layer = 5;

        EXPECT_EQ(item_pickup(2, v, p), 0);
        EXPECT_EQ(p.riding, kPlayerRiding);
        EXPECT_EQ(p.ride_kind, c.kind);
        EXPECT_EQ(ridden_vehicle(p), &v);
        EXPECT_EQ(p.seat, c.seat);
        EXPECT_EQ(p.direction, c.direction);
        EXPECT_EQ(p.last_direction, c.direction);
        EXPECT_EQ(p.vehicle_hp, c.vehicle_hp);
        EXPECT_EQ(p.ride_exposed, c.exposed);
        EXPECT_EQ(p.board_count, 0);
        EXPECT_EQ(p.board_touch, 0);
        EXPECT_EQ(p.crash_pose, 0);
        EXPECT_EQ(p.aim, 0);
        EXPECT_EQ(p.fire_timer, 0);
        EXPECT_EQ(p.flame_on, 0);
        // Each of the four starts at 9, so one that was left out of the clearing would make the
        // sum differ from 0.
        EXPECT_EQ(p.ride_accel + p.ride_turn + p.ride_hold + p.ride_bounce, 0);
        EXPECT_EQ(p.touch_w, c.boxes_cleared ? 0 : 6);
        EXPECT_EQ(p.shot_w, c.shot_box < 0 ? 10 : c.shot_box);
        EXPECT_EQ(p.head.x, c.takes_position ? v.head.x : fixed(120));
        EXPECT_EQ(scene.layer, c.scene_hidden ? 255 : 5);
        EXPECT_EQ(p.splash.state, c.splash_off ? 0 : kObjActive);
        EXPECT_EQ(v.is_item, c.item_cleared ? 0 : c.kind);
        EXPECT_EQ(w.ridden, kPlayerRiding);
        EXPECT_EQ(v.handler_active, c.handlers ? kHandlerAnimStep : 77u);
        EXPECT_EQ(v.handler_other, c.handlers ? kHandlerAnimStep : 77u);
        EXPECT_EQ(game_state.objects.pool_a[11].handler_active, c.kind == 14 ? kHandlerAnimStep : 78u);
        EXPECT_EQ(w.transport_moving, c.kind == 17 || c.kind == 19 || c.kind == 20 ? 0 : kGameTrue);
        const bool seat_holder = c.kind == 14 || c.kind == 15 || c.kind == 18 || c.kind == 21;
        EXPECT_EQ(w.seat_holder[0].get(), seat_holder ? &p : nullptr);
        // The board marker: hidden for 14 and 18, freed for 15 and 21.
        const bool hidden = c.kind == 14 || c.kind == 18, freed = c.kind == 15 || c.kind == 21;
        // A hidden marker keeps its slot and its active state and changes just its layer to 255; a
        // freed one keeps layer 2 and loses the state. The two must not be mixed up by a test of
        // one field alone.
        EXPECT_EQ(marker.layer, hidden ? 255 : 2);
        EXPECT_EQ(marker.head.state, freed ? 0 : kObjActive);
    }
}

TEST_F(Mira2Items, LaterRidersOfVehicleATakeTheNextSeatsAndTheGunnerFreesTheBurntTurret) {
    GameObject& v = item(14, 10);
    RideableWork& w = rideable_work(v);
    w = RideableWork{};
    GameObject& gun = game_state.objects.pool_a[13];
    gun.head.state = kObjActive;
    w.gun = &gun;
    // The vehicle keeps its item kind after the first rider, so the same object can be boarded
    // again. Seats are given in the order of boarding: the rider in seat 1 frees the gun, which
    // stays freed when seat 2 is taken.
    for (int i = 0; i < 3; ++i) {
        PlayerState& p = game_state.players[i];
        p.board_count = kBoardFrames;
        item_pickup(i + 1, v, p);
        EXPECT_EQ(p.seat, i);
        EXPECT_EQ(w.seat_holder[i].get(), &p);
        EXPECT_EQ(gun.head.state, i >= 1 ? 0 : kObjActive) << i;
    }
    EXPECT_EQ(w.seats_taken, 3);
}

TEST_F(Mira2Items, ACarrierMovesARiderAlongInsteadOfBoardingHim) {
    GameObject& carrier = item(16, 10);
    rideable_work(carrier) = RideableWork{};
    // Speeds count 256 to a pixel and places 65536, so -384 moves the rider by -384 << 8 =
    // -0x18000. The vertical 256 is one pixel, from 50 to 51.
    carrier.vx = -384;  // 1.5 pixels a frame to the left
    carrier.vy = 256;
    PlayerState& p = game_state.players[0];
    p.riding = kPlayerRiding;
    p.ride_kind = 14;
    p.head.x = fixed(100);
    p.head.y = fixed(50);
    EXPECT_EQ(item_pickup(1, carrier, p), 0);
    EXPECT_EQ(p.head.x, fixed(100) - 0x18000);
    EXPECT_EQ(p.head.y, fixed(51));
    EXPECT_EQ(p.ride_kind, 14) << "still on the first vehicle";
    EXPECT_EQ(rideable_work(carrier).ridden, 0);
    // On foot, the first touch boards it.
    PlayerState& q = game_state.players[1];
    EXPECT_EQ(item_pickup(2, carrier, q), 0);
    EXPECT_EQ(q.riding, kPlayerRiding);
    EXPECT_EQ(q.ride_kind, 16);
}

TEST_F(Mira2Items, TheWeaponSwitchCheatStepsThroughTheFourWeapons) {
    image.keys[0][2] = kSwitchKeyWord;  // square is player 1's switch key
    extra_button_table[1][1] = kSwitchKeyWord;  // stick flag 2 is player 2's
    struct Case {
        const char* name;
        bool cheat;
        uint8_t play_state, stage_phase, continue_state;
        uint16_t presses;
        int32_t stick;
        int player;
        uint8_t before, after;
    };
    // Each refused case changes one condition of a working one: the button, the cheat, the running
    // game, the stage phase, the continue state or whose key it is. The step wraps after the
    // fourth weapon, so 3 goes to 0.
    const Case cases[] = {
        {"a new press", true, kPlayRunning, 0, kContinueInPlay, kPadSquare, 0, 0, 0, 1},
        {"from the launcher to the gun", true, kPlayRunning, 0, kContinueInPlay, kPadSquare, 0, 0, 3, 0},
        {"another button", true, kPlayRunning, 0, kContinueInPlay, kPadCross, 0, 0, 2, 2},
        {"cheat off", false, kPlayRunning, 0, kContinueInPlay, kPadSquare, 0, 0, 0, 0},
        {"no game", true, 0, 0, kContinueInPlay, kPadSquare, 0, 0, 0, 0},
        {"stage starting", true, kPlayRunning, 128, kContinueInPlay, kPadSquare, 0, 0, 0, 0},
        {"waiting to continue", true, kPlayRunning, 0, kContinueWaiting, kPadSquare, 0, 0, 0, 0},
        {"the stick flag", true, kPlayRunning, 0, kContinueInPlay, 0, 2, 1, 1, 2},
        {"another stick flag", true, kPlayRunning, 0, kContinueInPlay, 0, 4, 1, 1, 1},
        {"player 2 with player 1's key", true, kPlayRunning, 0, kContinueInPlay, kPadSquare, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sd->cheatSwitches[33] = 0;
        if (c.cheat) cheat_on(5);
        game_state.flow.play_state = c.play_state;
        game_state.flow.stage_phase = c.stage_phase;
        for (int p = 0; p < 3; ++p) {
            game_state.flow.continue_state[p] = c.continue_state;
            // Presses and stick flags are cleared for all three players, because the cheat reads
            // each of them and a press left from the case before would step a weapon again.
            game_state.sound_pads.player_pads[p].presses = 0;
            psx_pad_set_stick_directions(p, 0);
        }
        game_state.sound_pads.player_pads[c.player].presses = c.presses;
        psx_pad_set_stick_directions(c.player, c.stick);
        game_state.players[c.player].weapon_type = c.before;
        weapon_cycle_cheat();
        EXPECT_EQ(game_state.players[c.player].weapon_type, c.after);
    }
    // A held stick flag steps every time the pads are read.
    game_state.players[1].weapon_type = 0;
    psx_pad_set_stick_directions(1, 2);
    // Nothing remembers that the flag was already set, so five calls make five steps: 0, 1, 2, 3,
    // 0 and 1.
    for (int i = 0; i < 5; ++i) weapon_cycle_cheat();
    EXPECT_EQ(game_state.players[1].weapon_type, 1);
}

}  // namespace

namespace {

using namespace mira2;

// The cheat as the pads' reading runs it: a newly pressed switch button
// steps the weapon once, in the read after the press.
class Mira2WeaponCheatWithThePads : public mira2_test::ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // The port buffers and the pad records are globals outside the base fixture's care, so
        // they are saved here before the pad reset and the test write to them.
        std::memcpy(saved_ports_, port_buffers, sizeof saved_ports_);
        std::memcpy(saved_records_, pad_records, sizeof saved_records_);
        std::memset(pad_records, 0, sizeof pad_records);
        psx_pad_reset();
    }
    void TearDown() override {
        psx_pad_reset();
        std::memcpy(pad_records, saved_records_, sizeof saved_records_);
        std::memcpy(port_buffers, saved_ports_, sizeof saved_ports_);
        // The base fixture goes last, the reverse of the set-up, and then puts back what it saved
        // itself, the stick flags among them.
        ItemsTest::TearDown();
    }

private:
    uint8_t saved_ports_[kPorts][kPortBufferBytes];
    PadRecord saved_records_[kPorts * kPortSlots];
};

TEST_F(Mira2WeaponCheatWithThePads, APressOfTheSwitchButtonStepsTheWeaponOnce) {
    cheat_on(5);
    image.keys[0][2] = kSwitchKeyWord;  // square
    game_state.flow.play_state = kPlayRunning;
    game_state.flow.continue_state[0] = kContinueInPlay;
    game_state.players[0].weapon_type = 2;
    // A button's bit is 0 while it is down, so all ones means that nothing is pressed.
    std::memset(port_buffers, 0xFF, sizeof port_buffers);
    port_buffers[0][1] = port_buffers[1][1] = 0;
    // Inverting the mask leaves every bit set but the one of square. The buffer takes the high
    // byte first, at 2, and the low byte at 3.
    const uint16_t low = static_cast<uint16_t>(~kPadSquare);
    port_buffers[0][2] = static_cast<uint8_t>(low >> 8);
    port_buffers[0][3] = static_cast<uint8_t>(low);
    // The buffers do not change during the four reads, so the button is held throughout. The
    // weapon steps once from 2 to 3 and stays there, because a held button is no new press.
    const uint8_t expected[4] = {2, 3, 3, 3};  // the press shows in the read after it
    for (int read = 0; read < 4; ++read) {
        input_map_update();
        EXPECT_EQ(game_state.players[0].weapon_type, expected[read]) << read;
    }
}

}  // namespace
