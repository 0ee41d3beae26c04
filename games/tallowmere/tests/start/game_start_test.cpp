// The start check: coin mode's cost of 2, start 1 asking for the play-mode
// scene, the play-mode requests (0 and 6 start player 1, 1 nobody, 2 the
// lobby for three), the common slot's starts a frame apart, the two-player
// cabinet, the wireless start with the random words and counters cleared on
// its frame, the first credit ending the attract task, and the game's start
// on slot 0x00.
#include <gtest/gtest.h>

#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/start/game_start.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/start/start_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/wireless/net_lobby_state.h"

namespace tallowmere_test {
namespace {

class GameStartTest : public StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        StartTest::TearDown();
    }
    // The cabinet from switch byte A (C: free play off unless asked).
    static void cabinet(uint8_t dip_a, bool free_play = false) {
        M68kIo.dip_a = dip_a;
        M68kIo.dip_c = free_play ? 0x88 : 0x8C;
        coin_settings_init();
    }
    static void credits(int slot, uint8_t n) { a5_wb(static_cast<uint16_t>(credit_slot(slot) + cr::kCredits), n); }
    static uint8_t credits(int slot) { return a5_b(static_cast<uint16_t>(credit_slot(slot) + cr::kCredits)); }
    // Start 1 newly pressed in this frame's latch.
    static void start1_new() {
        a5_wb(kSystemBits, kStart1Bit);
        a5_wb(kSystemBitsLast, 0);
    }
    static bool game_began() {
        return task_slot(0x00).state == kTaskNew && task_slot(0x00).entry == m68k_routine_address(game_mode_task);
    }
    static int scene_asked() {
        return scene_manager() != nullptr ? scene_manager()->Request(0) : -1;
    }
};

TEST_F(GameStartTest, InCoinModeOneCreditStartsNobody) {
    cabinet(0xBF);  // coin mode, three slots
    credits(0, 1);
    start1_new();
    M68kIo.system_port = 0xDF;  // start 2 held too, slot 2 without credits
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 0);
    EXPECT_EQ(scene_asked(), -1) << "start 1 needs two credits in coin mode";
    EXPECT_FALSE(game_began());
    EXPECT_EQ(credits(0), 1);
    // Slot 2 with two credits: start 2 starts player 2, paying both.
    credits(1, 2);
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 2);
    EXPECT_EQ(credits(1), 0);
    EXPECT_EQ(credits(0), 1);
    EXPECT_TRUE(game_began());
}

TEST_F(GameStartTest, Start1AsksForThePlayModeScene) {
    cabinet(0x10, true);  // the port layer's switches: free play
    start1_new();
    start_join_check();
    EXPECT_EQ(scene_asked(), 4);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0);
    EXPECT_FALSE(game_began());
    // Held, not new: no second request.
    scene_manager()->PopRequest();
    a5_wb(kSystemBitsLast, kStart1Bit);
    start_join_check();
    EXPECT_EQ(scene_asked(), -1);
}

TEST_F(GameStartTest, PlayModeRequestsStartPlayer1OrNobody) {
    struct Case {
        int32_t request;
        uint8_t mask;
        int32_t lobby_players;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{6, 1, 0}, Case{1, 0, 0}, Case{4, 0, 0}}) {
        std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof(TaskKernel));
        task_free_list_rebuild();
        net_lobby().requested_players = 0;
        cabinet(0x10, true);
        a5_wb(kActivePlayerMask, 0x07);  // a stale mask: cleared by the request
        play_mode_request = c.request;
        start_join_check();
        EXPECT_EQ(play_mode_request, kPlayRequestNone) << c.request;
        EXPECT_EQ(a5_b(kActivePlayerMask), c.mask) << c.request;
        EXPECT_EQ(a5_b(kStartMaskCopy), c.mask) << c.request;
        EXPECT_EQ(game_began(), c.mask != 0) << c.request;
        EXPECT_EQ(net_lobby().requested_players, c.lobby_players) << c.request;
        if (c.mask != 0) {
            EXPECT_EQ(a5_b(player_record(0) + pr::kClass), 2) << "class 2 first";
            EXPECT_EQ(a5_b(player_record(0) + pr::kActive), 1);
        }
    }
}

// The lobby needs the console's network: the request runs in a console run.
int32_t g_lobby_players = -1, g_scene = -1, g_mask = -1, g_request = 0;

TEST_F(GameStartTest, PlayModeRequest2OpensTheLobbyForThree) {
    g_lobby_players = g_scene = g_mask = -1;
    run_in_task(
        [] {
            M68kIo.dip_a = 0x10, M68kIo.dip_c = 0x88;
            coin_settings_init();
            net_lobby().requested_players = 0;
            play_mode_request = kPlayRequestWireless;
            start_join_check();
            g_request = play_mode_request;
            g_lobby_players = net_lobby().requested_players;
            g_scene = scene_manager() != nullptr ? scene_manager()->Request(0) : -1;
            g_mask = a5_b(kActivePlayerMask);
        },
        3);
    EXPECT_EQ(g_request, kPlayRequestNone);
    EXPECT_EQ(g_lobby_players, 3);
    EXPECT_EQ(g_scene, 9) << "the lobby scene";
    EXPECT_EQ(g_mask, 0);
}

TEST_F(GameStartTest, CommonSlotStartsPlayer2TheFrameAfterStart1AskedForTheScene) {
    cabinet(0xF7);  // common slot, credit mode
    credits(0, 2);
    start1_new();
    M68kIo.system_port = 0xDF;  // start 2 held
    start_join_check();
    EXPECT_EQ(scene_asked(), 4);
    EXPECT_EQ(a5_b(kActivePlayerMask), 0);
    EXPECT_EQ(credits(0), 2);
    a5_wb(kSystemBitsLast, kStart1Bit);  // start 1 no longer new
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 2);
    EXPECT_EQ(credits(0), 1) << "player 2 pays one credit from slot 1";
    EXPECT_TRUE(game_began());
}

TEST_F(GameStartTest, TheTwoPlayerCabinetHasNoThirdStartAndPlayer2TakesClass3) {
    cabinet(0xEF);  // two players, credit mode
    credits(0, 3), credits(1, 3), credits(2, 3);
    M68kIo.port_3p = 0x7F;  // start 3 held: never read
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 0);
    M68kIo.system_port = 0xDF;
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 2);
    EXPECT_EQ(a5_b(player_record(1) + pr::kClass), 3);
    EXPECT_EQ(credits(2), 3);
    // A three-player cabinet: start 3 starts player 3 from slot 3.
    std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof(TaskKernel));
    task_free_list_rebuild();
    cabinet(0xFF);
    credits(2, 1);
    a5_wb(kActivePlayerMask, 0);
    M68kIo.system_port = 0xFF;
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 4);
    EXPECT_EQ(credits(2), 0);
}

TEST_F(GameStartTest, AWirelessStartClearsTheRandomWordsAndCountersOnItsFrame) {
    struct Case {
        int32_t kept;
        uint8_t mask;
        bool cleared;
    };
    for (const Case& c : {Case{1, 3, true}, Case{2, 7, true}, Case{0, 0, false}, Case{5, 0, false}}) {
        std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof(TaskKernel));
        task_free_list_rebuild();
        cabinet(0x10, true);
        a5_wb(kActivePlayerMask, 0);
        for (int k = 0; k < kRandomWordCount; ++k) a5_ww(static_cast<uint16_t>(kRandomWords + 2 * k), 0x1000 + k);
        a5_ww(kFrameCounter, 77), a5_ww(kModeFrames, 88);
        a5_wb(kCameraMode, 1), a5_wb(kBackgroundMode, 1);
        image_ptr(kImageStageTimer)[5] = 9;
        net_lobby().game_start = 1;
        g_task_kernel.net_frame_result = c.kept;
        start_join_check();
        EXPECT_EQ(a5_b(kActivePlayerMask), c.mask) << c.kept;
        EXPECT_EQ(game_began(), c.mask != 0) << c.kept;
        for (int k = 0; k < kRandomWordCount; ++k)
            EXPECT_EQ(a5_rw(static_cast<uint16_t>(kRandomWords + 2 * k)), c.cleared ? 0 : 0x1000 + k) << c.kept;
        EXPECT_EQ(a5_rw(kFrameCounter), c.cleared ? 0 : 77) << c.kept;
        EXPECT_EQ(a5_rw(kModeFrames), c.cleared ? 0 : 88) << c.kept;
        EXPECT_EQ(a5_b(kCameraMode), c.cleared ? 0 : 1) << c.kept;
        EXPECT_EQ(a5_b(kBackgroundMode), c.cleared ? 0 : 1) << c.kept;
        EXPECT_EQ(image_ptr(kImageStageTimer)[5], c.cleared ? 0 : 9) << c.kept;
        EXPECT_EQ(net_lobby().game_start, c.cleared ? 0 : 1) << c.kept;
        EXPECT_EQ(g_task_kernel.net_frame_result, c.cleared ? 0 : c.kept) << c.kept;
    }
}

TEST_F(GameStartTest, TheFirstCreditEndsTheAttractTaskAndShowsTheCredits) {
    cabinet(0xFF);  // credit mode, three slots
    M68kRegs.D0 = 0x00;
    M68kRegs.A0 = m68k_routine_address(attract_task);
    task_create();
    start_join_check();
    EXPECT_EQ(task_slot(0x00).state, kTaskNew) << "no credits: nothing";
    // The attract sequence's clean-up clears its controller record: a mark
    // in it shows whether the clean-up ran.
    a5_wb(kAttractRecord + 4, 0x5A);
    start_join_check();
    EXPECT_EQ(a5_b(kAttractRecord + 4), 0x5A) << "no credits: no clean-up";
    credits(1, 1);  // slot 2's credit counts too
    start_join_check();
    EXPECT_EQ(task_slot(0x00).state, kTaskFree);
    EXPECT_EQ(a5_b(kCreditSlot1 + cr::kDisplayOn), 1);
    EXPECT_EQ(a5_b(kAttractRecord + 4), 0) << "the first credit: the clean-up";
    // The label's first letter and slot 2's digit are on the screen.
    EXPECT_EQ(m68k_read_w(m68k_a5_value() + 0x22000 + 128 * 6 + 100), 0xC000 + 'C');
    EXPECT_EQ(m68k_read_w(m68k_a5_value() + 0x22000 + 128 * 26 + 100), 0xC001);
    // Slot 1 cannot pay: nobody starts, and the clean-up runs only once.
    a5_wb(kAttractRecord + 4, 0x5A);
    start1_new();
    start_join_check();
    EXPECT_EQ(a5_b(kActivePlayerMask), 0);
    EXPECT_EQ(a5_b(kAttractRecord + 4), 0x5A);
}

TEST_F(GameStartTest, TheGameStartsOnSlot0WithTheFlowBlockClearedAndTheMaskKept) {
    cabinet(0xFF);
    credits(0, 2);
    a5_wb(kCreditSlot1 + cr::kDisplayOn, 1);
    std::memset(a5_ptr(kGameFlowBlock), 0x5A, kGameFlowBlockBytes);
    a5_wb(kPlayByte, 0);
    a5_wb(kActivePlayerMask, 0);
    a5_wl(0x2080, 0xFFFFFFFF), a5_wl(0x2084, 0xFFFFFFFF);
    for (int n = 0; n < 3; ++n) a5_wb(static_cast<uint16_t>(player_record(n) + 200), 0x33);
    a5_wb(class_record(2), 9);
    play_mode_request = kPlayRequestNewGame;
    start_join_check();
    EXPECT_TRUE(game_began());
    EXPECT_EQ(credits(0), 1);
    EXPECT_EQ(a5_b(kCreditSlot1 + cr::kDisplayOn), 0);
    for (uint32_t i = 0; i < kGameFlowBlockBytes; ++i) {
        const uint16_t cell = static_cast<uint16_t>(kGameFlowBlock + i);
        ASSERT_EQ(a5_b(cell), (cell == kActivePlayerMask || cell == kStartMaskCopy) ? 1 : 0) << std::hex << cell;
    }
    EXPECT_EQ(a5_rl(0x2080), 0u);
    EXPECT_EQ(a5_rl(0x2084), 0u);
    EXPECT_EQ(a5_b(class_record(2)), 0) << "the class records cleared";
    EXPECT_EQ(a5_b(player_record(1) + 200), 0) << "players not starting: records cleared";
    EXPECT_EQ(a5_b(player_record(2) + 200), 0);
    EXPECT_EQ(a5_rw(kLayerControlCopy), 0x12F8);
}

TEST_F(GameStartTest, NothingWhileAGameIsPlayed) {
    cabinet(0x10, true);
    a5_wb(kPlayByte, 1);
    play_mode_request = kPlayRequestNewGame;
    start_join_check();
    EXPECT_EQ(play_mode_request, kPlayRequestNewGame);
    EXPECT_FALSE(game_began());
}

TEST_F(GameStartTest, AStartingPlayerTakesTheFirstFreeClass) {
    cabinet(0x10, true);
    a5_wb(player_record(1), 1);
    a5_wb(player_record(1) + pr::kClass, 2);
    a5_wb(player_record(2), 1);
    a5_wb(player_record(2) + pr::kClass, 3);
    M68kRegs.A0 = 0x12345678;
    M68kRegs.D0 = 1;
    M68kRegs.A1 = 0;
    M68kRegs.D1 = 0;
    player_start();
    EXPECT_EQ(a5_b(player_record(0) + pr::kClass), 1) << "2 and 3 taken: the next preferred, 1";
    EXPECT_EQ(M68kRegs.A0, 0x12345678u);
    EXPECT_EQ(a5_b(kActivePlayerMask), 1);
}

}  // namespace
}  // namespace tallowmere_test
