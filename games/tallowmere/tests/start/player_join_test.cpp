// The join tasks' states: the prompt's texts, a join paying its credits
// (none in free play) and raising the difficulty, the mode-20 signal with
// nobody in play, the continue's count every 90 frames, a continue taken, no
// continues by switch, the name entry's end and the drop out; the shared
// credit record of the second player's task.
#include <gtest/gtest.h>

#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/program/start/game_start.h"
#include "games/tallowmere/program/start/player_join.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/start/start_fixture.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_lobby_state.h"

namespace tallowmere_test {
namespace {

using namespace tallowmere::join;

class PlayerJoinTest : public StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        M68kIo.dip_b = 0xFF;  // difficulty setting 0, lives value 1
        difficulty_setup();
        cabinet(0xFF, false);
        a5_wb(kGameMode, 12);
        a5_wb(kActivePlayerMask, 1);  // someone else in play
        a5_wb(kPlayByte, 1);
    }
    void TearDown() override {
        system_update_reset();
        StartTest::TearDown();
    }
    static void cabinet(uint8_t dip_a, bool free_play) {
        M68kIo.dip_a = dip_a;
        M68kIo.dip_c = free_play ? 0x88 : 0x8C;
        coin_settings_init();
    }
    // One join step of player n (paying from its own record).
    static void step(int n) {
        M68kRegs.A0 = a5_address(player_record(n));
        M68kRegs.A1 = a5_address(credit_slot(n));
        a5_wb(static_cast<uint16_t>(player_record(n) + pr::kIndex), n);
        player_join_step();
    }
    static uint8_t rec(int n, uint16_t f) { return a5_b(static_cast<uint16_t>(player_record(n) + f)); }
    static void set_rec(int n, uint16_t f, uint8_t v) { a5_wb(static_cast<uint16_t>(player_record(n) + f), v); }
    static uint8_t credits(int slot) { return a5_b(static_cast<uint16_t>(credit_slot(slot) + cr::kCredits)); }
    static void credits(int slot, uint8_t v) { a5_wb(static_cast<uint16_t>(credit_slot(slot) + cr::kCredits), v); }
    // The first tile word of player n's line (row 2 at its column).
    static uint16_t line_code(int n) {
        return m68k_read_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * (2 + 16 * n) + 4 * 2);
    }
    static void start_held(int n, bool held) {
        const uint8_t bit = n == 0 ? 0x10 : 0x20;
        if (n < 2) M68kIo.system_port = held ? static_cast<uint8_t>(0xFF & ~bit) : 0xFF;
        else M68kIo.port_3p = held ? 0x7F : 0xFF;
    }
};

TEST_F(PlayerJoinTest, ThePromptShowsCoinOrStartAndGoesToReady) {
    struct Case {
        const char* name;
        uint8_t credits, stage, mode;
        bool free_play;
        uint16_t first;  // tile word of the line's first letter, 0 for none
    };
    const Case cases[] = {
        {"no credits", 0, 0, 12, false, 'I'}, {"a credit", 1, 0, 12, false, 'P'},
        {"free play", 0, 0, 12, true, 'P'},   {"the last stage", 1, 15, 12, false, 0},
        {"the ending", 1, 3, 24, false, 0},
    };
    for (const Case& c : cases) {
        cabinet(0xFF, c.free_play);
        credits(1, c.credits);
        a5_wb(kStageNumber, c.stage);
        a5_wb(kGameMode, c.mode);
        a5_wb(kActivePlayerMask, 0x03);
        set_rec(1, kState, 0);
        set_rec(1, kFrames, 0);
        m68k_write_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * 18 + 8, 0);
        step(1);
        EXPECT_EQ(a5_b(kActivePlayerMask), 0x01) << c.name << ": player 2's bit cleared";
        EXPECT_EQ(rec(1, kState), 4) << c.name;
        EXPECT_EQ(line_code(1), c.first == 0 ? 0 : static_cast<uint16_t>(c.first - 0x4000)) << c.name;
    }
}

TEST_F(PlayerJoinTest, AJoinPaysRaisesTheDifficultyAndSetsThePlayerUp) {
    struct Case {
        const char* name;
        uint8_t dip_a;
        bool free_play;
        uint8_t credits, left;
        bool joins;
    };
    const Case cases[] = {
        {"credit mode", 0xFF, false, 3, 2, true},  {"coin mode", 0xBF, false, 3, 1, true},
        {"coin mode, one credit", 0xBF, false, 1, 1, false}, {"no credits", 0xFF, false, 0, 0, false},
        {"free play", 0xFF, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        cabinet(c.dip_a, c.free_play);
        std::memset(a5_ptr(player_record(2)), 0, 256);
        set_rec(2, kState, 4);
        credits(2, c.credits);
        a5_ww(kDifficultyWord, 2);
        a5_wb(kActivePlayerMask, 1);
        start_held(2, true);
        step(2);
        start_held(2, false);
        EXPECT_EQ(credits(2), c.left) << c.name;
        EXPECT_EQ(rec(2, pr::kActive), c.joins ? 1 : 0) << c.name;
        EXPECT_EQ(a5_b(kActivePlayerMask), c.joins ? 5 : 1) << c.name;
        EXPECT_EQ(a5_rw(kDifficultyWord), c.joins ? 3 : 2) << c.name;
        if (!c.joins) continue;
        EXPECT_EQ(m68k_read_l(a5_address(player_record(2)) + 4), 1024u) << c.name;
        EXPECT_NE(a5_rw(static_cast<uint16_t>(player_record(2) + pr::kMaxVitality)), 0) << c.name;
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(player_record(2) + pr::kVitality)),
                  a5_rw(static_cast<uint16_t>(player_record(2) + pr::kMaxVitality)))
            << c.name;
        EXPECT_EQ(rec(2, pr::kIndex), 2) << c.name;
        EXPECT_EQ(rec(2, pr::kLives), 1) << c.name << ": the lives value of switch byte B";
    }
    // At the highest level a join leaves it there and stops the timer.
    cabinet(0xFF, true);
    std::memset(a5_ptr(player_record(2)), 0, 256);
    set_rec(2, kState, 4);
    a5_ww(kDifficultyWord, 4);
    start_held(2, true);
    step(2);
    EXPECT_EQ(a5_rw(kDifficultyWord), 4);
    EXPECT_EQ(a5_rw(difficulty::kTimer), difficulty::kStopped);
}

TEST_F(PlayerJoinTest, NobodyInPlayEndsTheGameInTheSameFrame) {
    a5_wb(kActivePlayerMask, 0x02);
    set_rec(1, kState, 0);
    step(1);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0);
    EXPECT_EQ(a5_b(kGameMode), kGameOverMode);
    // An active record or the pause byte: nothing at all.
    a5_wb(kGameMode, 12);
    a5_wb(kActivePlayerMask, 0x02);
    set_rec(1, pr::kActive, 1);
    step(1);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0x02);
    set_rec(1, pr::kActive, 0);
    a5_wb(kEndingFlag, 1);
    step(1);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0x02);
    EXPECT_EQ(a5_b(kGameMode), 12);
}

TEST_F(PlayerJoinTest, TheContinueCountsEvery90FramesThenGoesToTheNameEntry) {
    set_rec(0, kState, 8);
    int frames = 0;
    std::vector<int> count_at;
    while (rec(0, kState) == 8 && frames < 2000) {
        const uint8_t before = rec(0, kCount);
        step(0);
        ++frames;
        if (rec(0, kCount) != before && frames > 1) count_at.push_back(frames);
    }
    EXPECT_EQ(frames, 10 * 90) << "ten counts of 90 frames";
    ASSERT_EQ(count_at.size(), 10u);
    for (size_t i = 0; i < count_at.size(); ++i) EXPECT_EQ(count_at[i], 90 * static_cast<int>(i + 1));
    EXPECT_EQ(rec(0, kState), 12);
    EXPECT_EQ(rec(0, kByte100), 5);
    for (uint16_t f : {kFrames, kCount, kByte99, kShown}) EXPECT_EQ(rec(0, f), 0) << f;
    EXPECT_EQ(m68k_read_l(a5_address(player_record(0)) + 4), 0u);
}

// A wireless game's last second of the count: a START there opens the status
// window (the shell notes the player's slot as deciding); while the player
// decides the count waits, a join takes the continue and frees the slot, a
// quit or a halt ends the continue. Without a START the count runs out as in
// a local game.
TEST_F(PlayerJoinTest, AWirelessGamesLastCountWaitsForTheStatusWindowsChoice) {
    constexpr int32_t kSlotStartSeen = 0, kSlotFree = 3;
    struct Case {
        const char* what;
        int32_t slot, play_state;  // the shell's slot and play state of the player
        uint8_t state, active;     // the join state and the active byte after 200 frames
        int32_t slot_after;
    };
    const Case cases[] = {
        {"deciding: the count waits", kSlotStartSeen, 2, 8, 0, kSlotStartSeen},
        {"join: the continue is taken", kSlotStartSeen, 1, 0, 1, kSlotFree},
        {"quit: the continue ends", kSlotStartSeen, 3, 12, 0, kSlotStartSeen},
        {"no START: the count runs out", kSlotFree, 1, 12, 0, kSlotFree},
    };
    const int32_t notice = notice_flag;
    SystemDataRef sd;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(a5_ptr(player_record(0)), 0, 256);
        sd->playMode = 1;  // a wireless game
        sd->localPlayer = 0;
        notice_flag = 1;
        set_rec(0, kState, 8);
        set_rec(0, kShown, 1);
        set_rec(0, kCount, 1);
        net_lobby().slot_state[0] = c.slot;
        sd->playerState[0] = c.play_state;
        credits(0, 2);
        for (int f = 0; f < 200 && rec(0, kState) == 8; ++f) step(0);
        EXPECT_EQ(rec(0, kState), c.state);
        EXPECT_EQ(rec(0, pr::kActive), c.active);
        if (c.state == 8) {
            EXPECT_EQ(rec(0, kCount), 1) << "the count waits";
        }
        EXPECT_EQ(net_lobby().slot_state[0], c.slot_after);
    }
    sd->playMode = 0;
    notice_flag = notice;
}

TEST_F(PlayerJoinTest, NoContinuesBySwitchGoesStraightToTheNameEntry) {
    M68kIo.dip_c = 0xCC;
    set_rec(0, kState, 8);
    credits(0, 5);
    start_held(0, true);
    step(0);
    EXPECT_EQ(rec(0, kState), 12);
    EXPECT_EQ(rec(0, pr::kActive), 0);
    EXPECT_EQ(credits(0), 5);
}

TEST_F(PlayerJoinTest, AContinueKeepsTheBestScoreAndRefillsTheLives) {
    struct Case {
        uint32_t score, best, best_after;
    };
    for (const Case& c : {Case{0x5000, 0x4000, 0x5000}, Case{0x4000, 0x4000, 0x4000}, Case{0x3000, 0x4000, 0x4000}}) {
        std::memset(a5_ptr(player_record(0)), 0, 256);
        set_rec(0, kState, 8);
        set_rec(0, pr::kClass, 0xF1);
        a5_wl(static_cast<uint16_t>(player_record(0) + pr::kScore), c.score);
        a5_wl(static_cast<uint16_t>(player_record(0) + pr::kBestScore), c.best);
        credits(0, 2);
        for (int f = 0; f < 100; ++f) step(0);  // the count shows and runs
        start_held(0, true);
        step(0);
        start_held(0, false);
        EXPECT_EQ(rec(0, pr::kActive), 1);
        EXPECT_EQ(rec(0, 1), 1);
        EXPECT_EQ(credits(0), 1);
        EXPECT_EQ(a5_rl(static_cast<uint16_t>(player_record(0) + pr::kBestScore)), c.best_after) << std::hex << c.score;
        EXPECT_EQ(rec(0, pr::kLives), 1);
        EXPECT_EQ(a5_rl(static_cast<uint16_t>(player_record(0) + pr::kNextExtendIn)), kFirstExtend[0]);
        EXPECT_EQ(m68k_read_l(a5_address(player_record(0)) + 4), 1024u);
        EXPECT_EQ(m68k_read_l(a5_address(player_record(0)) + kState), 0u);
        EXPECT_EQ(rec(0, pr::kClass) & 15, 1) << "a free class is kept";
    }
}

TEST_F(PlayerJoinTest, TheNameEntryEndsInTheDropOutWhichClearsThePlayersBit) {
    // A best score below the table: the name entry ends at once.
    set_rec(0, kState, 12);
    step(0);
    EXPECT_EQ(rec(0, kState), 16);
    for (uint16_t f = kFrames; f <= 102; ++f) EXPECT_EQ(rec(0, f), 0) << f;
    // Three blink periods of 64 frames with start released drop the player out.
    a5_wb(kActivePlayerMask, 0x03);
    int frames = 0;
    while (rec(0, kState) == 16 && frames < 1000) {
        step(0);
        ++frames;
    }
    EXPECT_EQ(frames, 3 * 64);
    EXPECT_EQ(rec(0, kState), 0);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0x02);
    // A press drops out at once.
    set_rec(0, kState, 16);
    a5_wb(kActivePlayerMask, 0x03);
    start_held(0, true);
    step(0);
    EXPECT_EQ(rec(0, kState), 0);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0x02);
}

uint8_t g_slot1_credits = 0xFF, g_slot2_credits = 0xFF, g_mask = 0;

TEST_F(PlayerJoinTest, WithTheCommonSlotPlayer2PaysFromSlot1) {
    run_in_task(
        [] {
            m68k_load_a5();
            M68kIo.dip_a = 0xF7, M68kIo.dip_c = 0x8C, M68kIo.dip_b = 0xFF;
            coin_settings_init();
            difficulty_setup();
            a5_wb(kCreditSlot1 + cr::kCredits, 3);
            a5_wb(kCreditSlot2 + cr::kCredits, 3);
            a5_wb(kGameMode, 12);
            a5_wb(kActivePlayerMask, 1);
            M68kIo.system_port = 0xDF;  // start 2 held
            M68kRegs.D0 = 0x60;
            M68kRegs.A0 = m68k_routine_address(player_join_task);
            task_create();
            for (int f = 0; f < 4; ++f) sleep_frames(1);
            g_slot1_credits = a5_b(kCreditSlot1 + cr::kCredits);
            g_slot2_credits = a5_b(kCreditSlot2 + cr::kCredits);
            g_mask = a5_b(kActivePlayerMask);
        },
        8);
    EXPECT_EQ(g_slot1_credits, 2);
    EXPECT_EQ(g_slot2_credits, 3);
    EXPECT_EQ(g_mask, 3);
}

uint8_t g_third_mask = 0xFF, g_third_active = 0xFF;

TEST_F(PlayerJoinTest, OnATwoPlayerCabinetPlayer3NeverJoins) {
    run_in_task(
        [] {
            m68k_load_a5();
            M68kIo.dip_a = 0xEF, M68kIo.dip_c = 0x88, M68kIo.dip_b = 0xFF;  // two players, free play
            coin_settings_init();
            difficulty_setup();
            a5_wb(kGameMode, 12);
            a5_wb(kActivePlayerMask, 1);
            M68kIo.port_3p = 0x7F;  // start 3 held
            M68kRegs.D0 = 0x70;
            M68kRegs.A0 = m68k_routine_address(player_join_task);
            task_create();
            for (int f = 0; f < 130; ++f) sleep_frames(1);
            g_third_mask = a5_b(kActivePlayerMask);
            g_third_active = a5_b(player_record(2));
        },
        140);
    EXPECT_EQ(g_third_mask, 1);
    EXPECT_EQ(g_third_active, 0);
}

}  // namespace
}  // namespace tallowmere_test
