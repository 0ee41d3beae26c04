// The machinery our stages' lists place, made from our program image's
// tables: the riding lifts of the machinery stage follow our paths to their
// end entry (bit 7) carrying the player 23 pixels above, mirrored in x for
// variants 3-5; a bridge's blocks stand in our row and give way from our
// trigger x; the point-list spawner makes its objects at our points; a
// conveyor carries the player at our speed; the shuttle travels our span;
// the cart drops onto our slope
// and slides to rest on level ground; the raft stage's first raft
// drifts to our course's end and whirls under, its bounded raft follows the
// player to its course's end; the rotating stage's four
// switches, with the stage's own turn stepper, turn it to the angles 0x20,
// 0x80, 0x40 and 0x20 while the scenery controller plays its four sequences
// and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "games/morevant/data/writer/objects/enemy_tables.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/stationary/block_formations.h"
#include "games/morevant/program/machinery/area_marker.h"
#include "games/morevant/program/machinery/carried_pieces.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/collapsing_bridge.h"
#include "games/morevant/program/machinery/platforms.h"
#include "games/morevant/program/machinery/raft.h"
#include "games/morevant/program/machinery/raft_coupling.h"
#include "games/morevant/program/machinery/riding_lift.h"
#include "games/morevant/program/machinery/rotation_switch.h"
#include "games/morevant/program/machinery/sliding_cart.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/video/stage_tables.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/scenery/rotating_playfield.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kStageNumber = 0x028D;

// What a run saw of its object, frame by frame (after each frame's pass).
struct Seen {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<uint16_t> xs, ys, pxs, pys, counts;
    std::vector<uint8_t> rides_done;
    int boarded_on = 0, gone_on = 0;
    void (*each)() = nullptr;
};
Seen& seen_of() {
    static Seen s;
    return s;
}

void look() {
    Seen& s = seen_of();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (s.slot == 0) return;
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame;
        return;
    }
    obj::at(s.slot, obj::kRunFlags) |= 0x40;
    s.xs.push_back(obj::at_w(s.slot, obj::kX));
    s.ys.push_back(obj::at_w(s.slot, obj::kY));
    s.pxs.push_back(cells::w(kPlayerX));
    s.pys.push_back(cells::w(kPlayerY));
    s.counts.push_back(obj::at_w(s.slot, kLiftFrames));
    s.rides_done.push_back(cells::b(kRidesDone));
    if (s.boarded_on == 0 && cells::b(kRotationMode) != 0) s.boarded_on = s.frame;
}

class OurStageMachineryTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        seen_of() = Seen{};
        each_frame() = look;
    }
    // Our program image in place, the slots as a stage starts them.
    static void our_stage(uint32_t stage) {
        load_our_program_image();
        stage_start();
        cells::b(kStageNumber) = static_cast<uint8_t>(stage);
        cells::set_w(kBorderRight, 0x0F00);
    }
    // The entry of our stage's list with this type and parameter.
    static writer::PlacedObject listed(uint32_t stage, uint8_t type, uint8_t parameter) {
        for (const writer::PlacedObject& o : writer::stage_objects(stage))
            if (o.type == type && o.parameter == parameter) return o;
        ADD_FAILURE() << "stage " << stage << " lists no type " << int{type} << " with parameter " << int{parameter};
        return {type, parameter, 0, 0};
    }
    static uint32_t place_listed(uint32_t stage, uint8_t type, uint8_t parameter) {
        const writer::PlacedObject o = listed(stage, type, parameter);
        return place(o.type, o.parameter, o.x, o.y);
    }
};

// ---- The lists ----

// The placement indexes a list by 32-pixel column: the lists in our image
// run in ascending x and hold every object of the stage's list; the
// rotating stage's start makes all of its machinery (its columns 0-33).
TEST_F(OurStageMachineryTest, OurListsRunInAscendingXAndTheTurningStagesStartMakesItsMachinery) {
    load_our_program_image();
    for (uint32_t stage = 0; stage < writer::kScrollStages; ++stage) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        const uint32_t p = cells::rom_w(4, 0x8000 + 2 * stage);
        const uint32_t n = cells::rom_b(4, 0x8000 + p) & 0x7F;
        std::multiset<std::tuple<uint16_t, uint8_t, uint8_t, uint16_t>> in_rom, listed_objects;
        uint16_t last_x = 0;
        for (uint32_t e = 0; e < n; ++e) {
            const uint32_t at = 0x8000 + p + 1 + 6 * e;
            const uint16_t x = cells::rom_w(4, at + 2);
            EXPECT_GE(x, last_x) << "entry " << e;
            last_x = x;
            in_rom.insert({x, cells::rom_b(4, at), cells::rom_b(4, at + 1), cells::rom_w(4, at + 4)});
        }
        for (const writer::PlacedObject& o : writer::stage_objects(stage)) listed_objects.insert({o.x, o.type, o.parameter, o.y});
        EXPECT_EQ(in_rom, listed_objects);
    }
    test_program().arm = [] {
        our_stage(writer::kSwitchStage);
        cells::set_w(0x15DD, 0x0100);
        cells::set_w(0x15E1, 0x0100);
        xr_obj_list_start();
    };
    run_fresh(1);
    EXPECT_EQ(slots_of_type(kTurnSwitchType).size(), 4u);
    EXPECT_EQ(slots_of_type(kTurnSceneryType).size(), 1u);
}

// ---- The riding lifts ----

struct RideCase {
    uint8_t parameter;
    const writer::RideStep* path;
    size_t steps;
    bool mirrored, closes;
};
RideCase& ride_case() {
    static RideCase c;
    return c;
}

TEST_F(OurStageMachineryTest, TheRidingLiftsFollowOurPathsToTheirEndEntry) {
    const RideCase cases[] = {
        {6, writer::kRidePathLow, std::size(writer::kRidePathLow), true, true},
        {12, writer::kRidePathHigh, std::size(writer::kRidePathHigh), false, false},
        {14, writer::kRidePathLong, std::size(writer::kRidePathLong), false, false},
    };
    for (const RideCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "parameter " << int{k.parameter});
        ride_case() = k;
        test_program().arm = [] {
            our_stage(writer::kMachineryStage);
            step_script(0x22, 0x40, 0x2400, {0x71});
            cells::b(kRotationMode) = 0;
            cells::b(kRidesDone) = 0;
            const writer::PlacedObject o = listed(writer::kMachineryStage, kRidingLiftType, ride_case().parameter);
            cells::set_w(kPlayerX, o.x + 4);
            cells::set_w(kPlayerY, o.y - 23 - 20);
            seen_of().slot = place(o.type, o.parameter, o.x, o.y);
            // The player comes down onto it in frame 5.
            seen_of().each = [] {
                if (seen_of().frame == 4) {
                    const writer::PlacedObject p = listed(writer::kMachineryStage, kRidingLiftType, ride_case().parameter);
                    cells::set_w(kPlayerY, p.y - 23 + 3);
                }
            };
        };
        int frames = 0;
        for (size_t i = 0; i + 1 < k.steps; ++i) frames += k.path[i].frames;
        run_fresh(frames + 12);
        const Seen& s = seen_of();
        const writer::PlacedObject o = listed(writer::kMachineryStage, kRidingLiftType, k.parameter);
        ASSERT_EQ(s.boarded_on, 5);
        EXPECT_EQ(cells::b(kRotationMode), k.parameter / 2 - 2);
        // Frame by frame the sum of our velocities (1/256 pixel) so far.
        int32_t x = o.x * 256, y = o.y * 256;
        int f = s.boarded_on;
        for (size_t i = 0; i + 1 < k.steps; ++i) {
            const writer::RideVelocity v = writer::kRideVelocities[k.path[i].velocity];
            for (int n = 0; n < k.path[i].frames; ++n, ++f) {
                const auto at = static_cast<size_t>(f - 1);
                ASSERT_LT(at, s.xs.size());
                EXPECT_EQ(s.xs[at], static_cast<uint16_t>(x / 256)) << "frame " << f;
                EXPECT_EQ(s.ys[at], static_cast<uint16_t>(y / 256)) << "frame " << f;
                EXPECT_EQ(s.pys[at], static_cast<uint16_t>(s.ys[at] - 23)) << "frame " << f << ": 23 above";
                EXPECT_EQ(s.pxs[at], static_cast<uint16_t>(s.xs[at] + 4)) << "frame " << f;
                x += k.mirrored ? -v.vx : v.vx;
                y += v.vy;
            }
        }
        // The path's end: the last step's move made, the end entry's count loaded.
        const auto end = static_cast<size_t>(f - 1);
        ASSERT_LT(end, s.xs.size());
        EXPECT_EQ(s.xs[end], static_cast<uint16_t>(x / 256));
        EXPECT_EQ(s.ys[end], static_cast<uint16_t>(y / 256));
        EXPECT_EQ(s.counts[end], k.path[k.steps - 1].frames);
        EXPECT_EQ(s.rides_done[end], k.closes ? 1 : 0) << "closing lifts count the ride; the others shake";
        EXPECT_EQ(s.rides_done[end - 1], 0);
        TearDown();
        SetUp();
    }
}

// ---- A bridge, the point list, a conveyor ----

struct BridgeSeen {
    std::map<uint8_t, uint32_t> slot_of;  // block index -> slot
    std::map<uint8_t, uint16_t> x_of, y_of;
    std::map<uint8_t, int> gives_way_on;
    std::set<uint8_t> carried;
};
BridgeSeen& bridge() {
    static BridgeSeen b;
    return b;
}
// The player reaches the trigger x at frame kAtTrigger, after the stage's
// formation generator (made with the scroll past its window) has waited its
// level's probe wait (at most 90 frames) and ended.
constexpr int kAtTrigger = 120;
constexpr uint32_t kScrollX = 0x15DD, kLevel = 0x027C;
constexpr uint16_t kPastTheFormations = 0x0560;

uint8_t& bridge_variant() {
    static uint8_t v = 0;
    return v;
}
int& signal_on() {
    static int f = 0;
    return f;
}

// Nothing but the stage's own objects sets the bridges' signal: the
// formation generator of the stage's list ends past scroll 0x0540 (after
// its probe wait) and sets it, and only then do the blocks stand.
TEST_F(OurStageMachineryTest, TheBridgesBlocksStandInOurRowAndGiveWayFromOurTriggerX) {
    const struct {
        uint8_t variant;
        uint32_t blocks;
    } cases[] = {{0, writer::kBridgeRowBlocks}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int{c.variant});
        bridge() = BridgeSeen{};
        bridge_variant() = c.variant;
        signal_on() = 0;
        test_program().arm = [] {
            our_stage(writer::kMachineryStage);
            step_script(0x21, 0xB8, 0x2400, {8});
            step_script(0x21, 0xBC, 0x2410, {8});
            cells::b(kBridgeGo) = 0;
            cells::set_w(kScrollX, kPastTheFormations);
            cells::set_w(kPlayerX, 0x0100);
            cells::set_w(kPlayerY, 0x0000);
            place_listed(writer::kMachineryStage, 36, 6);
            place_listed(writer::kMachineryStage, kBridgeType, bridge_variant());
            seen_of().each = [] {
                const int f = seen_of().frame;
                const uint16_t trigger = writer::kBridgeTriggerX[bridge_variant()];
                if (signal_on() == 0 && cells::b(kBridgeGo) != 0) signal_on() = f;
                if (f == kAtTrigger - 5) cells::set_w(kPlayerX, trigger - 1);
                if (f == kAtTrigger) cells::set_w(kPlayerX, trigger);
                BridgeSeen& b = bridge();
                for (uint32_t slot : slots_of_type(kBridgeBlockType)) {
                    const uint8_t k = obj::at(slot, kBlockIndex);
                    obj::at(slot, obj::kRunFlags) |= 0x40;
                    if (b.slot_of.count(k) == 0) {
                        b.slot_of[k] = slot;
                        b.x_of[k] = obj::at_w(slot, obj::kX);
                        b.y_of[k] = obj::at_w(slot, obj::kY);
                    }
                }
                // A block gives way when it stops carrying after it has
                // carried (a block made in a slot the pass has gone by
                // starts its routine in the next frame).
                for (const auto& [k, slot] : b.slot_of) {
                    const bool carries = (obj::at(slot, obj::kRunFlags) & 0x80) != 0;
                    if (carries) b.carried.insert(k);
                    if (b.gives_way_on.count(k) == 0 && b.carried.count(k) != 0 && !carries) b.gives_way_on[k] = f;
                }
            };
        };
        run_fresh(kAtTrigger + 60);
        const BridgeSeen& b = bridge();
        const writer::PlacedObject o = listed(writer::kMachineryStage, kBridgeType, c.variant);
        // The generator's probe wait by level, then its window test ends it.
        const int wait = writer::kFormationProbeWait[cells::b(kLevel)];
        EXPECT_EQ(signal_on(), wait + 1);
        EXPECT_EQ(slots_of_type(kFormationType).size(), 0u) << "no formation past the window";
        ASSERT_EQ(b.slot_of.size(), c.blocks);
        for (uint8_t k = 0; k < c.blocks; ++k) {
            SCOPED_TRACE(int{k});
            EXPECT_EQ(b.x_of.at(k), o.x + writer::kBridgeBlockStep * k);
            EXPECT_EQ(b.y_of.at(k), o.y);
            ASSERT_EQ(b.gives_way_on.count(k), 1u);
            // Seen at the trigger x in the next frame; block k 17 + 4k frames on.
            EXPECT_EQ(b.gives_way_on.at(k), kAtTrigger + 1 + 17 + 4 * k);
        }
        TearDown();
        SetUp();
    }
}

std::vector<std::pair<uint16_t, uint16_t>>& made_at() {
    static std::vector<std::pair<uint16_t, uint16_t>> v;
    return v;
}
std::vector<uint8_t>& made_with() {
    static std::vector<uint8_t> v;
    return v;
}

TEST_F(OurStageMachineryTest, ThePointListSpawnerMakesItsObjectsAtOurPoints) {
    made_at().clear();
    made_with().clear();
    test_program().types[kPointSpawnType].start = [] {
        made_at().emplace_back(obj::w(obj::kX), obj::w(obj::kY));
        made_with().push_back(obj::f(obj::kParameter));
        xr_obj_delete_and_exit();
    };
    test_program().arm = [] {
        our_stage(writer::kMachineryStage);
        seen_of().slot = place_listed(writer::kMachineryStage, 36, 15);
    };
    run_fresh(40);
    ASSERT_EQ(made_at().size(), writer::kPointCount - 1);
    for (uint32_t i = 0; i + 1 < writer::kPointCount; ++i) {
        SCOPED_TRACE(i);
        const writer::Point p = writer::point(i);
        // The spawn point 4 of our offsets' table puts the child where it lies.
        EXPECT_EQ(made_at()[i].first, static_cast<uint16_t>(p.x + cells::rom_w(0, 0xEA5F + 4)));
        EXPECT_EQ(made_at()[i].second, static_cast<uint16_t>(p.y + cells::rom_w(0, 0xEB3F + 4)));
        EXPECT_EQ(made_with()[i], p.parameter);
    }
    EXPECT_NE(seen_of().gone_on, 0) << "ended at the thirteenth point";
}

TEST_F(OurStageMachineryTest, AConveyorCarriesAStandingPlayerAtOurSpeedAndStays) {
    test_program().arm = [] {
        our_stage(writer::kMachineryStage);
        step_script(0x22, 0x40, 0x2400, {8});
        cells::set_w(0x14D8, 0);
        const writer::PlacedObject o = listed(writer::kMachineryStage, kPlatformType, 0);
        cells::set_w(kPlayerX, o.x);
        cells::set_w(kPlayerY, o.y - writer::kPlatformSize[0][1]);
        seen_of().slot = place(o.type, o.parameter, o.x, o.y);
        seen_of().each = [] { cells::set_w(kPlayerTouchY, cells::w(kPlayerY)); };
    };
    run_fresh(40);
    const Seen& s = seen_of();
    const writer::PlacedObject o = listed(writer::kMachineryStage, kPlatformType, 0);
    ASSERT_EQ(s.pxs.size(), 40u);
    EXPECT_EQ(s.pxs[30] - s.pxs[10], 20 * writer::kConveyorSpeed[0] / 256);
    EXPECT_EQ(s.xs.back(), o.x) << "the conveyor stays";
    EXPECT_EQ(s.gone_on, 0);
}

// The cart on our machinery stage's stretch (block 9, a slope there): its
// first drop as the map comes in under it (the tile map filled at frame 5,
// as the streaming would), then the slide, never more than 2 pixels a frame,
// until it stands on level ground.
void fill_tile_map(uint32_t stage, uint16_t from_x, uint16_t to_x) {
    for (uint32_t y = 0; y < 0x200; y += 8)
        for (uint32_t x = from_x; x < to_x; x += 8) {
            const uint32_t half = ((y & 0xF0u) << 2 | (x & 0xF0u) >> 3) | ((x >> 8) & 3u) << 10 | ((y >> 8) & 1u) << 12;
            const uint32_t entry = 2 * half + ((x & 8) != 0 ? 2 : 0) + ((y & 8) != 0 ? 0x40 : 0);
            cells::set_w(kBackgroundMap + entry, writer::stage_tile(stage, 0, x / 8, y / 8));
        }
}

TEST_F(OurStageMachineryTest, TheCartDropsOntoOurSlopeAndSlidesToRestOnLevelGround) {
    test_program().arm = [] {
        our_stage(writer::kMachineryStage);
        xr_load_stage_params();
        step_script(0x21, 0xC0, 0x2400, {8});
        step_script(0x21, 0xC2, 0x2410, {8});
        step_script(0x21, 0xC4, 0x2420, {8});
        cells::set_w(kPlayerX, 0x0100);
        cells::set_w(kPlayerY, 0x0000);
        const writer::PlacedObject o = listed(writer::kMachineryStage, kCartType, 0);
        seen_of().slot = place(o.type, o.parameter, o.x, 0x00B8);
        seen_of().each = [] {
            if (seen_of().frame == 5) fill_tile_map(writer::kMachineryStage, 0x0600, 0x0A00);
        };
    };
    run_fresh(400);
    const Seen& s = seen_of();
    ASSERT_EQ(s.xs.size(), 400u);
    const writer::PlacedObject o = listed(writer::kMachineryStage, kCartType, 0);
    EXPECT_EQ(s.xs[3], o.x) << "waiting for the map";
    EXPECT_EQ(s.ys[3], 0x00B8);
    EXPECT_GE(s.ys[10], 0x00C0) << "dropped onto the ground";
    EXPECT_LE(s.ys[10], 0x00C1);
    int most = 0;
    for (size_t f = 1; f < s.xs.size(); ++f) most = std::max(most, std::abs(int{s.xs[f]} - int{s.xs[f - 1]}));
    EXPECT_GT(most, 0) << "it slid";
    EXPECT_LE(most, 2);
    EXPECT_EQ(s.xs[399], s.xs[350]) << "at rest";
    const uint16_t rest = s.xs[399];
    const bool on_the_stretch = rest >= 0x0700 + 8 * writer::kSlopeFirstTile && rest < 0x0700 + 8 * writer::kSlopeEndTile;
    EXPECT_FALSE(on_the_stretch) << "it rests off the slope, at x " << rest;
}

// The shuttle, the player away: its first leg from its place half the span
// down in 128 frames, then 40 frames of rest and the whole span up in 256, at
// our speed.
TEST_F(OurStageMachineryTest, TheShuttleTravelsOurSpanWithItsLegsAndRests) {
    test_program().arm = [] {
        our_stage(writer::kMachineryStage);
        step_script(0x22, 0x40, 0x2400, {8});
        cells::set_w(0x14D8, 0);
        cells::set_w(kPlayerX, 0x0100);
        cells::set_w(kPlayerY, 0x0000);
        seen_of().slot = place_listed(writer::kMachineryStage, kPlatformType, 4);
    };
    run_fresh(1 + 128 + 40 + 256 + 10);
    const Seen& s = seen_of();
    const writer::PlacedObject o = listed(writer::kMachineryStage, kPlatformType, 4);
    const auto y = [&s](int frame) { return static_cast<int>(s.ys[static_cast<size_t>(frame - 1)]); };
    const int half = 128 * writer::kShuttleSpeed / 256;
    ASSERT_EQ(s.ys.size(), static_cast<size_t>(1 + 128 + 40 + 256 + 10));
    EXPECT_EQ(y(1), o.y);
    EXPECT_EQ(y(1 + 128), o.y + half);
    EXPECT_EQ(y(1 + 128 + 40), o.y + half) << "at rest";
    EXPECT_EQ(y(1 + 128 + 40 + 256), o.y - half);
}

// ---- The raft stage ----

struct RaftWatch {
    int drift_on = 0, whirl_on = 0, last_turn_on = 0, turns = 0;
    uint8_t direction = 0;
    uint16_t x_at_whirl = 0;
};
RaftWatch& raft() {
    static RaftWatch r;
    return r;
}

TEST_F(OurStageMachineryTest, TheFirstRaftDriftsToOurCoursesEndAndWhirlsUnder) {
    raft() = RaftWatch{};
    test_program().types[kLineEffectType].start = [] { xr_obj_delete_and_exit(); };
    test_program().arm = [] {
        our_stage(writer::kRaftStage);
        step_script(0x21, 0xBA, 0x2400, {8});
        const writer::PlacedObject o = listed(writer::kRaftStage, kRaftType, 0);
        // The stage's water 32 lines below the raft; the camera's drift a
        // pixel a frame.
        cells::set_w(kSurfaceLine, o.y + 0x20);
        cells::b(kCameraFraction) = 0xC0;
        cells::set_w(kPlayerX, o.x);
        cells::set_w(kPlayerY, o.y - 24);
        seen_of().slot = place(o.type, o.parameter, o.x, o.y);
        seen_of().each = [] {
            cells::set_w(kPlayerTouchY, cells::w(kPlayerY));
            const uint32_t slot = seen_of().slot;
            if (obj::at(slot, obj::kState) == 0) return;
            RaftWatch& r = raft();
            const int f = seen_of().frame;
            if (r.drift_on == 0 && cells::b(kCameraMode) == 2) r.drift_on = f;
            if (r.whirl_on == 0 && obj::at(slot, kRaftRadius) == 20) {
                r.whirl_on = f;
                r.x_at_whirl = obj::at_w(slot, obj::kX);
                r.direction = obj::at(slot, kRaftWhirlDirection);
            }
            if (r.whirl_on != 0 && obj::at(slot, kRaftWhirlDirection) != r.direction) {
                r.direction = obj::at(slot, kRaftWhirlDirection);
                ++r.turns;
                r.last_turn_on = f;
            }
        };
    };
    const writer::PlacedObject o = listed(writer::kRaftStage, kRaftType, 0);
    const int course = writer::kRaftEndX[0] - o.x;
    run_fresh(course + 1300);
    const RaftWatch& r = raft();
    ASSERT_GT(r.drift_on, 0);
    EXPECT_EQ(cells::b(kFirstRaftDropped), 1) << "the drop recorded";
    ASSERT_GT(r.whirl_on, r.drift_on);
    // Drifting with the camera from its place to our course's end, then the whirl.
    EXPECT_GE(r.whirl_on - r.drift_on, course * 9 / 10);
    EXPECT_EQ(r.x_at_whirl, writer::kRaftEndX[0]);
    EXPECT_EQ(r.turns, 305);
    EXPECT_EQ(seen_of().gone_on - r.last_turn_on, 30);
}

// The bounded raft at the stage's end: the player walking right on it a
// pixel a frame pulls it along to our course's end, where it stands at end
// + 1.
TEST_F(OurStageMachineryTest, TheBoundedRaftFollowsThePlayerToOurCoursesEnd) {
    test_program().arm = [] {
        our_stage(writer::kRaftStage);
        step_script(0x21, 0xBA, 0x2400, {8});
        const writer::PlacedObject o = listed(writer::kRaftStage, kRaftType, 2);
        cells::set_w(kSurfaceLine, o.y + 1);
        cells::set_w(kPlayerX, o.x);
        cells::set_w(kPlayerY, o.y - 24);
        seen_of().slot = place(o.type, o.parameter, o.x, o.y);
        seen_of().each = [] {
            cells::set_w(kPlayerTouchY, cells::w(kPlayerY));
            const writer::PlacedObject p = listed(writer::kRaftStage, kRaftType, 2);
            if (seen_of().frame >= 5) cells::set_w(kPlayerX, static_cast<uint16_t>(p.x + seen_of().frame - 4));
        };
    };
    const writer::PlacedObject o = listed(writer::kRaftStage, kRaftType, 2);
    const int course = writer::kRaftEndX[2] - o.x;
    run_fresh(course + 60);
    const Seen& s = seen_of();
    ASSERT_EQ(s.xs.size(), static_cast<size_t>(course + 60));
    const uint16_t half_way = s.xs[static_cast<size_t>(course / 2)];
    EXPECT_GT(half_way, o.x);
    EXPECT_LT(half_way, writer::kRaftEndX[2]);
    EXPECT_EQ(s.xs.back(), writer::kRaftEndX[2] + 1);
}

// ---- The rotating stage ----

struct TurnWatch {
    std::vector<uint8_t> angles_at_end;  // the angle at each turn's end
    std::vector<uint8_t> angles_at_sequences;  // the angle as each scenery sequence starts
    bool was_turning = false, scenery_was_running = false;
    int scenery_slot = 0, scenery_gone_on = 0;
};
TurnWatch& turns() {
    static TurnWatch t;
    return t;
}

uint32_t switch_slot(uint8_t order) {
    for (uint32_t slot : slots_of_type(kTurnSwitchType))
        if (obj::at(slot, obj::kParameter) == order) return slot;
    return 0;
}

// Each frame: the stage's own turn stepper; the switches kept in view; a
// free player put on the switch whose order the counter names.
void rotating_stage_frame() {
    xr_rotation_turn_step();
    TurnWatch& t = turns();
    for (uint32_t slot : slots_of_type(kTurnSwitchType)) obj::at(slot, obj::kRunFlags) |= 0x40;
    const bool turning = cells::b(kTurnsLeft) != 0;
    const bool running = cells::b(kSceneryRunning) != 0;
    if (running && !t.scenery_was_running) t.angles_at_sequences.push_back(cells::b(kStageAngle));
    t.scenery_was_running = running;
    if (t.was_turning && !turning) t.angles_at_end.push_back(cells::b(kStageAngle));
    t.was_turning = turning;
    if (t.scenery_gone_on == 0 && obj::at(static_cast<uint32_t>(t.scenery_slot), obj::kState) == 0)
        t.scenery_gone_on = seen_of().frame;
    const uint8_t counter = cells::b(kSwitchCounter);
    if (turning || cells::b(kSwitchHolds) != 0 || counter >= 4) return;
    const uint32_t slot = switch_slot(counter);
    if (slot == 0) return;
    cells::set_w(kPlayerX, obj::at_w(slot, obj::kX) + 5);
    cells::set_w(kPlayerSavedX, obj::at_w(slot, obj::kX) + 5);
    cells::set_w(kPlayerY, obj::at_w(slot, obj::kY) - 20);
    cells::b(kPlayerSupports) = 1;
    cells::b(kPlayerAirborne) = 0;
}

TEST_F(OurStageMachineryTest, TheRotatingStagesSwitchesTurnItAndTheSceneryPlaysItsFourSequences) {
    turns() = TurnWatch{};
    test_program().arm = [] {
        our_stage(writer::kSwitchStage);
        step_script(0x21, 0xC4, 0x2400, {8});
        step_script(0x21, 0xC6, 0x2410, {8});
        step_script(0x21, 0xC8, 0x2420, {8});
        cells::b(kSwitchCounter) = 0;
        cells::b(0x044A) = 3;
        cells::b(0x14BA) = 0;
        for (const writer::PlacedObject& o : writer::machinery_stage_objects(writer::kSwitchStage)) {
            const uint32_t slot = place(o.type, o.parameter, o.x, o.y);
            if (o.type == kTurnSceneryType) turns().scenery_slot = static_cast<int>(slot);
        }
        seen_of().each = rotating_stage_frame;
    };
    run_fresh(1400);
    const TurnWatch& t = turns();
    EXPECT_EQ(cells::b(kSwitchCounter), 4) << "every switch used, in order";
    EXPECT_EQ(t.angles_at_end, (std::vector<uint8_t>{0x20, 0x80, 0x40, 0x20}));
    EXPECT_EQ(t.angles_at_sequences, (std::vector<uint8_t>{0x00, 0x20, 0x80, 0x40}));
    EXPECT_NE(t.scenery_gone_on, 0) << "the scenery's four sequences played";
    EXPECT_EQ(cells::b(kSceneryRunning), 0);
    EXPECT_EQ(cells::l(0x043E) & 0xFFFFFF, code_address_of(xr_player_state_ground)) << "the player let go";
}

}  // namespace
}  // namespace morevant::test
