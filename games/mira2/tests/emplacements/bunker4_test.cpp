// The four-stage bunker: six consecutive free slots among 0-39 or nothing
// (the record left to spawn again), the main object, parts and marker at
// their offsets; the intact stamp while it scrolls in; shots counted only
// once it is within 288 pixels and not in the frame after stages 1 and 2
// fall; each stage's move, stamps, parts and hit flash; a bunker scrolled
// off before it falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/bunker4/bunker4.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// The enemies' fixture, with plane B's window and the renderer's words put
// back too (the bunker stamps both planes).
class Mira2Bunker4 : public EmplacementsTest {
protected:
    // The base fixture is set up first. Plane B's window is copied before it is zeroed, so that
    // the test starts from empty cells and the old contents can still be put back.
    void SetUp() override {
        EmplacementsTest::SetUp();
        std::memcpy(saved_plane_b_, plane_b_window, sizeof saved_plane_b_);
        std::memset(plane_b_window, 0, sizeof saved_plane_b_);
        saved_frame_ = frame_state;
    }
    // Undoes the set-up in reverse, the base fixture last, so that later tests in the same process
    // find plane B and the frame state as they were.
    void TearDown() override {
        std::memcpy(plane_b_window, saved_plane_b_, sizeof saved_plane_b_);
        frame_state = saved_frame_;
        EmplacementsTest::TearDown();
    }

private:
    uint8_t saved_plane_b_[kPlaneWindowBytes];
    FrameState saved_frame_;
};

constexpr uint8_t kTag = 33;
// This is where the stamps go, quite apart from the screen position given to spawn(). A test can
// move head.x to try a distance while the stamps stay around (1500, 400).
constexpr int kMapX = 1500, kMapY = 400;  // the record's map position

void spawn(int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    // Both map coordinates are stored low byte first: 1500 is 0x05DC, so 0xDC then 0x05, and 400
    // is 0x0190, so 0x90 then 0x01. The tag follows as byte 4.
    const uint8_t record[10] = {static_cast<uint8_t>(kMapX), static_cast<uint8_t>(kMapX >> 8),
                                static_cast<uint8_t>(kMapY), static_cast<uint8_t>(kMapY >> 8), kTag};
    spawner_lookup(bunker_ride_id(kB4Spawn))(record);
}

// A plane cell (both halfwords) at a map position: plane A's cells are 16
// pixels and its ring starts 64 pixels left of the map, plane B's 32 and 32.
struct Cell {
    uint16_t first, second;
    bool operator==(const Cell&) const = default;
};
Cell* cell_a(int map_x, int map_y) {
    // The position is cut to 16 bits and divided down to a cell. The intact stamp's anchor at
    // (1524, 360) gives column (1524 + 64) / 16 = 99 and row 360 / 16 = 22.
    const int rx = static_cast<uint16_t>(map_x + 64), ry = static_cast<uint16_t>(map_y);
    return reinterpret_cast<Cell*>(plane_a_window + plane_a_cell_offset(rx / 16, ry / 16));
}
Cell* cell_b(int map_x, int map_y) {
    // Larger cells and a smaller shift than plane A. The back stamp of stage 3 is anchored at
    // (1636, 392), which gives column (1636 + 32) / 32 = 52 and row 392 / 32 = 12.
    const int rx = static_cast<uint16_t>(map_x + 32), ry = static_cast<uint16_t>(map_y);
    return reinterpret_cast<Cell*>(plane_b_window + plane_b_cell_offset(rx / 32, ry / 32));
}

// kAttr and kWhole both go to plane A, the first merging into a cell and the second replacing both
// halfwords. kPlaneB replaces both halfwords in plane B.
enum class Write { kAttr, kWhole, kPlaneB };

// A stamp as it should stand: `rows` by `columns` cells from the anchor, the
// further columns to the left, each column downward; an attribute stamp
// changes only the top six bits of the second halfword of what was there.
struct StampCheck {
    const char* name;
    int dx, dy, rows, columns;
    Write write;
};
// The top six bits of the second halfword are clear and the low ten are not. An attribute stamp
// must keep 0x1234 and 0x155, so a cell that was replaced whole, or not written at all, can be
// told apart.
constexpr Cell kBefore = {0x1234, 0x0155};

// Fills exactly the cells a stamp should cover, so that earlier contents cannot pass for a fresh
// write. The home position must be the one the stamp is written from, which for a stage is the
// position after its move.
void prime(const StampCheck& s, int home_x, int home_y) {
    const int cell = s.write == Write::kPlaneB ? 32 : 16;
    for (int i = 0; i < s.columns; ++i)
        for (int j = 0; j < s.rows; ++j) {
            const int x = home_x + s.dx - i * cell, y = home_y + s.dy + j * cell;
            *(s.write == Write::kPlaneB ? cell_b(x, y) : cell_a(x, y)) = kBefore;
        }
}

// The cells a run of stamps leaves, in the order they are written (a later
// stamp covers an earlier one where they meet), against the window.
void expect_stamps(const std::vector<std::pair<StampCheck, const MapStampBlock*>>& stamps, int home_x, int home_y) {
    // Keyed by the cell's address, so a cell covered by two stamps has one entry, holding the
    // result of the later one.
    std::map<Cell*, Cell> want;
    for (const auto& [s, block] : stamps) {
        SCOPED_TRACE(s.name);
        // The sizes are asserted before the loops, which index the block's entries by the expected
        // rows and columns. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(block->rows, s.rows);
        ASSERT_EQ(block->columns, s.columns);
        const int cell = s.write == Write::kPlaneB ? 32 : 16;
        for (int i = 0; i < s.columns; ++i)
            for (int j = 0; j < s.rows; ++j) {
                const int x = home_x + s.dx - i * cell, y = home_y + s.dy + j * cell;
                Cell* at = s.write == Write::kPlaneB ? cell_b(x, y) : cell_a(x, y);
                // An attribute stamp on a cell already covered in this run merges with what the
                // earlier stamp left there, not with the primed value.
                const Cell old = want.count(at) ? want[at] : kBefore;
                // The entries run down each column, two halfwords to a cell. With 4 rows, the
                // third cell of the second column is at 2 * (1 * 4 + 2) = 12, so entries 12 and
                // 13.
                const size_t e = 2 * static_cast<size_t>(i * s.rows + j);
                Cell w = {block->entries[e], block->entries[e + 1]};
                // An entry whose second halfword is 0x6C07, for instance, leaves 0x6C00 | 0x0155 =
                // 0x6D55 in a primed cell, and the first halfword is not touched.
                if (s.write == Write::kAttr)
                    w = {old.first, static_cast<uint16_t>((old.second & 0x03FF) | (w.second & 0xFC00))};
                want[at] = w;
            }
    }
    for (const auto& [at, w] : want) EXPECT_EQ(*at, w) << "window byte " << reinterpret_cast<uint8_t*>(at) - plane_a_window;
}
void expect_stamp(const StampCheck& s, const MapStampBlock& block, int home_x, int home_y) {
    expect_stamps({{s, &block}}, home_x, home_y);
}

// Five columns leftward from 24 put the stamp's cells at 24 down to -40 from the home x, and four
// rows at -40 down to 8 from the home y.
constexpr StampCheck kIntact = {"intact", 24, -40, 4, 5, Write::kAttr};

// Holds for tests that spawn into an empty pool, where the group starts at slot 0. The spawner
// test fills the pool and goes by its own first slot.
GameObject& main_object() { return pool_a()[0]; }

// One frame in which the main object (slot 0) is tested against the shots:
// the object pass tests slot s on frames where frame + (40 - s) is a
// multiple of 4.
void tested_frame() {
    // For slot 0 the sum is 0 + 40, a multiple of 4. Left to run on, the counter would let three
    // frames in four pass without a test, and a shot could seem to do nothing.
    game_state.frame_counter = 0;
    run_frame();
}

// A live shot of player 1 on the main object.
void shot_on_main(uint8_t damage) {
    // The shot takes the main object's position as it is now, so a test that moves the object must
    // do so before calling this. Shot slot 0 is rewritten each time, whatever became of the last
    // shot.
    game_state.players[0].head.state = kPlayerNormal;
    PlayerShot& s = player_shots(0)[0];
    s = PlayerShot{};
    s.state = kShotLive;
    s.x = main_object().head.x;
    s.y = main_object().head.y;
    s.box_w = s.box_h = 4;
    s.damage = damage;
}

TEST_F(Mira2Bunker4, TheSpawnerNeedsSixConsecutiveFreeSlotsAmongTheFortyAndMakesItsGroup) {
    struct Case {
        int first, free;
        int extra;  // one more free slot apart from the run; -1 none
        bool made;
    };
    // The rows with an extra slot have six free slots but only five in a row, which must fail. 35
    // + 5 ends at slot 39 and is one short; 34 + 6 is the last run that fits.
    const Case cases[] = {{0, 5, -1, false}, {10, 5, 30, false}, {35, 5, 20, false},
                          {0, 6, -1, true},  {12, 6, 2, true},   {34, 6, -1, true}};
    const int offsets[5][2] = {{0, 0}, {64, -24}, {-16, -32}, {64, 8}, {-16, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free slots " << c.first << "+" << c.free);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        pool_a_full_but(c.first, c.free);
        if (c.extra >= 0) pool_a()[c.extra].head.state = kObjFree;
        spawn(300, 160);
        if (!c.made) {
            for (int i = c.first; i < c.first + c.free; ++i) EXPECT_EQ(pool_a()[i].head.state, kObjFree) << i;
            // The free slot outside the run must not have been taken by a marker for a bunker that
            // was never made.
            EXPECT_EQ(pool_a()[c.extra < 0 ? c.first : c.extra].head.state, kObjFree);
            EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";
            continue;
        }
        for (int n = 0; n < 5; ++n) {
            const GameObject& o = pool_a()[c.first + n];
            EXPECT_EQ(o.head.param, 570 + n) << n;
            EXPECT_EQ(pixels(o.head.x), 300 + offsets[n][0]) << n;
            EXPECT_EQ(pixels(o.head.y), 160 + offsets[n][1]) << n;
            // Only the main object carries the record's tag; its parts and the marker have 0.
            EXPECT_EQ(o.spawn_tag, n == 0 ? kTag : 0) << n;
        }
        // The marker takes the lowest free slot: the extra one where it lies before the run.
        GameObject& marker = pool_a()[c.extra >= 0 && c.extra < c.first ? c.extra : c.first + 5];
        // With slots 12 to 17 and slot 2 free, the marker lands in slot 2 and not in 17. That is
        // why it has to be found through bunker4_marker() and not by counting slots from the main
        // object.
        EXPECT_EQ(marker.head.param, 575);
        EXPECT_EQ(pixels(marker.head.x), 300 - 16 + 32);
        EXPECT_EQ(pixels(marker.head.y), 160);
        EXPECT_EQ(marker.spawn_tag, 0);
        EXPECT_EQ(bunker4_marker(pool_a()[c.first]), &marker);
        EXPECT_NE(game_state.objects.spawn_table[kTag][1], 0);
    }
}

TEST_F(Mira2Bunker4, TheMainObjectAndItsPartsTakeTheirKinds) {
    spawn(300, 160);
    const GameObject& m = main_object();
    EXPECT_EQ(m.layer, 255);
    EXPECT_EQ(m.hp, 20);
    EXPECT_EQ(m.touch_w, 48);
    EXPECT_EQ(m.touch_h, 40);
    EXPECT_EQ(m.shot_w, 48);
    EXPECT_EQ(m.shot_h, 40);
    EXPECT_EQ(m.score_kind, 1);
    EXPECT_EQ(m.flags, 0x1F);
    EXPECT_EQ(obj_home_x(m), kMapX);
    EXPECT_EQ(obj_home_y(m), kMapY);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const GameObject& p = pool_a()[n];
        EXPECT_EQ(p.layer, 4);
        EXPECT_EQ(p.flags, 0x1F);
        EXPECT_EQ(p.touch_w, 0);
        EXPECT_EQ(p.shot_w, 0);
        EXPECT_EQ(p.block_w, 0);
        EXPECT_EQ(p.block_h, 0);
        // Parts 1 and 3 are the turrets with a routine of their own; parts 2 and 4 only step their
        // animation.
        EXPECT_EQ(p.handler_active, n % 2 == 1 ? bunker_ride_id(kB4TurretRun) : kHandlerAnimStep);
    }
    run_frame();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(pool_a()[n].frame_attr & 0x1F, 0x19) << "the normal palette, part " << n;
    // The marker: its picture for 30 frames, nothing for 30, and again.
    const GameObject& marker = pool_a()[5];
    const int16_t shown = marker.sprite;
    EXPECT_NE(shown, 0);
    // The first frame has already run, so frame f is number f - 1 counted from 0. Frame 30 gives
    // 29 / 30 = 0 and shows, 31 gives 1 and is blank, 61 gives 2 and shows again.
    for (int f = 2; f <= 121; ++f) {
        run_frame();
        EXPECT_EQ(marker.sprite, (f - 1) / 30 % 2 == 0 ? shown : 0) << f;
    }
}

TEST_F(Mira2Bunker4, TheIntactStampIsWrittenWhileItScrollsInFrom432To336AndOnceMore) {
    spawn(500, 160);
    struct Step {
        int x;
        bool stamped;
        BunkerRideHandler run_after;
    };
    const Step steps[] = {
        {-100, false, kB4Run},  // a negative x counts as far right
        {500, false, kB4Run},         {432, false, kB4Run},         {431, true, kB4Run},
        {400, true, kB4Run},          {336, true, kB4Run},          {335, true, kB4ArmedCheck},
        {330, false, kB4ArmedCheck},  {290, false, kB4ArmedCheck},  {287, false, kB4ExitCheck},
    };
    // All steps act on one bunker whose handler moves forward only, so the falling order of x is
    // needed. At 335 the stamp is written one last time while the handler changes, and at 330
    // nothing is written any more.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        main_object().head.x = fixed(s.x);
        // Primed again at every step, so the anchor cell tells whether this very frame wrote the
        // stamp and not whether some earlier one did.
        prime(kIntact, kMapX, kMapY);
        run_frame();
        const Cell anchor = *cell_a(kMapX + 24, kMapY - 40);
        EXPECT_EQ(anchor != kBefore, s.stamped);
        if (s.stamped) expect_stamp(kIntact, bunker4_stamps[kB4StampIntact], kMapX, kMapY);
        EXPECT_EQ(main_object().handler_active, bunker_ride_id(s.run_after));
        // The flags change in the same frame that finds the bunker below 288, together with the
        // handler.
        EXPECT_EQ(main_object().flags, s.run_after == kB4ExitCheck ? 0x07 : 0x1F);
    }
}

TEST_F(Mira2Bunker4, ShotsCountBelow288AndNotInTheFrameAfterTheFirstTwoStagesFall) {
    spawn(300, 160);
    struct Step {
        const char* what;
        int set_x;  // 0: leave it
        uint8_t damage;
        uint16_t hp;
        uint8_t state;
        BunkerRideHandler hit_handler;
    };
    // Each stage takes 20 points; a shot of 50 still ends only its stage.
    const Step steps[] = {
        {"at 300 the shot passes", 0, 50, 20, kObjActive, kB4Stage1Hit},
        {"below 288 it counts", 200, 50, 0, kObjDestroyed, kB4Stage1Hit},
        {"stage 2 begins, shut", 0, 50, 20, kObjActive, kB4Stage2Hit},
        {"armed again", 0, 50, 0, kObjDestroyed, kB4Stage2Hit},
        {"stage 3 begins, shut", 0, 50, 20, kObjActive, kB4Stage3Hit},
        {"armed again", 0, 50, 0, kObjDestroyed, kB4Stage3Hit},
        {"stage 4 begins open", 0, 50, 0, kObjDestroyed, kB4Stage4Hit},
    };
    // A fall takes two frames: the shot brings hp to 0, and the next frame starts the new stage
    // with a full 20. The 30 points left over from a shot of 50 are not carried on.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The move comes before the shot is made, since the shot copies the object's position.
        if (s.set_x) main_object().head.x = fixed(s.set_x);
        shot_on_main(s.damage);
        tested_frame();
        EXPECT_EQ(main_object().hp, s.hp);
        EXPECT_EQ(main_object().head.state, s.state);
        // The hit handler changes when the next stage begins, not when the shot lands, so a
        // destroyed row still names the stage that fell.
        EXPECT_EQ(main_object().handler_other, bunker_ride_id(s.hit_handler));
    }
    request_rings_reset();
    tested_frame();
    EXPECT_EQ(main_object().head.state, kObjFree) << "the fourth stage ends it";
}

TEST_F(Mira2Bunker4, EachStageMovesTheWeakPointWritesItsStampsAndHidesItsParts) {
    spawn(200, 160);
    run_frame();  // armed: below 288
    ASSERT_EQ(main_object().flags, 0x07);
    GameObject* marker = bunker4_marker(main_object());
    ASSERT_NE(marker, nullptr);
    struct Part {
        // These add up over the stages. Part 1 starts at (64, -24), moves by (64, 32) in stage 1
        // to (128, 8) and then stays. Part 3 goes from (64, 8) to (80, 40) in stage 2 and to (112,
        // 72) in stage 3.
        int dx, dy;  // from the spawn point
        uint8_t layer;
        bool freed;
    };
    struct Stage {
        const char* name;
        int main_dx, main_dy;  // from the spawn point, after the stage
        std::vector<std::pair<StampCheck, Bunker4Stamp>> stamps;
        Part parts[4];  // the turrets (1, 3) show again at once: their slots run after the main object's
        bool marker_left;
        BunkerRideHandler next;
    };
    const Stage stages[] = {
        {"stage 1", 0, 32, {{{"damage 1", 24, -72, 2, 5, Write::kAttr}, kB4StampDamage1}},
         {{128, 8, 4, false}, {48, 0, 255, false}, {64, 8, 4, false}, {-16, 0, 4, false}}, true, kB4Stage2Hit},
        {"stage 2", 48, 32, {{{"damage 2", -24, -40, 2, 5, Write::kAttr}, kB4StampDamage2}},
         {{128, 8, 4, false}, {48, 0, 255, false}, {80, 40, 4, false}, {0, 32, 255, false}}, false, kB4Stage3Hit},
        {"stage 3", 48, 32,
         {{{"damage 3 back", 88, -40, 4, 5, Write::kPlaneB}, kB4StampDamage3Back},
          {{"damage 3 front", -72, -40, 5, 2, Write::kWhole}, kB4StampDamage3Front}},
         {{128, 8, 4, false}, {48, 0, 255, false}, {112, 72, 4, false}, {32, 64, 255, false}}, false, kB4Stage4Hit},
        {"stage 4", 48, 32,
         {{{"ruin 1", 104, 0, 6, 11, Write::kWhole}, kB4StampRuin1},
          {{"ruin 2", 120, -64, 6, 11, Write::kWhole}, kB4StampRuin2},
          {{"ruin 3", 56, 136, 1, 6, Write::kAttr}, kB4StampRuin3}},
         {{0, 0, 0, true}, {0, 0, 0, true}, {0, 0, 0, true}, {0, 0, 0, true}}, false, kB4Stage4Hit},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.name);
        // The main object moves before it writes, so the stamp offsets are measured from the new
        // home. In stage 2 that is (1548, 432), and the cells must be primed there.
        const int home_x = kMapX + st.main_dx, home_y = kMapY + st.main_dy;
        for (const auto& [check, which] : st.stamps) prime(check, home_x, home_y);
        // The stage is felled by hand, which leaves the shot timing out of this test.
        main_object().head.state = kObjDestroyed;
        main_object().hp = 0;
        run_frame();
        // The order of the table is the order of writing, and for stage 4 it matters: the last two
        // rows of ruin 2, at 0 and 16 below the home, fall on the first two rows of ruin 1.
        std::vector<std::pair<StampCheck, const MapStampBlock*>> written;
        for (const auto& [check, which] : st.stamps) written.push_back({check, &bunker4_stamps[which]});
        expect_stamps(written, home_x, home_y);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << "part " << n);
            const Part& want = st.parts[n - 1];
            GameObject& p = pool_a()[n];
            if (want.freed) {
                EXPECT_EQ(p.head.state, kObjFree);
                continue;
            }
            EXPECT_EQ(pixels(p.head.x), 200 + want.dx);
            EXPECT_EQ(pixels(p.head.y), 160 + want.dy);
            EXPECT_EQ(p.layer, want.layer);
        }
        // The marker outlasts stage 1 and goes when stage 2 falls, well before the bunker's other
        // parts.
        EXPECT_EQ(marker->head.state != kObjFree, st.marker_left);
        // Stages 3 and 4 both name kB4Stage4Hit as the next handler, so the freed parts are needed
        // to recognise the last stage. After it there is no main object left to check.
        if (st.next == kB4Stage4Hit && st.parts[0].freed) {
            EXPECT_EQ(main_object().head.state, kObjFree);
            continue;
        }
        EXPECT_EQ(pixels(main_object().head.x), 200 + st.main_dx);
        EXPECT_EQ(pixels(main_object().head.y), 160 + st.main_dy);
        // The home moves by the same amount as the screen position; otherwise the stamps of later
        // stages would land in the wrong place.
        EXPECT_EQ(obj_home_x(main_object()), home_x);
        EXPECT_EQ(obj_home_y(main_object()), home_y);
        EXPECT_EQ(main_object().hp, 20);
        EXPECT_EQ(main_object().handler_other, bunker_ride_id(st.next));
        run_frame();  // armed again where the stage shut it
    }
}

// Looks for the object in every draw list, reading only as many entries as the list counts. The
// answer is about the frame last run.
bool drawn(const GameObject& o) {
    const auto& a = game_state.objects;
    for (int l = 0; l < kDrawLists; ++l)
        for (int i = 0; i < a.draw_counts[l]; ++i)
            if (a.draw_lists[l][i] == &o) return true;
    return false;
}

TEST_F(Mira2Bunker4, AfterStageOneTheTurretIsDrawnFurtherOnAndTheGunIsNot) {
    spawn(200, 160);
    run_frame();
    main_object().head.state = kObjDestroyed;
    run_frame();
    run_frame();
    GameObject& turret = pool_a()[1];
    GameObject& gun = pool_a()[2];
    // The turret's spawn offset of (64, -24) plus the stage's move of (64, 32) puts it at (328,
    // 168).
    EXPECT_EQ(pixels(turret.head.x), 200 + 64 + 64);
    EXPECT_EQ(pixels(turret.head.y), 160 - 24 + 32);
    EXPECT_TRUE(drawn(turret));
    EXPECT_FALSE(drawn(gun));
}

TEST_F(Mira2Bunker4, TurretPartsShowOnlyWithin448PixelsOfTheLeftEdge) {
    spawn(200, 160);
    const struct {
        int x;
        uint8_t layer;
    } cases[] = {{447, 4}, {448, 255}, {-1, 255}, {0, 4}};
    // A part shows from 0 to 447. The last row comes after a hidden one, so it also checks that a
    // hidden turret part comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        pool_a()[3].head.x = fixed(c.x);
        run_frame();
        EXPECT_EQ(pool_a()[3].layer, c.layer);
    }
}

TEST_F(Mira2Bunker4, HitsFlashTheStandingSectionsParts) {
    spawn(200, 160);
    run_frame();
    // For each stage: the parts (1-4) flashing, and whether they show and hide.
    struct Stage {
        bool flashes[4];
        bool show_hide;
    };
    // Stage 1 lights parts 1 and 2, stages 2 and 3 light parts 3 and 4, and stage 4 lights all
    // four. Only the last two stages also switch the layer.
    const Stage stages[] = {
        {{true, true, false, false}, false},
        {{false, false, true, true}, false},
        {{false, false, true, true}, true},
        {{true, true, true, true}, true},
    };
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "stage " << s + 1);
        // Hidden beforehand, so that a layer of 4 after the hit can only have been set during that
        // frame.
        for (int n = 1; n <= 4; ++n) pool_a()[n].layer = 255;  // hidden, to see what shows them
        main_object().head.state = kObjHit;
        run_frame();
        EXPECT_EQ(main_object().head.state, kObjActive);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << "part " << n);
            const GameObject& p = pool_a()[n];
            const bool flash = stages[s].flashes[n - 1];
            EXPECT_EQ(p.frame_attr & 0x1F, flash ? 0x1F : 0x19);
            if (flash && stages[s].show_hide) { EXPECT_EQ(p.layer, 4) << "shown for the flash"; }
        }
        // The flash lasts two frames. In the second the flash palette stays but the layer goes
        // back to 255, and the third frame brings back the normal palette.
        run_frame();
        for (int n = 1; n <= 4; ++n) {
            const GameObject& p = pool_a()[n];
            if (stages[s].flashes[n - 1] && stages[s].show_hide) {
                EXPECT_EQ(p.frame_attr & 0x1F, 0x1F) << n;
                EXPECT_EQ(p.layer, 255) << n << ": hidden for the second flash frame";
            }
        }
        run_frame();
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(pool_a()[n].frame_attr & 0x1F, 0x19) << "back to normal, part " << n;
        // Two frames follow: the first carries out the fall and the second arms the next stage,
        // which for stages 2 and 3 starts shut.
        main_object().head.state = kObjDestroyed;  // on to the next stage
        run_frame();
        run_frame();
    }
}

TEST_F(Mira2Bunker4, ABunkerScrolledOffBeforeItFallsEndsSilentlyAndItsPartsLeaveOutOfView) {
    spawn(300, 160);
    run_frame();  // the intact stamp
    const Cell stamped = *cell_a(kMapX + 24, kMapY - 40);
    // The bunker has to be armed before it is moved off the left edge. While it is still scrolling
    // in, a negative x counts as far right and would not end it.
    main_object().head.x = fixed(100);
    run_frame();  // armed
    request_rings_reset();
    main_object().head.x = fixed(-1);
    run_frame();
    EXPECT_EQ(main_object().head.state, kObjFree);
    EXPECT_EQ(*cell_a(kMapX + 24, kMapY - 40), stamped) << "its stamps stay";
    // Equal read and write positions mean that nothing was added since the rings were emptied just
    // before this frame.
    EXPECT_EQ(game_state.sound_pads.score_write, game_state.sound_pads.score_read) << "no award";
    std::vector<GameObject*> left;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NE(pool_a()[n].head.state, kObjFree) << "slot " << n << " is not freed by the main object";
        left.push_back(&pool_a()[n]);
    }
    // The parts and the marker are no longer tied to the main object. Each is moved far left and
    // has to free itself when it next runs.
    for (GameObject* o : left) o->head.x = fixed(-300);
    run_frame();
    for (GameObject* o : left) EXPECT_EQ(o->head.state, kObjFree) << "gone once out of view";
}

}  // namespace
