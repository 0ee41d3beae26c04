/*
 * Decides on each pass of the credit task whether a game begins. start_join_check first requires
 * credits or free play, then tries a wireless start, a play-mode request and the start buttons in
 * that order. Each accepted player goes through player_start, which takes the cost, sets a bit in
 * the active mask and builds the record. A mask that isn't empty at the end leads to game_begin,
 * which clears the old screen and state around those records and creates the game task.
 */
#include "games/tallowmere/program/start/game_start.h"

#include <cstring>

#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {
namespace {

constexpr uint32_t kGameFlowLongs = 5;  // mem_clear_32n: 6 x 32 bytes

alignas(2) constexpr uint8_t kPromptRect[4] = {5, 21, 38, 4};

uint8_t slot_field(int n, uint16_t f) { return a5_b(static_cast<uint16_t>(credit_slot(n) + f)); }
bool free_play(int n) { return slot_field(n, cr::kFreePlay) != 0; }
// Free play comes first, so its cost is 0 even when the coin mode would ask for 2.
int cost_of(int n) { return free_play(n) ? 0 : slot_field(n, cr::kCoinMode) != 0 ? 2 : 1; }
bool common_slot() { return slot_field(0, cr::kCommonSlot) != 0; }
bool two_player() { return slot_field(0, cr::kTwoPlayer) != 0; }

// The system data's play mode (1 in a wireless game, 2 while its settings are up).
int32_t system_play_mode() { return net_play_mode(); }

void kill(uint8_t slot) {
    M68kRegs.D0 = slot;
    task_kill();
}

// A negative payer puts 0 in A1, which player_start takes as nobody paying.
void start(int k, int payer, int cost) {
    m68k_set_low_b(M68kRegs.D0, k);
    M68kRegs.A1 = payer < 0 ? 0 : a5_address(credit_slot(payer));
    M68kRegs.D1 = cost;
    player_start();
}

// Player 2 or 3 by its start button (the raw level).
void later_player_start(int k, bool held) {
    const int payer = common_slot() ? 0 : k - 1;
    const int cost = cost_of(payer);
    // In free play the cost is 0, so this test passes with no credits.
    if (slot_field(payer, cr::kCredits) < cost) return;
    if (system_play_mode() >= 2) return;
    if (!held) return;
    start(k, payer, cost);
    // Must follow the start, because it replaces the class player_start has just chosen.
    if (k == 2 && two_player()) a5_wb(static_cast<uint16_t>(player_record(1) + pr::kClass), 3);
}

// Results 1 and 2 start two and three players, and only player 1 is charged, from slot 1. Result 0
// starts nobody but still returns true, so the start buttons are skipped for this pass. Any other
// value returns false and lets the local checks go on.
bool wireless_start() {
    dip_switches_apply();
    difficulty_setup();
    const int32_t k = g_task_kernel.net_frame_result;
    if (k == 1 || k == 2) {
        player_records_clear();
        start(1, 0, cost_of(0));
        start(2, -1, 0);
        if (k == 2) start(3, -1, 0);
        // Cleared once used, so the same result can't start the players a second time.
        g_task_kernel.net_frame_result = 0;
        net_lobby_game_start_clear();
        std::memset(image_ptr(kImageStageTimer), 0, kStageTimerBytes);
        a5_wb(kCameraMode, 0);
        a5_wb(kBackgroundMode, 0);
        a5_ww(kFrameCounter, 0);
        a5_ww(kModeFrames, 0);
        random_words_clear();
    }
    return k >= 0 && k <= 2;
}

// Step 6: the play-mode request and start 1; true when it goes to the end.
bool request_or_start1() {
    const int32_t r = play_mode_request;
    if (r != kPlayRequestNone) {
        // Cleared as soon as it is taken, so each request is served once.
        play_mode_request = kPlayRequestNone;
        scene_set_menu_lock(-1, 0);
        a5_wb(kActivePlayerMask, 0);
        dip_switches_apply();
        difficulty_setup();
        if (r == kPlayRequestNewGame || r == kPlayRequestContinue) {
            start(1, 0, cost_of(0));
            return true;
        }
        if (r == kPlayRequestWireless) net_start_lobby(kLobbyPlayers);
    }
    // Keeps only bits that are set now and were clear last time: 0x10 after 0x00 counts as a
    // press, 0x10 after 0x10 is a held button and doesn't.
    const uint8_t pressed = a5_b(kSystemBits) & static_cast<uint8_t>(~a5_b(kSystemBitsLast));
    if (system_play_mode() == 2) return false;
    if ((pressed & kStart1Bit) == 0) return false;
    if (attract_first_time != 0)
        attract_leave();
    else
        scene_request(kPlayModeScene);
    return true;
}

// Runs after the players' records are built, so it may clear only what doesn't belong to them. The
// mask is read before the clearing and written back after it, so the choice of players survives
// whatever the clears cover.
void game_begin() {
    const uint8_t mask = a5_b(kActivePlayerMask);
    a5_ww(kLayerControlCopy, 0x12F8);
    if (free_play(0)) {
        // In free play start_join_check skips the step that ends task 0x00 at the first credit, so
        // it is ended here.
        kill(0x00), kill(0x10), kill(0x30);
        a5_wb(kFadeMask, 15);
        palette_bright_zero();
        sprite_tables_clear();
        text_planes_clear();
        scroll2_map_clear();
        scroll3_map_clear();
    } else {
        a5_ww(kFadeFrames, 1);
        a5_wb(kFadeMask, 15);
        palette_fade_out16();
        text_planes_clear();
    }
    a5_wl(kAttractRecord, 0);
    a5_wl(kAttractRecord + 4, 0);
    class_records_clear();
    constexpr void (*kClears[3])() = {player_record_clear_1, player_record_clear_2, player_record_clear_3};
    // Clears only the records of players who aren't starting: mask 5 (players 1 and 3) clears
    // player 2 alone.
    for (int n = 0; n < 3; ++n)
        if ((mask & (1u << n)) == 0) kClears[n]();
    kill(0x10);
    M68kRegs.A0 = a5_address(kGameFlowBlock);
    M68kRegs.D1 = kGameFlowLongs;
    mem_clear_32n();
    a5_wb(kActivePlayerMask, mask);
    a5_wb(kStartMaskCopy, mask);
    // Lets the first credit seen after this game set up the credit display again.
    a5_wb(kCreditSlot1 + cr::kDisplayOn, 0);
    m68k_set_low_b(M68kRegs.D0, 0x00);
    M68kRegs.A0 = m68k_routine_address(game_mode_task);
    task_create();
}

}  // namespace

// Without free play, no credits in any slot ends the pass before the wireless start, the requests
// and the buttons are looked at. Once player 1's side has settled the pass, the buttons of players
// 2 and 3 are not read. Both of those can start in the same pass, giving mask 6.
void start_join_check() {
    m68k_load_a5();
    if (a5_b(kPlayByte) != 0) return;
    bool slot1_pays = true;
    if (!free_play(0)) {
        if (slot_field(0, cr::kCredits) + slot_field(1, cr::kCredits) + slot_field(2, cr::kCredits) == 0) return;
        // The flag makes this clean-up run once, at the first credit, while the display below is
        // redrawn on each pass.
        if (slot_field(0, cr::kDisplayOn) == 0) {
            a5_wb(kCreditSlot1 + cr::kDisplayOn, 1);
            kill(0x00);
            attract_leave_cleanup();
            M68kRegs.A4 = m68k_address(kPromptRect);
            rect_clear();
        }
        M68kRegs.A1 = a5_address(kCreditSlot1);
        credit_display();
        credit_counts_draw();
        // With a cost of 2 and one credit in slot 1 this is false, which also holds back wireless
        // starts and play-mode requests. Players 2 and 3 are still checked against their own
        // payer.
        slot1_pays = slot_field(0, cr::kCredits) >= cost_of(0);
    }
    bool to_end = false;
    if (slot1_pays) {
        g_task_kernel.reset_word = 0;
        net_notice_state_set(1);
        if (net_lobby_game_start() > 0) to_end = wireless_start();
        if (!to_end) to_end = request_or_start1();
    }
    if (!to_end) {
        // The port bits are active low. These two buttons act on their level, so one already held
        // when the credit arrives starts its player at once.
        later_player_start(2, (M68kIo.system_port & 0x20) == 0);
        if (!two_player()) later_player_start(3, (M68kIo.port_3p & 0x80) == 0);
    }
    a5_wb(kStartMaskCopy, a5_b(kActivePlayerMask));
    if (a5_b(kActivePlayerMask) == 0) return;
    game_begin();
}

void player_start() {
    const uint32_t a0 = M68kRegs.A0;
    const int k = m68k_low_b(M68kRegs.D0);
    // A number outside 1 to 3 returns before any credit is taken or any mask bit set.
    if (k < 1 || k > 3) return;
    if (M68kRegs.A1 != 0) {
        const uint32_t at = M68kRegs.A1 + cr::kCredits;
        const uint32_t cost = static_cast<uint32_t>(M68kRegs.D1);
        // Stops at 0 instead of wrapping the byte when the record holds less than the cost.
        m68k_write_b(at, m68k_read_b(at) >= cost ? m68k_read_b(at) - cost : 0);
    }
    // The shift binds before the OR: player 3 adds 1 << 2, which is 4.
    a5_wb(kActivePlayerMask, a5_b(kActivePlayerMask) | 1u << (k - 1));
    constexpr void (*kInits[3])() = {player_record_init_1, player_record_init_2, player_record_init_3};
    kInits[k - 1]();
    M68kRegs.A0 = a5_address(player_record(k - 1));
    // Written after the record's init, which would otherwise have the last word on the class.
    // class_is_free then tests this choice through A0, and a D0 of 0 has player_class_auto pick
    // another.
    a5_wb(static_cast<uint16_t>(player_record(k - 1) + pr::kClass), 2);
    class_is_free();
    if (M68kRegs.D0 == 0) player_class_auto();
    player_level_threshold_init();
    M68kRegs.A0 = a0;
}

}  // namespace tallowmere
