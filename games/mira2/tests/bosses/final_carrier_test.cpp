// The final carrier: its event with a slot too few and with enough, what
// the event sets up, the climb by the speed table and by its script, the
// second plane's transfer, the end of the plane ending the object pass, no
// climb with nobody in play, both hulls by players under scripted shots
// with the gauge and the end in slot 5, the flash on the first and every
// third hit, the turrets that absorb shots and fall off.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/carrier/final_carrier_scripts.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/tests/bosses/final_carrier_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2FinalCarrier = FinalCarrierTest;

// The filler takes a place by being active, which is what the carrier's search for free places has
// to respect. Its param stays as the cleared pool left it, so carrier_at() does not mistake it for
// the body, and its flags and hidden layer keep it out of the contact, shot and crash tests.
void occupy(int place) {
    GameObject& o = carrier_places()[place];
    o.head.state = kObjActive;
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
    o.anim_timer = 255;
    o.layer = kLayerHidden;
}

// Only the low halfword of gauge_texts is taken. The event leaves it at 1, and hull_run treats a
// change in it as one step of the gauge.
int gauge_steps(GameObject& body) { return static_cast<int>(boss_gauge_work(body).gauge_texts & 0xFFFF); }

// The carrier built for `players` with a player in play.
GameObject& build(int players) {
    // The count has to be set before the event, since the event gives the body its hit points by
    // it: 600, 700 or 800 for one, two or three. The player placed next is needed too, because
    // with nobody in play the carrier only animates and does not climb.
    game_state.flow.players_in_game = static_cast<uint8_t>(players);
    place_player(0, 100, 128);
    EXPECT_EQ(carrier_event(nullptr), 1);
    return carrier_body();
}

// The nine parts need nine neighbouring free places among the first twenty, so 11 is the last
// start that fits (11 to 19). A refused event must leave the game state as it was, so that it can
// be tried again later.
TEST_F(Mira2FinalCarrier, TheEventTakesNineConsecutivePlacesFromPoolCsStartOrWaits) {
    struct Case {
        std::vector<int> taken;
        int at;  // -1: the event waits
    };
    std::vector<int> first_eleven;
    for (int i = 0; i <= 10; ++i) first_eleven.push_back(i);
    const Case cases[] = {
        {{8, 17}, -1},     // runs of 8, 8 and 2
        {{8, 18}, 9},      // 9-17
        {first_eleven, 11},  // the last start, into the scene slots
        {{}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.at);
        // Each case starts from an empty pool. The count, the hint task in slot 9 and the plane's
        // y of 900 are given values that a built carrier would change, so the waiting case can
        // show that they were not touched.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.carrier.carrier_count = 0;
        game_state.slots[9].state = kTaskSleeping;
        game_state.world.plane_a.y = fixed(900);
        for (int t : k.taken) occupy(t);
        game_state.flow.players_in_game = 2;
        const int result = carrier_event(nullptr);
        if (k.at < 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(used(carrier_places(), kFinalCarrierPlaces), static_cast<int>(k.taken.size()));
            EXPECT_EQ(game_state.carrier.carrier_count, 0);
            EXPECT_EQ(game_state.slots[9].state, kTaskSleeping);
            // A built carrier would have put the plane at 256, so 900 shows the event gave up
            // before it took the planes. Freeing place 8 then joins the first two runs into 0 to
            // 16, and the carrier starts at 0.
            EXPECT_EQ(pixels(game_state.world.plane_a.y), 900);
            // With the place freed the next try builds it.
            carrier_places()[8].head.state = kObjFree;
            EXPECT_EQ(carrier_event(nullptr), 1);
            EXPECT_EQ(carrier_at(), 0);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(carrier_at(), k.at);
        EXPECT_EQ(used(carrier_places(), kFinalCarrierPlaces), static_cast<int>(k.taken.size()) + 9);
        // The rows follow the part number, which is also the offset from the body's place and from
        // param 770. Only part 0 carries the body's param, which is why carrier_at() finds the
        // start of the nine.
        const int places[9][2] = {{288, 160}, {288, 160}, {216, 185}, {264, 230}, {208, 400},
                                  {208, 0},   {208, 72},  {176, 16},  {144, -16}};
        const uint8_t layers[9] = {255, 255, 4, 4, 5, 3, 3, 3, 3};
        GameObject& body = carrier_places()[k.at];
        for (int p = 0; p < 9; ++p) {
            GameObject& o = carrier_places()[k.at + p];
            EXPECT_EQ(o.head.param, 770 + p) << p;
            EXPECT_EQ(pixels(o.head.x), places[p][0]) << p;
            EXPECT_EQ(pixels(o.head.y), places[p][1]) << p;
            EXPECT_EQ(o.layer, layers[p]) << p;
            // The links run both ways: a part names the body as its owner, the body included, and
            // final_carrier_part gets back from the body to the part by its number.
            EXPECT_EQ(final_carrier_work(o).owner.get(), &body) << p;
            EXPECT_EQ(final_carrier_part(body, p), &o) << p;
        }
        EXPECT_EQ(game_state.slots[9].state, kTaskFree) << "the hint task is killed";
    }
}

// The planes and the scroll speed hold other values before the event, so the zeros and 256 below
// are its work. The previous positions must match the current ones: a difference in plane B is
// carried over to the parts as movement, and a stale one would shift the new carrier on its first
// frame.
TEST_F(Mira2FinalCarrier, TheEventTakesThePlanesAndCountsCarriersUpToFour) {
    WorldWords& w = game_state.world;
    w.scroll_speed = 0x30000;
    w.plane_b = {fixed(40), fixed(50), fixed(41), fixed(51)};
    GameObject& body = build(2);
    for (const PlanePosition* p : {&w.plane_a, &w.plane_b}) {
        EXPECT_EQ(p->x, 0);
        EXPECT_EQ(p->prev_x, 0);
        EXPECT_EQ(p->y, fixed(256));
        EXPECT_EQ(p->prev_y, fixed(256));
    }
    EXPECT_EQ(w.scroll_speed, 0);
    EXPECT_NE(w.scroll_limits_base & kScrollNoRight, 0) << "locked against scrolling right";
    EXPECT_NE(w.bg_scroll_hold, 0);
    EXPECT_NE(game_state.stage.ambient_off, 0);
    EXPECT_EQ(body.hp, 700);
    EXPECT_EQ(gauge_steps(body), 1) << "the first caption at once";
    EXPECT_EQ(boss_gauge_work(body).gauge_total, 0);
    EXPECT_EQ(boss_gauge_work(body).gauge_last_hp, 700);
    // The count lives outside the objects, so clearing the pool between events frees the places
    // without resetting it. The fifth carrier is still built, but the count stays at 4.
    std::vector<int> counts = {game_state.carrier.carrier_count};
    for (int i = 0; i < 4; ++i) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        ASSERT_EQ(carrier_event(nullptr), 1);
        counts.push_back(game_state.carrier.carrier_count);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 4}));
}

// A part's y grows by the table's step while plane A's y shrinks by the same amount, so their sum
// holds. Steps are 16.16 fixed point: level 5 is 0x18000, or 1.5 pixels a frame. The climb handler
// is put in by hand, which saves waiting for the script to start it.
TEST_F(Mira2FinalCarrier, TheClimbMovesEveryPartAndThePlaneByTheSpeedTable) {
    GameObject& body = build(1);
    body.handler_active = carrier_id(kFcClimb);
    const int32_t table[8] = {0, 0x2000, 0x4000, 0x8000, 0x10000, 0x18000, 0x20000, 0x28000};
    for (int level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        final_carrier_work(body).speed_level = static_cast<uint8_t>(level);
        int32_t before[9];
        // The positions are read again for each level, since the levels before have already moved
        // the carrier. Comparing the nine differences with one step also shows that the parts keep
        // their places relative to each other.
        for (int p = 0; p < 9; ++p) before[p] = final_carrier_part(body, p)->head.y;
        const int32_t plane = game_state.world.plane_a.y;
        run_frame();
        EXPECT_EQ(game_state.world.scroll_speed, table[level]);
        EXPECT_EQ(game_state.world.plane_a.y, plane - table[level]);
        for (int p = 0; p < 9; ++p) EXPECT_EQ(final_carrier_part(body, p)->head.y - before[p], table[level]) << p;
    }
}

TEST_F(Mira2FinalCarrier, ItsScriptStartsTheClimbAndReachesOnePixelAFrame) {
    GameObject& body = build(1);
    // Our script: the climb begins after 60 frames, four steps 90 frames apart.
    run_frames(60 + 4 * 90 + 2);
    // After 422 frames the script has gone from level 0 to 4 and left its own climb handler in the
    // body, not the kFcClimb that other tests put there by hand.
    EXPECT_EQ(body.handler_active, carrier_id(kFcClimbRestore));
    EXPECT_EQ(final_carrier_work(body).speed_level, 4);
    // The distance is measured from here because the slower levels have already moved the plane.
    // Level 4 is 0x10000 a frame, so ten frames take 10 pixels off its y.
    const int16_t y = pixels(game_state.world.plane_a.y);
    run_frames(10);
    EXPECT_EQ(pixels(game_state.world.plane_a.y), y - 10) << "level 4 climbs one pixel a frame";
}

// Two movements add up in one frame: the climb's own step and the step plane B made since its
// previous position. At level 4 with plane B moved by 3, a part goes 1 - 3 = -2 and plane A +2.
// With the rear hull lost the climb adds nothing, and the parts go -3 and the plane +3.
TEST_F(Mira2FinalCarrier, TheSecondPlanesStepMovesThePartsEvenWithTheClimbStopped) {
    GameObject& body = build(1);
    body.handler_active = carrier_id(kFcClimb);
    final_carrier_work(body).speed_level = 4;
    struct Case {
        bool rear_lost;
        int part_dy, plane_dy;  // pixels over the frame
        int32_t speed;
    };
    const Case cases[] = {{false, 1 - 3, -1 + 3, 0x10000}, {true, -3, 3, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rear_lost);
        final_carrier_work(body).rear_lost = k.rear_lost ? kCarrierPartLost : 0;
        // This clears the 0x10000 left by the first case, so the 0 expected of the second is not a
        // leftover.
        game_state.world.scroll_speed = 0;
        PlanePosition& b = game_state.world.plane_b;
        // Setting the previous y first makes the step exactly 3 pixels, whatever the frame before
        // did with plane B.
        b.prev_y = b.y;
        b.y += fixed(3);
        const int32_t y = body.head.y, stern = final_carrier_part(body, kFcPartStern)->head.y;
        const int32_t plane = game_state.world.plane_a.y;
        run_frame();
        EXPECT_EQ(body.head.y - y, fixed(k.part_dy));
        EXPECT_EQ(final_carrier_part(body, kFcPartStern)->head.y - stern, fixed(k.part_dy));
        EXPECT_EQ(game_state.world.plane_a.y - plane, fixed(k.plane_dy));
        EXPECT_EQ(game_state.world.scroll_speed, k.speed);
    }
}

// One pass over the pool B run as the object pass makes it: 0 stops it.
int pass_result() {
    // The run is called directly, not through run_frame, because its return value is what the
    // caller needs: 0 tells the object pass to stop.
    draw_lists_reset();
    return obj_run_slots(game_state.objects.pool_b_run, kPoolBRunSlots, true);
}

// The limit is -256 itself: -255 still goes on, -256 and anything lower marks the failure. The
// mark and the stop are separate. On stage 5 the mark 'D' is set but the pass returns 1, and only
// stage 6 also ends the pass.
TEST_F(Mira2FinalCarrier, ThePlanePastItsEndEndsTheObjectPassAsAFailedLastStage) {
    GameObject& body = build(1);
    body.handler_active = carrier_id(kFcClimb);
    struct Case {
        int plane_y;
        uint8_t stage;
        bool player;
        int result;
        uint8_t collisions_off;
    };
    const Case cases[] = {
        {-255, 6, true, 1, 0},
        {-256, 6, true, 0, 'D'},
        {-400, 6, true, 0, 'D'},
        {-256, 6, false, 1, 0},  // nobody in play: the carrier only animates
        {-256, 5, true, 1, 'D'},  // on another stage the pass goes on
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.plane_y << " stage " << int{k.stage} << " " << k.player);
        game_state.flow.collisions_off = 0;
        game_state.flow.stage_number = k.stage;
        game_state.players[0].head.state = k.player ? kPlayerNormal : 0;
        game_state.world.plane_a.y = fixed(k.plane_y);
        // With no step left in plane B nothing is carried over to plane A, so the plane is tested
        // at the y the case names.
        game_state.world.plane_b.prev_y = game_state.world.plane_b.y;
        const int32_t y = body.head.y;
        // Cleared for each case, so the 1 expected below comes from this pass and not from the
        // case before.
        palette_changed[0] = 0;
        EXPECT_EQ(pass_result(), k.result);
        EXPECT_EQ(game_state.flow.collisions_off, k.collisions_off);
        if (!k.player) {
            EXPECT_EQ(body.head.y, y) << "no climb";
        }
        if (k.collisions_off == 'D') {
            EXPECT_EQ(palette_changed[0], 1) << "the palettes restored";
        }
    }
}

struct HullRun {
    int first_hp = 0;
    std::vector<int> ends;   // cumulative damage at each hull's end
    std::vector<int> steps;  // cumulative damage at each gauge step
};

// One point of damage goes in per frame, so the thresholds come out exact to a single point. The
// damage is counted on through both hulls and never reset. The limit of 3000 only stops a run that
// does not end, as the toughest carrier takes 1600.
HullRun hull_run(int players) {
    HullRun out;
    GameObject& body = build(players);
    out.first_hp = body.hp;
    int damage = 0, steps = gauge_steps(body);
    bool front = false;
    while (damage < 3000 && game_state.flow.collisions_off == 0) {
        game_state.world.plane_a.y = fixed(256);  // the climb never reaches the plane's end
        shot_on(body, 1);
        ++damage;
        run_frame();
        // The step is compared after the frame, so a threshold is recorded with the damage that
        // was in when the gauge changed.
        if (gauge_steps(body) != steps) {
            out.steps.push_back(damage);
            steps = gauge_steps(body);
        }
        // front_lost stays set after the first hull goes, so the flag keeps its end from being
        // recorded again on each later frame.
        if (!front && final_carrier_work(body).front_lost) {
            front = true;
            out.ends.push_back(damage);
        }
        // No flag is needed here as long as the loss of the rear hull and collisions_off come in
        // the same frame, which ends the loop. The expected list of exactly two ends relies on
        // that.
        if (final_carrier_work(body).rear_lost) out.ends.push_back(damage);
    }
    return out;
}

// The gauge covers both hulls in five equal parts and steps one point after a part is used up.
// With one player that is 2 * 600 / 5 = 240, giving 241, 481, 721 and 961; with three it is 1600 /
// 5 = 320, giving 321 and so on.
TEST_F(Mira2FinalCarrier, BothHullsTakeTheirHitPointsByPlayersWithTheGaugeSteppingThenTheEndInSlot5) {
    struct Case {
        int players, hp;
        std::vector<int> steps;
    };
    // Players 0 reads the one-player entries (the count is kept to 1-3).
    const Case cases[] = {
        {1, 600, {241, 481, 721, 961}},
        {2, 700, {281, 561, 841, 1121}},
        {3, 800, {321, 641, 961, 1281}},
        {0, 600, {241, 481, 721, 961}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        // The whole state is cleared because the case before leaves collisions_off at 136, which
        // would end hull_run's loop at once, and a task in slot 5. The stage number the fixture
        // set is lost with it and has to be put back.
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        game_state.flow.stage_number = 6;
        const HullRun r = hull_run(k.players);
        EXPECT_EQ(r.first_hp, k.hp);
        EXPECT_EQ(r.ends, (std::vector<int>{k.hp, 2 * k.hp}));
        EXPECT_EQ(r.steps, k.steps);
        // The body keeps its place and param after the end, so it can still be found and looked at
        // here.
        GameObject& body = carrier_body();
        EXPECT_EQ(game_state.flow.collisions_off, 136);
        EXPECT_EQ(game_state.slots[5].state, kTaskNew);
        EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
        EXPECT_EQ(game_state.bosses.boss_focus.get(), &body);
        EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
        EXPECT_EQ(game_state.bosses.boss_spread_y, 128);
        EXPECT_EQ(body.handler_active, carrier_id(kFcClimb)) << "the climb goes on";
        EXPECT_EQ(body.handler_other, kHandlerAnimStep);
        EXPECT_EQ(body.touch_w, 0);
        EXPECT_EQ(body.flags & 0x18, 0x18);
        EXPECT_EQ(body.score_kind, 20);
        // The climb handler still runs, but with the rear hull lost it adds no speed of its own;
        // what moves the carrier now is plane B's step.
        EXPECT_EQ(game_state.world.scroll_speed, 0);
        // The gauge's last pair is erased.
        EXPECT_EQ(text_cell_glyph(text_cell_address(36, 1, 0)), kBlankGlyph);
        EXPECT_EQ(text_cell_glyph(text_cell_address(36, 2, 0)), kBlankGlyph);
    }
}

// Plane A's window offset of a map point (its ring x is map x + 64).
uint32_t cell_offset(int x, int y) {
    // A cell takes 4 bytes, a column of 16 cells 64 bytes, and a band of 64 columns 4096. The
    // point (224, 352) gives ring x 288, so band 1, column 18, row 6: 4096 + 1152 + 24 = 5272. The
    // casts to 16 bits let a negative coordinate wrap round the ring.
    const uint32_t rx = static_cast<uint16_t>(x + 64), ry = static_cast<uint16_t>(y);
    return (ry / 256 % 4) * 4096 + (rx / 16 % 64) * 64 + (ry / 16 % 16) * 4;
}
// The low byte comes first: 0xAA followed by 0xA8 reads as 0xA8AA.
uint16_t halfword(uint32_t at) { return static_cast<uint16_t>(plane_a_window[at] | plane_a_window[at + 1] << 8); }

// The stamp replaces a cell's first halfword whole but only the low ten bits of the second. Of the
// 0xA8AA laid down beforehand the top six bits, 0xA800, must survive and the 0x00AA must go. Both
// homes are prepared before the first hull falls.
TEST_F(Mira2FinalCarrier, EachHullLeavesItsWreckStampedAtItsHomeKeepingTheCollisionBits) {
    GameObject& body = build(1);
    const int homes[2][2] = {{224, 352}, {272, 416}};
    for (const auto& home : homes) {
        const uint32_t at = cell_offset(home[0], home[1]);
        plane_a_window[at] = plane_a_window[at + 1] = 0x11;
        plane_a_window[at + 2] = 0xAA;
        plane_a_window[at + 3] = 0xA8;  // 0xA8AA: collision bits 0xA800
    }
    for (int hull = 0; hull < 2; ++hull) {
        SCOPED_TRACE(hull);
        const uint16_t* cells = carrier_wreck_stamps[hull].entries.data();
        // Three hits make 765, more than the 600 points of a hull with one player; a hull that
        // still stands is brought down from hp 1 by one more. The hits only mark the body
        // destroyed. The stamp is made when the next frame runs it, after which the body stands
        // for the second hull.
        shot_on(body, 255);
        shot_on(body, 255);
        shot_on(body, 255);
        if (body.head.state != kObjDestroyed) body.hp = 1, shot_on(body, 1);
        ASSERT_EQ(body.head.state, kObjDestroyed);
        run_frame();
        const uint32_t at = cell_offset(homes[hull][0], homes[hull][1]);
        EXPECT_EQ(halfword(at), cells[0]);
        EXPECT_EQ(halfword(at + 2), (0xA800 | (cells[1] & 0x03FF)));
    }
}

// This relies on the fixture having cleared the flash counters: they outlive a test, and a
// leftover count would move the first flash.
TEST_F(Mira2FinalCarrier, AHullFlashesOnItsFirstHitAndEveryThirdWithACounterOfItsOwn) {
    GameObject& body = build(1);
    body.handler_active = carrier_id(kFcClimbRestore);
    uint16_t& probe = palette_memory[0][24 * kPaletteColours + 1];
    std::vector<int> flashed;
    for (int hit = 1; hit <= 7; ++hit) {
        // The low twelve bits of 0x1234 are 0x234, so the probe cannot be taken for a flash, which
        // sets all twelve. It is written again before each hit so that an earlier flash is not
        // counted twice.
        probe = 0x1234;
        shot_on(body, 1);
        run_frame();
        if ((probe & 0x0FFF) == 0x0FFF) flashed.push_back(hit);
        run_frame();
    }
    EXPECT_EQ(flashed, (std::vector<int>{1, 4, 7}));
    // The second hull counts from its own start.
    body.hp = 1;
    // This is the first hull's eighth hit. Had the hulls shared one count, the next flashes would
    // fall on hits 10 and 13, the second hull's 2 and 5; hits 1 and 4 show that it has its own.
    shot_on(body, 1);
    run_frame();
    ASSERT_NE(final_carrier_work(body).front_lost, 0);
    flashed.clear();
    for (int hit = 1; hit <= 5; ++hit) {
        probe = 0x1234;
        shot_on(body, 1);
        run_frame();
        if ((probe & 0x0FFF) == 0x0FFF) flashed.push_back(hit);
        run_frame();
    }
    EXPECT_EQ(flashed, (std::vector<int>{1, 4}));
    EXPECT_EQ(sounds().back(), 47);
}

// A turret takes the shot without losing its single hit point or its handler, so it can only go
// with its hull. Its fall is driven by the body's lost marks, not by damage of its own.
TEST_F(Mira2FinalCarrier, TurretsAbsorbEveryShotAndFallOffWithTheirHull) {
    GameObject& body = build(1);
    GameObject& front = *final_carrier_part(body, kFcPartFrontTurret);
    shot_on(front, 200);
    run_frame();
    EXPECT_EQ(front.head.state, kObjActive);
    EXPECT_EQ(front.hp, 1);
    EXPECT_EQ(front.handler_active, carrier_id(kFcFrontTurretStep));
    // The body names another script: the turrets take it up.
    final_carrier_work(body).turret_frame = 3;
    // One frame is enough for both turrets to copy the body's turret_frame into their own work.
    run_frame();
    EXPECT_EQ(final_carrier_work(front).turret_copy, 3);
    EXPECT_EQ(final_carrier_work(*final_carrier_part(body, kFcPartRearTurret)).turret_copy, 3);
    // The first hull goes: the front turret falls by the table, a pair every
    // second frame, until it is off the left edge.
    body.hp = 1;
    shot_on(body, 1);
    run_frame();
    const int16_t fall[40][2] = {
        {-1, -1},   {-1, 0},    {-2, -1},   {-1, -1},   {-1, -1},   {-2, -1},   {-2, -1},   {-2, -1},
        {-3, -2},   {-3, -1},   {-3, -1},   {-3, -1},   {-4, -2},   {-4, -1},   {-5, -1},   {-6, -2},
        {-7, -2},   {-7, -1},   {-8, -2},   {-8, -1},   {-8, -1},   {-8, -1},   {-9, -1},   {-10, -1},
        {-14, -1},  {-14, -1},  {-16, -1},  {-18, -1},  {-22, -1},  {-8, -12},  {-12, -12}, {-14, -10},
        {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}, {-18, -10}};
    EXPECT_EQ(front.handler_active, carrier_id(kFcTurretFall));
    int x = 216 - 1, y = 185 - 1;  // the first pair went on in the hull's frame
    EXPECT_EQ(pixels(front.head.x), x);
    EXPECT_EQ(pixels(front.head.y), y);
    int pair = 1, frames = 0;
    // The loop still runs at x -64 exactly, since only a turret further left is gone. From 216 the
    // first 35 pairs add up to -280 and reach -64; the 36th takes it to -82 after 70 frames.
    while (x + 64 >= 0 && frames < 200) {
        run_frame();
        ++frames;
        if (frames % 2 == 0) {
            x += fall[pair][0];
            y += fall[pair][1];
            ++pair;
        }
        ASSERT_EQ(pixels(front.head.x), x) << frames;
        ASSERT_EQ(pixels(front.head.y), y) << frames;
    }
    // The turret is found off the edge on the frame after the move that took it there, so one more
    // is run.
    run_frame();
    EXPECT_EQ(front.head.state, kObjFree) << "gone once left of x -64";
    EXPECT_EQ(final_carrier_part(body, kFcPartRearTurret)->handler_active, carrier_id(kFcRearTurretStep));
}

TEST_F(Mira2FinalCarrier, AFallingTurretStopsAtTheTablesEnd) {
    GameObject& body = build(1);
    GameObject& rear = *final_carrier_part(body, kFcPartRearTurret);
    // The start is far enough right for the whole table to play: 600 - 370 = 230, well short of
    // -64, where a falling turret is freed.
    rear.head.x = fixed(600);
    rear.head.y = fixed(300);
    final_carrier_work(body).rear_lost = kCarrierPartLost;
    // The lost mark is set by hand, so the hull's own end does not run, and the plain animation
    // handler keeps the body from climbing and moving the turret as well.
    body.handler_active = kHandlerAnimStep;
    run_frames(80);
    // The forty pairs add up to (-370, -147).
    EXPECT_EQ(pixels(rear.head.x), 600 - 370);
    EXPECT_EQ(pixels(rear.head.y), 300 - 147);
    run_frames(10);
    EXPECT_EQ(pixels(rear.head.x), 600 - 370);
    EXPECT_EQ(pixels(rear.head.y), 300 - 147);
    // fall_step counts frames, not pairs: forty pairs at two frames each make 80. It stays there
    // through the ten extra frames, so the table is not read past its end.
    EXPECT_EQ(final_carrier_work(rear).fall_step, 80);
}

// The smoke is placed from the body's current position: the front at (-64, 0) from it and the rear
// at (-16, +32). With the body at (300, 100) that gives (236, 100) and (284, 132).
TEST_F(Mira2FinalCarrier, LostPartsSmokeWhereTheyWere) {
    GameObject& body = build(1);
    body.anim_timer = 255;
    body.head.x = fixed(300);
    body.head.y = fixed(100);
    struct Case {
        uint8_t front, rear;
        std::vector<std::pair<int, int>> at;
    };
    const Case cases[] = {{0, 0, {}}, {66, 0, {{236, 100}}}, {66, 66, {{236, 100}, {284, 132}}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int{k.front} << " " << int{k.rear});
        // Debris from the case before is freed first, or it would be counted again. The list is
        // gathered in slot order, so the front's smoke is also expected in an earlier slot than
        // the rear's.
        for (GameObject& o : game_state.objects.pool_b_run)
            if (o.head.param == kParamCarrierDebris) o.head.state = kObjFree;
        final_carrier_work(body).front_lost = k.front;
        final_carrier_work(body).rear_lost = k.rear;
        carrier_debris(body, final_carrier_scripts.death);  // a call's place: the script goes on after it
        std::vector<std::pair<int, int>> seen;
        for (GameObject& o : game_state.objects.pool_b_run)
            if (o.head.state != 0 && o.head.param == kParamCarrierDebris)
                seen.emplace_back(pixels(o.head.x), pixels(o.head.y));
        EXPECT_EQ(seen, k.at);
    }
}

// The hull part picks its look from the speed level in the body's work. The levels go 0, 3, 0, 1,
// so both the change to the wake and the change back are seen.
TEST_F(Mira2FinalCarrier, TheHullShowsItsWakeOnlyWhileTheCarrierMoves) {
    GameObject& body = build(1);
    body.handler_active = kHandlerAnimStep;  // the body holds its level
    body.anim_timer = 255;
    GameObject& hull = *final_carrier_part(body, kFcPartHull);
    struct Case {
        uint8_t level;
        bool wake;
    };
    const Case cases[] = {{0, false}, {3, true}, {0, false}, {1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int{k.level});
        final_carrier_work(body).speed_level = k.level;
        bool wake = false, still = false;
        for (int f = 0; f < 20; ++f) {
            run_frame();
            if (f < 10) continue;  // the look of the level before
            wake |= hull.sprite == kSpriteCarrierMoving || hull.sprite == kSpriteCarrierMoving + 1;
            still |= hull.sprite == kSpriteCarrierPart + kFcPartHull;
        }
        EXPECT_EQ(wake, k.wake);
        // Together with the check before it, this rules out a mix: over the last ten frames the
        // hull shows either the wake's two sprites or the still one, never both.
        EXPECT_EQ(still, !k.wake);
    }
}

// The previous positions are brought up to the current ones, not the other way round: plane B
// stays at 320. That drops its pending step of 10 pixels, which the climb would otherwise carry
// over to the parts and plane A.
TEST_F(Mira2FinalCarrier, TheDeathSceneHoldsThePlanesAndHandsTheEndToSlot5) {
    GameObject& body = build(1);
    WorldWords& w = game_state.world;
    w.scroll_vel_x = 5, w.scroll_vel_y = -6, w.bg_vel_x = 7, w.bg_vel_y = 8;
    w.plane_a.prev_y = fixed(300);
    w.plane_b.prev_y = fixed(310);
    w.plane_b.y = fixed(320);
    carrier_death_scene(body, final_carrier_scripts.death);
    EXPECT_EQ(w.plane_a.prev_y, w.plane_a.y);
    EXPECT_EQ(w.plane_b.prev_y, fixed(320));
    // The four are joined with OR, which gives 0 only when each of them is 0, the negative one
    // included.
    EXPECT_EQ(w.scroll_vel_x | w.scroll_vel_y | w.bg_vel_x | w.bg_vel_y, 0);
    EXPECT_EQ(game_state.flow.collisions_off, 136);
    EXPECT_EQ(body.handler_active, carrier_id(kFcClimb));
    EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
}

}  // namespace
