// The transports the players board and the boarding events: the three kinds,
// the boarding-complete test, the departure (with and without the climb of
// the view), the velocity through the event walker, the arrival that parks
// the transport in plane A's map and lets the players off, the stage-3
// transport's approach, the exit handlers, and the stage-4 vehicle's events.
#include <gtest/gtest.h>

#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/transports/transports.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/troops/transports_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// `o` taken for the ridden vehicle: the reference and the vehicle's param.
void ride_on(GameObject& o) {
    // Set by hand because these tests do not run the code that puts players into a vehicle. The
    // ridden vehicle is a separate reference from the current transport, and the vehicle events go
    // by this one.
    game_state.ride.ridden_vehicle = &o;
    o.head.param = kRiddenVehicleParam;
}

// The frame words and the ridden-vehicle reference put back too.
class Mira2TransportBoarding : public TroopsTest {
protected:
    void SetUp() override {
        // The base runs first, so the words saved below are those its set-up left. TearDown goes
        // the other way round and puts them back before the base cleans up.
        TroopsTest::SetUp();
        saved_frame_ = frame_state;
        saved_vehicle_ = game_state.ride.ridden_vehicle.get();
    }
    void TearDown() override {
        game_state.ride.ridden_vehicle = saved_vehicle_;
        frame_state = saved_frame_;
        TroopsTest::TearDown();
    }

private:
    FrameState saved_frame_{};
    GameObject* saved_vehicle_ = nullptr;
};

// Slot 0 is the transport's body only when pool A was empty at the spawn, and slot 1 is then its
// second part. Loops that spawn once per case therefore clear the objects first.
GameObject& body() { return pool_a_slot(0); }
GameObject& second() { return pool_a_slot(1); }

// The defaults give a carried rider, the kind boarding_complete() counts. Player i stands at x 100
// + 20 * i, so player 2 is at 140.
PlayerState& rider(int i, uint8_t riding = kPlayerRiding, uint8_t exposed = 'A') {
    PlayerState& p = place_player(i, 100 + 20 * i, 120);
    p.riding = riding;
    p.ride_exposed = exposed;
    return p;
}

TEST_F(Mira2TransportBoarding, TheThreeTransportsByTheirKinds) {
    struct Case {
        TransportsSpawner spawner;
        int16_t param;
        uint8_t contact;
        int16_t w, h, block_w;
    };
    // Transport B starts with contact kind 0 and no block box. transport_b_run() gives it both
    // later, when a player comes near.
    const Case cases[] = {{kTrSpawnTransportA, 200, 20, 32, 32, 32},
                          {kTrSpawnTransportB, 210, 0, 40, 32, 0},
                          {kTrSpawnTransportC, 220, 17, 64, 56, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The reference to the transport lies outside the objects, so the memset above does not
        // reach it. Cleared here, it can only name this case's spawn when it is checked below.
        game_state.transports.current_transport = nullptr;
        transports_spawn(c.spawner, 260, 110);
        EXPECT_EQ(body().head.param, c.param);
        // The second part's param is the body's plus 1, for example 201 beside 200.
        EXPECT_EQ(second().head.param, c.param + 1);
        EXPECT_EQ(body().is_item, c.contact);
        EXPECT_EQ(body().touch_w, c.w);
        EXPECT_EQ(body().touch_h, c.h);
        EXPECT_EQ(body().shot_w, c.w);
        EXPECT_EQ(body().shot_h, c.h);
        EXPECT_EQ(body().block_w, c.block_w);
        EXPECT_EQ(body().layer, 5);
        EXPECT_EQ(body().flags, 0x1b);
        EXPECT_EQ(body().vx, 0);
        EXPECT_EQ(body().vy, 0);
        EXPECT_EQ(transport_moving(body()), 0);
        EXPECT_EQ(current_transport(), &body());
        run_frames(3);  // the scripts keep the velocity at 0
        EXPECT_EQ(pixels(body().head.x), 260);
    }
}

TEST_F(Mira2TransportBoarding, BoardingIsCompleteWhenEveryPlayerInPlayRidesCarriedAndOneIsInPlay) {
    struct P {
        uint8_t state, riding, exposed;
    };
    struct Case {
        const char* name;
        P players[3];
        bool complete;
    };
    constexpr uint8_t R = kPlayerRiding;
    // States 64, 128 and 200 count as in play, while 0 and 32 do not and cannot hold the others
    // back. Riding alone is not enough: ride_exposed must be 'A'. With nobody in play the answer
    // is false, although no one is left walking.
    const Case cases[] = {
        {"one rider", {{128, R, 'A'}, {0, 0, 0}, {0, 0, 0}}, true},
        {"one rider in a vehicle", {{128, R, 0}, {0, 0, 0}, {0, 0, 0}}, false},
        {"one walking", {{128, 0, 'A'}, {0, 0, 0}, {0, 0, 0}}, false},
        {"two riders", {{128, R, 'A'}, {0, 0, 0}, {200, R, 'A'}}, true},
        {"one of two walking", {{128, R, 'A'}, {128, 0, 0}, {0, 0, 0}}, false},
        {"a hurt rider", {{64, R, 'A'}, {0, 0, 0}, {0, 0, 0}}, true},
        {"a hurt walker", {{128, R, 'A'}, {64, 0, 0}, {0, 0, 0}}, false},
        {"a dying walker", {{128, R, 'A'}, {32, 0, 0}, {0, 0, 0}}, true},
        {"nobody in play", {{0, R, 'A'}, {0, 0, 0}, {0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three players are written in each case, so no rider of an earlier case is left to
        // change the answer.
        for (int i = 0; i < 3; ++i) {
            PlayerState& p = game_state.players[i];
            p.head.state = c.players[i].state;
            p.riding = c.players[i].riding;
            p.ride_exposed = c.players[i].exposed;
        }
        EXPECT_EQ(boarding_complete(), c.complete);
    }
}

TEST_F(Mira2TransportBoarding, APlayerTouchingTheTransportBoardsItAndItsDepartureFollows) {
    PlayerState& p = place_player(0, 260, 110);
    transports_spawn(kTrSpawnTransportA, 260, 110);
    // The player stands on the transport but does not ride yet, so the departure waits.
    EXPECT_EQ(ev_transport_depart(), 0);
    // Raised by hand so that the 0 checked after the hit can only come from the boarding.
    transport_moving(body()) = kGameTrue;
    obj_player_hit(1, body(), p);  // the carrier's first touch boards it
    EXPECT_EQ(transport_moving(body()), 0);  // boarding clears the transport's flag
    EXPECT_EQ(p.riding, kPlayerRiding);
    EXPECT_EQ(p.ride_exposed, 'A');
    // The same call that gave 0 before the hit now finishes, and it raises the moving flag again.
    EXPECT_EQ(ev_transport_depart(), 1);
    EXPECT_EQ(transport_moving(body()), kGameTrue);
}

TEST_F(Mira2TransportBoarding, TheDepartureClimbsTheViewToY0FirstButForContactKind20) {
    struct Case {
        TransportsSpawner spawner;
        bool climbs;
    };
    for (const Case& c : {Case{kTrSpawnTransportA, false}, Case{kTrSpawnTransportB, true},
                          Case{kTrSpawnTransportC, true}}) {
        SCOPED_TRACE(c.spawner);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Drops the scroll velocity and view position of the case before. Without this, transport
        // A's check for a velocity of 0 would depend on the order of the cases.
        game_state.world = WorldWords{};
        game_state.stage.scroll_scripted_b = kGameTrue;
        rider(0);
        transports_spawn(c.spawner, 260, 110);
        // Transport B spawns with kind 0, and its own run routine does not run here, so the kind
        // it has near the players is set by hand.
        if (body().is_item == 0) body().is_item = kContactTransportB;  // near the players
        game_state.world.plane_a.y = fixed(40);
        if (c.climbs) {
            // The first call only starts the climb: it turns scrolling on, ends the scripted
            // scroll and sets a velocity of -512, twice the -256 of the vehicle's departure. The
            // transport stays still and keeps its second part until the view is at 0.
            EXPECT_EQ(ev_transport_depart(), 0);
            EXPECT_EQ(game_state.world.scroll_enabled, kGameTrue);
            EXPECT_EQ(game_state.stage.scroll_scripted_b, 0);
            EXPECT_EQ(game_state.world.scroll_vel_y, -512);
            EXPECT_EQ(transport_moving(body()), 0);
            EXPECT_TRUE(holds(second(), static_cast<int16_t>(body().head.param + 1)));
            // The view is put at its goal by hand instead of running the frames of the climb.
            game_state.world.plane_a.y = 0;
        }
        // Transport A gets here on its first call with the view still at y 40, the other two on
        // their second call with it at 0.
        EXPECT_EQ(ev_transport_depart(), 1);
        if (!c.climbs) {
            EXPECT_EQ(game_state.world.scroll_vel_y, 0);
        }
        EXPECT_EQ(body().flags & kObjFollowsMap, 0);
        EXPECT_EQ(second().head.state, kObjFree);
        EXPECT_EQ(transport_moving(body()), kGameTrue);
    }
}

TEST_F(Mira2TransportBoarding, WithoutATransportTheDeparturesWaitAndTheArrivalLetsThePlayersOff) {
    // Someone in play rides carried, so the zeros below come from the lack of a transport or
    // vehicle and not from unfinished boarding.
    rider(0);
    EXPECT_EQ(ev_transport_depart(), 0);
    EXPECT_EQ(ev_vehicle_depart(), 0);
    // A slot that no longer holds the transport is none either.
    transports_spawn(kTrSpawnTransportA, 260, 110);
    ride_on(body());
    // Must follow ride_on(), which writes the param too. The slot is still in use, so it is the
    // param alone that makes current_transport() give null.
    body().head.param = 300;
    EXPECT_EQ(current_transport(), nullptr);
    EXPECT_EQ(ev_transport_depart(), 0);
    // The ridden-vehicle reference still points at the slot, but a freed slot does not count as a
    // vehicle.
    body().head.state = kObjFree;
    EXPECT_EQ(ev_vehicle_depart(), 0);
    // Unlike the departures, the arrival does not wait for a transport: it finishes at once and
    // still lets the rider off.
    EXPECT_EQ(ev_transport_arrive(), 1);
    EXPECT_EQ(game_state.players[0].riding, 0);
}

// An event list of one event with `extension` bytes behind it, and the end mark.
struct OneEventList {
    std::vector<uint8_t> bytes;
    EventList list;
    // A record is a zero word and the event's id in four bytes, low byte first, so the extension
    // starts at byte 6. The end mark is 0xFFFF and four zero bytes.
    OneEventList(uint32_t event, std::vector<uint8_t> extension) {
        bytes = {0, 0, uint8_t(event), uint8_t(event >> 8), uint8_t(event >> 16), uint8_t(event >> 24)};
        bytes.insert(bytes.end(), extension.begin(), extension.end());
        bytes.insert(bytes.end(), {0xFF, 0xFF, 0, 0, 0, 0});
        // The list points into this object's own bytes, and the game state points at the list. The
        // object must therefore stay alive and in place while the events run, and the bytes must
        // not grow after this line.
        list = {bytes.data(), static_cast<uint32_t>(bytes.size())};
        game_state.stage.event_list = &list;
        game_state.stage.event_cursor = 0;
    }
};

TEST_F(Mira2TransportBoarding, TheVelocityEventsSetTheirVehiclesVelocityFromTheWordsBehindThem) {
    struct Case {
        TransportsEvent event;
        bool transport;
    };
    for (const Case& c : {Case{kTrEvTransportVelocity, true}, Case{kTrEvVehicleVelocity, false}}) {
        SCOPED_TRACE(c.event);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        transports_spawn(kTrSpawnTransportC, 260, 110);
        if (!c.transport) ride_on(body());
        // The words are stored low byte first: 00 FF is 0xFF00, which is -256 as a signed word,
        // and 80 00 is 0x0080, or 128.
        OneEventList l(transports_id(c.event), {0x00, 0xFF, 0x80, 0x00});  // -256, 128
        EXPECT_EQ(stage_events_run(), 1);
        EXPECT_EQ(body().vx, -256);
        EXPECT_EQ(body().vy, 128);
        // The record takes 6 bytes and the two words 4, so the cursor ends at 10. An event that
        // left its words unread would make the walker take them for the next record.
        EXPECT_EQ(game_state.stage.event_cursor, 10u);  // past the record and its two words
        // The reference would otherwise outlast the case and point into a slot that the next
        // memset clears.
        game_state.ride.ridden_vehicle = nullptr;
    }
}

TEST_F(Mira2TransportBoarding, TheArrivalParksTheTransportInThePlaneLetsThePlayersOffAndInstallsItsExit) {
    struct Case {
        TransportsSpawner spawner;
        uint8_t contact;
        int16_t map_x, map_y;
        uint16_t first_tile;
        uint32_t exit;
    };
    const Case cases[] = {{kTrSpawnTransportA, 20, 2432, 96, 0x0300, transports_id(kTrTransportAExit)},
                          {kTrSpawnTransportB, 19, 2576, 64, 0x0310, transports_id(kTrTransportBExit)},
                          {kTrSpawnTransportC, 17, 3072, 96, 0x0320, transports_id(kTrTransportCExit)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Emptied for each case, so the tiles read below were written by this arrival.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        PlayerState& a = rider(0);
        PlayerState& b = rider(2);
        PlayerState& out = game_state.players[1];
        // Player 1 is out of play but still marked as riding. The arrival lets off only players in
        // play, so the mark must survive.
        out.head.state = 0;
        out.riding = kPlayerRiding;
        transports_spawn(c.spawner, 260, 110);
        // Only transport B needs this, as it spawns with 0. For the other two it writes the kind
        // they already have.
        body().is_item = c.contact;
        // A velocity other than 0, so that the stop checked below is the arrival's doing.
        body().vx = -256;
        EXPECT_EQ(ev_transport_arrive(), 1);
        EXPECT_EQ(body().vx, 0);
        EXPECT_EQ(body().vy, 0);
        EXPECT_EQ(body().touch_w, 0);
        EXPECT_EQ(body().shot_h, 0);
        EXPECT_EQ(body().block_w, 0);
        // The flags of the spawn, 0x1b, with bit 0x04 added.
        EXPECT_EQ(body().flags, 0x1f);
        EXPECT_EQ(body().is_item, 0);
        EXPECT_EQ(body().handler_active, c.exit);
        EXPECT_EQ(a.riding, 0);
        EXPECT_EQ(b.riding, 0);
        EXPECT_EQ(out.riding, kPlayerRiding);
        EXPECT_EQ(obj_home_x(body()), c.map_x);
        EXPECT_EQ(obj_home_y(body()), c.map_y);
        // Four rows a column, the columns to the left of the anchor.
        const int column0 = (c.map_x + 64) >> 4, row0 = c.map_y >> 4;
        // For transport A the anchor column is (2432 + 64) >> 4 = 156 and the top row 96 >> 4 = 6.
        // With i = 1 and j = 2 the cell is column 155, row 8, and its tile is 0x0300 + 4 + 2 =
        // 0x0306.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                const int32_t at = plane_a_cell_offset(column0 - i, row0 + j);
                // The tile is the cell's second word, low byte first, so it is read from bytes 2
                // and 3.
                const uint16_t tile = static_cast<uint16_t>(plane_a_window[at + 2] | plane_a_window[at + 3] << 8);
                EXPECT_EQ(tile, c.first_tile + 4 * i + j) << i << "," << j;
            }
        EXPECT_EQ(frame_state.plane_a_redraw, 1);
    }
}

TEST_F(Mira2TransportBoarding, AParkedTransportLeavesOnceItsXPlusItsReachTurnsNegative) {
    struct Case {
        TransportsSpawner spawner;
        int16_t param;
        int reach;
    };
    // Transport C's reach is 60, not its touch width of 64. For A and B the reach equals the
    // width.
    for (const Case& c : {Case{kTrSpawnTransportA, 200, 32}, Case{kTrSpawnTransportB, 210, 40},
                          Case{kTrSpawnTransportC, 220, 60}}) {
        SCOPED_TRACE(c.reach);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        transports_spawn(c.spawner, 260, 110);
        ev_transport_arrive();
        // The edge itself: -32 + 32 is 0, not yet negative, so the transport stays. One pixel
        // further left the sum is -1 and the slot is freed.
        body().head.x = fixed(-c.reach);
        run_frame();
        EXPECT_TRUE(holds(body(), c.param));
        body().head.x = fixed(-c.reach - 1);
        run_frame();
        EXPECT_EQ(body().head.state, kObjFree);
    }
}

TEST_F(Mira2TransportBoarding, TheStage3TransportBecomesACarrierWhileTheLowestPlayerIsWithin48Pixels) {
    struct Case {
        const char* name;
        int scroll_x, scroll_y, player_y, moving;
        bool near;
    };
    // Each failing case breaks one condition and meets the rest: scroll x at least 2288, scroll y
    // below 112, the player less than 48 pixels away, and the transport not moving.
    const Case cases[] = {
        {"near", 2288, 111, 110 + 47, 0, true},
        {"near above", 3000, 0, 110 - 47, 0, true},
        {"48 off", 2288, 100, 110 + 48, 0, false},
        {"scroll y 112", 2288, 112, 110, 0, false},
        {"scroll x 2287", 2287, 100, 110, 0, false},
        {"moving", 2288, 100, 110, kGameTrue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.world.plane_a.x = game_state.world.plane_a.prev_x = fixed(c.scroll_x);
        game_state.world.plane_a.y = game_state.world.plane_a.prev_y = fixed(c.scroll_y);  // standing still
        place_player(0, 100, c.player_y);
        // A player out of play lower down counts as 0.
        game_state.players[1].head.y = fixed(300);
        game_state.players[1].head.state = 0;
        transports_spawn(kTrSpawnTransportB, 260, 110);
        transport_moving(body()) = static_cast<uint8_t>(c.moving);
        // A value the routine never writes tells the outcomes apart: near gives 19, not near gives
        // 0, and a moving transport keeps the 7 because its contact kind is left alone.
        body().is_item = 7;  // whatever it held
        transport_b_run(body());
        EXPECT_EQ(body().is_item, c.near ? 19 : c.moving ? 7 : 0);
        EXPECT_EQ(body().block_w, c.near ? 40 : 0);
        EXPECT_EQ(body().block_h, c.near ? 32 : 0);
        if (c.near) {
            // The box stays once made; the contact kind only while near.
            game_state.players[0].head.y = fixed(10);
            // At y 10 the player is 100 pixels above the transport, well outside the 48.
            transport_b_run(body());
            EXPECT_EQ(body().is_item, 0);
            EXPECT_EQ(body().block_w, 40);
        }
    }
}

TEST_F(Mira2TransportBoarding, TheVehicleDepartureWaitsForEveryRiderClimbsAtOnePixelThenStartsTheRide) {
    transports_spawn(kTrSpawnTransportC, 200, 120);  // a pair standing for the ridden vehicle
    ride_on(body());
    game_state.enemies.stuck_kill_count = 3;
    game_state.stage.stage_switch_1 = kGameTrue;
    game_state.slots[kHintTaskSlot].state = kTaskSleeping;
    // With ride_exposed 0, boarding_complete() would give false, so this departure must use a test
    // of its own that looks only at who rides.
    rider(0, kPlayerRiding, 0);  // ride_exposed is not tested here
    PlayerState& walker = rider(1, 0, 0);
    game_state.world.plane_a.y = fixed(30);
    EXPECT_EQ(ev_vehicle_depart(), 0);
    // No climb may start while someone walks, although the view is already off 0.
    EXPECT_EQ(game_state.world.scroll_vel_y, 0);
    walker.riding = kPlayerRiding;
    EXPECT_EQ(ev_vehicle_depart(), 0);
    EXPECT_EQ(frame_state.plane_a_redraw, 1);
    EXPECT_EQ(game_state.world.scroll_enabled, kGameTrue);
    EXPECT_EQ(game_state.world.scroll_vel_y, -256);
    game_state.world.plane_a.y = 0;
    // Empties the sound requests made so far, so the list compared at the end holds only what the
    // finishing call asked for.
    request_rings_reset();
    EXPECT_EQ(ev_vehicle_depart(), 1);
    EXPECT_EQ(game_state.enemies.stuck_kill_count, 50);
    EXPECT_EQ(body().flags & kObjFollowsMap, 0);
    EXPECT_EQ(second().head.state, kObjFree);
    EXPECT_EQ(game_state.world.plane_a.y, fixed(224));
    // The previous y jumps along with y, so the move from 0 to 224 does not look like 224 pixels
    // of scrolling in one frame.
    EXPECT_EQ(game_state.world.plane_a.prev_y, fixed(224));
    EXPECT_EQ(game_state.world.scroll_vel_y, 0);
    EXPECT_EQ(game_state.stage.stage_switch_1, 0);
    EXPECT_EQ(game_state.world.map_a_left_lock, kGameTrue);
    EXPECT_EQ(game_state.flow.stage_time[0], 0);
    EXPECT_EQ(game_state.flow.stage_time[1], 2);
    EXPECT_EQ(game_state.flow.stage_time[2], 0);
    EXPECT_EQ(game_state.flow.stage_time[3], 0);
    EXPECT_EQ(game_state.slots[kHintTaskSlot].state, kTaskFree);
    EXPECT_EQ(sounds(), std::vector<int>{kSoundVehicleMusic});
}

TEST_F(Mira2TransportBoarding, TheRidersOffEventLosesTheVehicleOfDriversOnly) {
    struct P {
        uint8_t state, riding, seat, after;
    };
    // Seat 0 marks the driver. The state the driver gets, 32, is one that boarding_complete() does
    // not count as in play.
    const P players[3] = {{128, kPlayerRiding, 0, 32},   // the driver
                          {128, kPlayerRiding, 1, 128},  // a passenger keeps riding
                          {128, 0, 0, 128}};             // walking
    for (int i = 0; i < 3; ++i) {
        PlayerState& p = game_state.players[i];
        p.head.state = players[i].state;
        p.riding = players[i].riding;
        p.seat = players[i].seat;
    }
    EXPECT_EQ(ev_riders_off(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game_state.players[i].head.state, players[i].after) << i;
    // Out of play, a driver's record is left alone.
    game_state.players[0].head.state = 0;
    // Player 0 still has riding set and seat 0 from above, so only the state of 0 keeps the event
    // from writing 32 again.
    ev_riders_off();
    EXPECT_EQ(game_state.players[0].head.state, 0);
}

}  // namespace
