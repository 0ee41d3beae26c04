// The play sequence: the start's screen commands in play and in the
// demonstration, the game set-up (lives, players, extend thresholds, the
// script's delay), the section load's clearing of the generators, a lost
// game's music and wait into the high-score phase, and the loop end: its
// bonus by loop (00 10 00 00 from the ninth), awarded to the players in with
// the stage-end bonus, then section 0 of the next loop.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/play_sequence.h"
#include "games/pellam/program/stage/stage_script.h"
#include "games/pellam/tests/flow_driver.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_update.h"
#include "shell/save/save_content.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

// Reads slots 0 to n-1 in place and drains nothing, so the result follows the order of queueing
// only while writing began at slot 0. An entry such as 0x032C is command 3 with argument 0x2C.
std::vector<unsigned> queued(int n) {
    std::vector<unsigned> v;
    for (int i = 0; i < n; ++i) v.push_back(queue_entry(i));
    return v;
}

// Puts the machine in mode 2, phase 1 and the given state, with a play going on. Call it before
// setting anything else: a test that wants other values, such as in_play 0, has to write them
// afterwards.
void in_play_state(uint8_t state) {
    pellam_test::machine_started();
    mem.in_play = 1;
    mem.lives_setting = 3;
    mem.game_mode = 2;
    mem.game_phase = 1;
    mem.game_state = state;
}

TEST(PlaySequence, StartQueuesItsScreenInPlayAndInTheDemonstration) {
    struct Case {
        uint8_t in_play;
        std::vector<unsigned> commands;
    };
    // Only the third slot tells the two cases apart: 0x0000 in play, command 1 with argument 0x1A
    // in the demonstration.
    const Case cases[] = {{1, {0x053F, 0x032C, 0x0000}}, {0, {0x053F, 0x032C, 0x011A}}};
    for (const Case& c : cases) {
        in_play_state(0);
        mem.in_play = c.in_play;
        // The same call is made twice: with the screen busy it must leave game_step at 0, and once
        // the flag is clear it queues, raises the flag again and moves on to step 1.
        mem.screen_busy = 1;
        tr_play_start();
        EXPECT_EQ(mem.game_step, 0) << "waits for the screen";
        mem.screen_busy = 0;
        tr_play_start();
        EXPECT_EQ(queued(3), c.commands);
        EXPECT_EQ(mem.screen_busy, 1);
        EXPECT_EQ(mem.game_step, 1);
    }
}

TEST(PlaySequence, GameSetUpForOneAndTwoPlayers) {
    harness::run_console([&] {
        for (uint8_t two : {0, 1}) {
            in_play_state(0);
            mem.two_players = two;
            // Values other than the expected ones go in first, so the zeros checked below can only
            // come from the set-up itself.
            mem.difficulty_value = 3;
            mem.stage_number = 7;
            mem.loop_count = 2;
            set_be16(mem.camera_x, 0x1234);
            tr_game_setup();
            EXPECT_EQ(mem.stage_number, 0);
            EXPECT_EQ(mem.loop_count, 0);
            EXPECT_EQ(be16(mem.camera_x), 0);
            EXPECT_EQ(mem.special_level, 255);
            EXPECT_EQ(mem.stage_level, 3);
            EXPECT_EQ(mem.score_p1[8], 2) << "lives_setting - 1";
            EXPECT_EQ(mem.score_p1[9], 2);
            // Both players start with the table's first three-byte threshold. Player 2's block
            // lies two bytes further on (score at +2, threshold at +6), against +0 and +4 for
            // player 1.
            const uint8_t* first = mem.extend_table.get();
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(std::memcmp(mem.score_p1 + 4, first, 3), 0);
            EXPECT_EQ(std::memcmp(mem.score_p2 + 6, first, 3), 0);
            EXPECT_EQ(mem.two_player_flag, two);
            EXPECT_EQ(mem.player_out[0], 0);
            // In a one-player game the absent player 2 is marked as out.
            EXPECT_EQ(mem.player_out[1], two ? 0 : 1);
            EXPECT_EQ(mem.script_delay, 4);
            EXPECT_EQ(queued(2), (std::vector<unsigned>{0x032C, 0x0C00u + two}));
        }
        // The demonstration plays at stage level 0.
        in_play_state(0);
        mem.in_play = 0;
        // The difficulty stays at 3, as in the passes above, so the level 0 comes from in_play
        // being 0.
        mem.difficulty_value = 3;
        tr_game_setup();
        EXPECT_EQ(mem.stage_level, 0);
    });
}

TEST(PlaySequence, SectionLoadStopsEveryGeneratorAndPlacesTheCrafts) {
    harness::run_console([&] {
        in_play_state(1);
        tr_game_setup();
        // The 0x5A fill makes cleared bytes differ from untouched ones; byte 16 must still hold
        // it.
        for (int n = 0; n < kGenerators; ++n) std::memset(generator_record(n), 0x5A, 28);
        mem.live_b = 3;
        mem.stage_number = 0;
        for (int i = 0; i < 6; ++i) tr_play_stage_setup();  // load, four clears, go (screen busy)
        for (int n = 0; n < kGenerators; ++n) {
            const uint8_t* r = generator_record(n);
            for (int i = 0; i < 16; ++i) ASSERT_EQ(r[i], 0) << n << "+" << i;
            EXPECT_EQ(r[16], 0x5A) << "only the first 16 bytes";
        }
        EXPECT_EQ(mem.live_b, 0);
        EXPECT_EQ(mem.craft_p1[obj::kState], 1);
        EXPECT_EQ(mem.craft_p1[obj::kY], 104);
        EXPECT_EQ(be16(mem.craft_p1 + obj::kX), 32);
        EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 2);
        // The partner link is set even in a one-player game, so a link alone does not mean that
        // the partner is live; its state byte tells that.
        EXPECT_EQ(ref_field(mem.craft_p1 + craft::kPartner), mem.craft_p2);
        EXPECT_EQ(mem.craft_p2[obj::kState], 0) << "one player";
        // Still 5 after the sixth call, because the last step waits for the screen; clearing
        // screen_busy lets the next call go on to state 2.
        EXPECT_EQ(mem.game_substate, 5);
        mem.screen_busy = 0;
        tr_play_stage_setup();
        EXPECT_EQ(mem.game_state, 2);
    });
}

TEST(PlaySequence, ALostGameWaitsFourTicksThenTheHighScorePhase) {
    harness::run_console([&] {
        in_play_state(2);
        mem.game_substate = 1;
        mem.lives_lock = 1;
        tr_play_stage();
        EXPECT_EQ(mem.timers.game_over_timer, 4);
        int frames = 0;
        // The test advances frame_count itself because it calls the handler directly, without the
        // frame loop. The limit of 1000 turns a wait that never ends into a failed check.
        while (mem.game_state == 2 && frames < 1000) {
            set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1));
            tr_play_stage();
            ++frames;
        }
        EXPECT_EQ(mem.game_state, 3);
        // A tick is 64 frames and the first may come early, depending on where the frame count
        // stands, so four ticks take 193 to 256 frames.
        EXPECT_GT(frames, 3 * 64);
        EXPECT_LE(frames, 4 * 64);
        // Auto-save has to be on before the step that asks for the save.
        settings_set_auto_save(1);
        tr_game_play();
        EXPECT_EQ(mem.game_phase, 2);
        EXPECT_EQ(mem.game_state, 0);
        EXPECT_EQ(mem.lives_lock, 0);
        // The save it asked for is carried out at the end-of-play update.
        shell_system_update();
        ASSERT_NE(scene_manager(), nullptr);
        int saves = 0;
        // Each slot holding the save request adds one, so a total of 1 rules out both a missing
        // and a doubled request.
        for (int i = 0; i < 10; ++i) saves += scene_manager()->Request(i) == kSceneSaveFirst;
        EXPECT_EQ(saves, 1);
    });
}

// Runs the loop end through to its next section with the queue drained as
// the port does.
void run_loop_end() {
    int frames = 0;
    // If the limit is reached, game_state is still 4 and the caller's check for state 1 fails.
    while (mem.game_state == 4 && frames < 3000) {
        pellam_test::loop_frame();
        ++frames;
    }
    // Commands can still be queued when the state changes; they are drained here so that the
    // scores are read after them.
    for (int i = 0; i < 32; ++i) tr_command_drain_one();
}

TEST(PlaySequence, LoopEndAwardsItsBonusAndStartsTheNextLoop) {
    harness::run_console([&] {
        struct Case {
            uint8_t loop, two, end_player;
            // The loop bonus is (loop + 1) * 10000, held at 100000, and end_player adds 30000 to
            // that player (0 for nobody). With loop 8, player 2 gets 90000 + 30000: the second
            // byte must carry in BCD to 0x12, not 0x0C.
            uint32_t p1, p2;  // BCD scores after
        };
        const Case cases[] = {
            {0, 0, 0, 0x00010000, 0},           // 10000 to player 1 only
            {3, 0, 1, 0x00070000, 0},           // 40000 and the 30000 of the stage end
            {8, 1, 2, 0x00090000, 0x00120000},  // loop 9: 90000 each, player 2 took the end
            {9, 1, 0, 0x00100000, 0x00100000},  // from the tenth loop on: 100000
            {20, 0, 0, 0x00100000, 0},
        };
        for (const Case& c : cases) {
            // Set up anew for each case, as the expected scores count from zero.
            in_play_state(4);
            mem.two_players = c.two;
            mem.two_player_flag = c.two;
            mem.player_out[1] = c.two ? 0 : 1;
            mem.loop_count = c.loop;
            mem.stage_end_player = c.end_player;
            mem.stage_number = 0;
            mem.scroll_mode = 2;  // the stage end that led here
            mem.hold_timer = 0;
            // Not a field of mem, so it is cleared separately.
            status_busy = 0;
            run_loop_end();
            EXPECT_EQ(mem.game_state, 1) << int(c.loop);
            EXPECT_EQ(mem.loop_count, c.loop + 1);
            EXPECT_EQ(mem.stage_number, 0);
            EXPECT_EQ(be16(mem.stage_scroll_start), 0);
            EXPECT_EQ(status_busy, 0);
            const uint32_t p1 = static_cast<uint32_t>(be16(mem.score_p1)) << 16 | be16(mem.score_p1 + 2);
            // Player 2's four score bytes start at +2, so the halves are read at +2 and +4.
            const uint32_t p2 = static_cast<uint32_t>(be16(mem.score_p2 + 2)) << 16 | be16(mem.score_p2 + 4);
            EXPECT_EQ(p1, c.p1) << std::hex << int(c.loop);
            EXPECT_EQ(p2, c.p2) << std::hex << int(c.loop);
        }
    });
}

}  // namespace
