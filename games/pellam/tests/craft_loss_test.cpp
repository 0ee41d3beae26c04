// Craft loss and re-entry: the loss display and the fall, a life taken
// through command 12 (or none under the lives lock), the game over of a
// player with no lives left, the re-entry path and the take-over.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/core/collision.h"
#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/craft/craft_loss.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/play_sequence.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;
using pellam_test::queue_entry;

uint8_t& lives(int player) { return mem.score_p1[8 + player]; }

class CraftLoss : public ::testing::Test {
protected:
    void SetUp() override {
        machine_after_reset();
        mem.scroll_mode = 1;
        set_be16(mem.camera_x, 0x0100);
        continue_state[0] = continue_state[1] = kStatusPlaying;
        continue_count[0] = continue_count[1] = 0;
    }
    // A craft just killed by a contact: flag3 1, action 0.
    uint8_t* lost_craft(int player, uint8_t y = 104) {
        uint8_t* c = player == 0 ? mem.craft_p1 : mem.craft_p2;
        c[obj::kState] = 1;
        c[obj::kOwner] = static_cast<uint8_t>(player);
        c[obj::kFlag3] = 1;
        set_be16(c + obj::kAction, 0);
        set_be16(c + obj::kX, 0x0160);
        c[obj::kY] = y;
        set_ref_field(c + craft::kSpeed, craft_speed_table);
        set_ref_field(c + obj::kAnim, craft_heading_scripts[player][0]);
        return c;
    }
    // One frame of the craft: the frame counter and the update.
    void frame(uint8_t* c) {
        set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1));
        cpu.x = c;
        tr_craft_update();
    }
    // Frames until the craft reaches `action`; -1 when it does not in `limit`.
    int frames_to(uint8_t* c, uint8_t action, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            frame(c);
            if (c[obj::kAction] == action) return n;
        }
        return -1;
    }
};

TEST_F(CraftLoss, LossDisplayFallAndALifeThroughCommand12) {
    lives(1) = 2;
    uint8_t* c = lost_craft(1);
    frame(c);
    EXPECT_EQ(c[obj::kState], 2) << "shown but not available";
    const uint8_t* script = ref_field(c + obj::kAnim);
    EXPECT_TRUE(script >= craft_loss_scripts[1] && script < craft_loss_scripts[1] + 7) << "the loss display of player 2";
    EXPECT_EQ(frames_to(c, 1), 59) << "60 frames of the loss display";
    // Falling 2 pixels a frame out of the bottom: 104 down to 0, then 254.
    EXPECT_EQ(frames_to(c, 3), 53);
    EXPECT_EQ(c[obj::kY], 248);
    frame(c);  // action 3: the normal look, heading 1
    EXPECT_EQ(c[obj::kHeading], 1);
    EXPECT_EQ(c[obj::kAction], 4);
    frame(c);  // action 4: lives left
    EXPECT_EQ(c[obj::kAction], 5);
    frame(c);  // action 5: one life less
    EXPECT_EQ(lives(1), 1);
    EXPECT_EQ(queue_entry(0), 0x0C01u) << "command 12 for player 2";
    EXPECT_EQ(c[obj::kAction], 6);
    frame(c);  // action 6: the new craft at the left edge
    EXPECT_EQ(be16(c + obj::kX), 0x00F8);
    EXPECT_EQ(c[obj::kY], 104);
    EXPECT_EQ(c[obj::kAction], 7);
    EXPECT_EQ(c[craft::kDownTimer], 16);
    EXPECT_EQ(c[obj::kFlag3], 1);
}

// A one-player game: each craft that touches an enemy takes a life through
// command 12, whose lives line then shows one icon less; with no life left
// the player's game is over and the continue countdown starts.
TEST_F(CraftLoss, LostCraftTakeLivesThroughCommand12UntilTheGameIsOver) {
    mem.in_play = 1;
    mem.player_out[0] = 0;
    mem.player_out[1] = 1;
    lives(0) = 2;
    tr_crafts_setup();
    const int icon = 32 * 4 + 2, second_icon = 32 * 4 + 4;
    std::vector<uint8_t> lives_shown;  // lives when each lives line was drawn
    std::vector<bool> first_icon_shown;
    for (int n = 0; n < 6000 && mem.player_out[0] == 0; ++n) {
        set_be16(mem.frame_count, static_cast<uint16_t>(n));
        uint8_t* c = mem.craft_p1;
        if (c[obj::kState] == 1 && c[obj::kFlag3] == 0) {
            // An enemy of group E right on the craft.
            mem.wave_e[obj::kState] = 1;
            std::memcpy(mem.wave_e + obj::kX, c + obj::kX, 2);
            mem.wave_e[obj::kY] = c[obj::kY];
        }
        tr_craft_frame();
        tr_collide_pass();
        for (int k = 0; k < 2; ++k) {
            const uint16_t entry = be16(mem.command_read.get());
            tr_command_drain_one();
            if (entry == 0x0C00) {
                lives_shown.push_back(lives(0));
                first_icon_shown.push_back(tile_codes()[icon] != kBlankTile);
                EXPECT_EQ(tile_codes()[second_icon], kBlankTile);
            }
        }
    }
    EXPECT_EQ(lives_shown, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(first_icon_shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(mem.player_out[0], 1);
    EXPECT_EQ(continue_state[0], kStatusCountdown);
    EXPECT_EQ(continue_count[0], 10);
}

TEST_F(CraftLoss, LivesAreTestedBeforeTheyAreTaken) {
    struct Case {
        uint8_t lives, lock;
        uint8_t after;
        bool game_over;
    };
    const Case cases[] = {{1, 0, 0, false}, {3, 0, 2, false}, {2, 1, 2, false}, {0, 0, 0, true}, {0, 1, 0, true}};
    for (const Case& k : cases) {
        SetUp();
        lives(0) = k.lives;
        mem.lives_lock = k.lock;
        uint8_t* c = lost_craft(0);
        c[obj::kAction] = 4;
        frame(c);
        if (!k.game_over) frame(c);
        EXPECT_EQ(lives(0), k.after) << int(k.lives) << " lock " << int(k.lock);
        EXPECT_EQ(mem.player_out[0], k.game_over ? 1 : 0);
        EXPECT_EQ(continue_state[0], k.game_over ? kStatusCountdown : kStatusPlaying);
        EXPECT_EQ(queue_entry(0), k.game_over ? kCommandFree : 0x0C00u);
        if (k.game_over) {
            EXPECT_EQ(continue_count[0], 10);
            EXPECT_EQ(c[obj::kFlag3], 0);
            EXPECT_EQ(be16(c + obj::kAction), 0x0400) << "control action 4 frees the record";
        }
    }
}

TEST_F(CraftLoss, ReentryPathAndHoverThenControl) {
    uint8_t* c = lost_craft(0);
    c[obj::kState] = 2;
    c[obj::kAction] = 6;  // the join enters here too
    frame(c);
    ASSERT_EQ(c[obj::kAction], 7);
    // 16 + 152 + 80 + 28 frames along the path: 195 moves of heading 1 and
    // 80 of heading 5, 0x120 each, from camera_x - 8.
    int n = 0;
    while (c[obj::kAction + 1] != 3 && n < 1000) {
        frame(c);
        ++n;
    }
    EXPECT_EQ(n, 275);
    const uint32_t x = uint32_t{be16(c + obj::kX)} << 8 | c[obj::kXFrac];
    EXPECT_EQ(x, 0xF800u + 115u * 0x120u);
    EXPECT_EQ(c[obj::kY], 104);
    EXPECT_EQ(c[obj::kHeading], 0);
    EXPECT_EQ(c[craft::kMoveCount], 6);
    // The hover: six 64-frame ticks, then the craft is the player's.
    int hover = 0;
    bool blinked_early = false;
    while (c[obj::kFlag3] != 0 && hover < 1000) {
        if (c[craft::kMoveCount] > 3 && c[obj::kSpriteCode] != craft_reentry_scripts[0][0]) blinked_early = true;
        frame(c);
        ++hover;
    }
    EXPECT_FALSE(blinked_early) << "the blink waits for the last four counts";
    EXPECT_GT(hover, 5 * 64);
    EXPECT_LE(hover, 6 * 64);
    EXPECT_EQ(c[obj::kState], 1);
    EXPECT_EQ(be16(c + obj::kAction), 0);
    EXPECT_EQ(c[obj::kHeading], 1);
}

TEST_F(CraftLoss, ADirectionTakesOverOnlyAfter16Frames) {
    for (int press_at : {1, 16, 17, 100}) {
        SetUp();
        uint8_t* c = lost_craft(0);
        c[obj::kAction] = 6;
        frame(c);
        int taken = -1;
        for (int f = 1; f <= 120 && taken < 0; ++f) {
            c[craft::kInput] = f >= press_at ? kCraftRight : 0;
            frame(c);
            if (c[obj::kFlag3] == 0) taken = f;
        }
        EXPECT_EQ(taken, press_at < 17 ? 17 : press_at) << "pressed from frame " << press_at;
        EXPECT_EQ(c[obj::kState], 1);
        EXPECT_EQ(be16(c + obj::kAction), 0);
    }
}

TEST_F(CraftLoss, TheBlinkShowsTheNormalLookOnEverySixteenthFrame) {
    struct Case {
        uint8_t count, frame;
        uint8_t code;
    };
    const uint8_t normal = craft_loss_scripts[2][0], reentry = craft_reentry_scripts[0][0];
    const Case cases[] = {
        {3, 0x10, normal}, {3, 0x20, reentry}, {0, 0x30, normal}, {4, 0x10, 0x77}, {3, 0x11, 0x77},
    };
    for (const Case& k : cases) {
        SetUp();
        uint8_t* c = lost_craft(0);
        c[craft::kMoveCount] = k.count;
        c[obj::kSpriteCode] = 0x77;
        mem.frame_count[1] = k.frame;
        cpu.x = c;
        tr_craft_blink();
        EXPECT_EQ(c[obj::kSpriteCode], k.code) << int(k.count) << " " << int(k.frame);
    }
}

TEST_F(CraftLoss, AShotFiredDuringTheReentryFliesWithHeading1) {
    uint8_t* c = lost_craft(0);
    c[obj::kAction] = 6;
    c[craft::kShotsFree] = 2;
    frame(c);
    for (int f = 0; f < 40; ++f) frame(c);
    ASSERT_EQ(c[obj::kFlag3], 1);
    c[obj::kHeading] = 5;
    c[craft::kInput] = kCraftFire;
    mem.event_player = 1;
    frame(c);
    EXPECT_EQ(mem.shots_p1[obj::kState], 1);
    EXPECT_EQ(mem.shots_p1[obj::kHeading], 1);
}

TEST_F(CraftLoss, PathMotionTable) {
    struct Case {
        uint8_t heading;
        int dx, dy;  // 1/256 pixel
    };
    const Case cases[] = {{0, 0, 0},          {1, 0x120, 0},       {2, 0xCB, -0xCB}, {3, 0, -0x120},
                          {4, -0xCB, -0xCB},  {5, -0x120, 0},      {6, -0xCB, 0xCB}, {7, 0, 0x120},
                          {8, 0xCB, 0xCB},    {9, 0, 0},           {0xFF, 0, 0}};
    for (const Case& k : cases) {
        SetUp();
        uint8_t* c = lost_craft(0);
        set_be16(c + obj::kX, 0x0200);
        set_be16(c + obj::kY, 0x8000);
        c[obj::kHeading] = k.heading;
        cpu.x = c;
        tr_craft_path_move();
        const int x = (be16(c + obj::kX) << 8 | c[obj::kXFrac]) - 0x20000;
        const int y = be16(c + obj::kY) - 0x8000;
        EXPECT_EQ(x, k.dx) << int(k.heading);
        EXPECT_EQ(y, k.dy) << int(k.heading);
    }
}

}  // namespace
