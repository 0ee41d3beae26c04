// The player's shots against the enemies that walk on the ground, on our
// stage 6 in a run on our program image: the stage start-up, then play
// frames with the player standing (or crouching, down held) at the stage's
// ground and the shot button pressed every eighth frame; a ground enemy
// made 80 pixels ahead at the height the stage's list gives its family is
// hit by a shot (its hit points fall, or it ends).
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/enemies/ground/leaping_walker.h"
#include "games/morevant/program/enemies/ground/patrol_gunner.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kStageHold = 0x1F96, kPlayerX = 0x045B, kPlayerDrawFlags = 0x0444;
constexpr uint32_t kShotPressedCell = 0x02C1;
constexpr uint8_t kEndState = 0x8C;

struct Aim {
    uint8_t type = 0;
    bool crouching = false;
    bool held = false;  // the stage start's hold seen
    uint32_t slot = 0;
    int frames = 0;
    uint8_t most_points = 0;
    bool hit = false;
};
Aim& aim() {
    static Aim a;
    return a;
}

// The height stage 6's list gives the family of `type`.
uint16_t listed_y(uint8_t type) {
    for (const writer::PlacedObject& o : writer::stage_objects(writer::kFamiliesStage))
        if (o.type == type) return o.y;
    ADD_FAILURE() << "type " << int{type} << " is not on stage 6's list";
    return 0;
}

void stand_and_shoot() {
    cells::b(0x028D) = writer::kFamiliesStage;
    cells::b(0x028F) = 0;
    xr_stage_start();
    for (int f = 0;; ++f) {
        cells::b(player::kPadHeld) = aim().crouching ? player::kDown : 0;
        cells::b(kShotPressedCell) = f % 8 == 0 ? 1 : 0;
        xr_play_frame();
    }
}

void watch() {
    Aim& a = aim();
    cells::b(kPlayerDrawFlags) |= 0x80;  // out of the contact tests: the enemy's touch stops nothing
    if (a.slot == 0) {
        if (cells::b(kStageHold) != 0) a.held = true;
        else if (a.held) a.slot = start_object(a.type, 0, static_cast<uint16_t>(cells::w(kPlayerX) + 80), listed_y(a.type));
        return;
    }
    ++a.frames;
    const uint8_t state = obj::at(a.slot, obj::kState);
    const bool ours = state != 0 && obj::at(a.slot, obj::kType) == a.type;
    if (ours && state != kObjFirstStart) {
        const uint8_t points = obj::at(a.slot, obj::kHitPoints);
        if (points < a.most_points || state == kEndState) a.hit = true;
        a.most_points = std::max(a.most_points, points);
    }
    if (!ours && a.most_points != 0) a.hit = true;  // ended
}

class GroundShotsTest : public TaskRunTest {};

TEST_F(GroundShotsTest, AShotStandingOrCrouchingHitsAGroundEnemyOnStage6) {
    for (const uint8_t type : {kGunnerType, kLeaperType})
        for (const bool crouching : {false, true}) {
            aim() = Aim{};
            aim().type = type;
            aim().crouching = crouching;
            test_program().bodies[0] = stand_and_shoot;
            test_program().frame_work = watch;
            frames_run() = 0;
            run(240, load_our_program_image);
            EXPECT_NE(aim().slot, 0u) << int{type};
            EXPECT_GT(aim().most_points, 0) << "it started with hit points, type " << int{type};
            EXPECT_TRUE(aim().hit) << "type " << int{type} << (crouching ? " crouching" : " standing");
        }
}

}  // namespace
}  // namespace morevant::test
