#include "games/tallowmere/program/start/player_join.h"

#include "games/tallowmere/data/start_texts.h"
#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/port/net_play_hooks.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/program/start/game_start.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/camera/playfield.h"
#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/start/task_sleeps.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {
namespace {

using namespace join;

enum JoinText { kInsertCoin, kPushStart, kJoined, kContinueText, kDropOutText, kBlankText };

constexpr uint16_t kContinueFlag = 0x40;  // dip_c bit 6 set: no continues
constexpr uint8_t kLastStage = 15, kEndingMode = 24;
constexpr uint8_t kBlinkHalf = 32;
constexpr uint32_t kTextRow = 2, kCountColumn = 12;

uint32_t rec() { return M68kRegs.A0; }
uint8_t get(uint16_t f) { return m68k_read_b(rec() + f); }
void put(uint16_t f, uint32_t v) { m68k_write_b(rec() + f, v); }
uint8_t credit(uint16_t f) { return m68k_read_b(M68kRegs.A1 + f); }
int player() { return get(pr::kIndex) % 3; }
uint8_t bit() { return static_cast<uint8_t>(1u << player()); }

bool start_held(int n) {
    if (n == 0) return (M68kIo.system_port & 0x10) == 0;
    if (n == 1) return (M68kIo.system_port & 0x20) == 0;
    return (M68kIo.port_3p & 0x80) == 0;
}

bool free_play() { return credit(cr::kFreePlay) != 0; }
int join_cost() { return credit(cr::kCoinMode) != 0 ? 2 : 1; }
// Credits taken from the paying record; nothing in free play.
void pay(int cost) {
    if (free_play()) return;
    const uint8_t c = credit(cr::kCredits);
    m68k_write_b(M68kRegs.A1 + cr::kCredits, c >= cost ? c - cost : 0);
}

void show(JoinText which) {
    const uint32_t a0 = M68kRegs.A0, a1 = M68kRegs.A1;
    M68kRegs.A4 = m68k_address(join_text(player(), which));
    words_draw();
    M68kRegs.A0 = a0, M68kRegs.A1 = a1;
}

uint8_t frames_step() {
    const uint8_t f = static_cast<uint8_t>((get(kFrames) + 1) & 63);
    put(kFrames, f);
    return f;
}

// The prompt of a waiting player: none in the last stage or the ending, the
// start prompt when the credits allow a join, else the coin prompt; blinking.
void prompt_show(bool can_join) {
    const uint8_t f = frames_step();
    if (a5_b(kStageNumber) >= kLastStage || a5_b(kGameMode) >= kEndingMode) return;
    show(f >= kBlinkHalf ? kBlankText : can_join ? kPushStart : kInsertCoin);
}

bool credits_allow(int cost) { return free_play() || credit(cr::kCredits) >= cost; }

// The set-up of a joining or continuing player: its class, the class
// record, stats and threshold, the place in the stage, vitality full.
void player_setup() {
    class_is_free();
    if (M68kRegs.D0 == 0) player_class_auto();
    class_record_sync();
    player_stats_update();
    player_level_threshold_init();
    obj_place_free();
    m68k_write_l(rec() + kPosition, kJoinPosition);
    m68k_write_w(rec() + pr::kVitality, m68k_read_w(rec() + pr::kMaxVitality));
}

void count_draw() {
    const uint32_t a1 = M68kRegs.A1;
    const uint32_t column = kCountColumn + 16u * static_cast<uint32_t>(player()) + 2;
    M68kRegs.A1 = m68k_a5_value() + kTextPlane1 + kColumnBytes * column + 4 * kTextRow;
    M68kRegs.D0 = get(kCount);
    number2_put();
    M68kRegs.A1 = a1;
}

void continue_take() {
    pay(1);
    put(pr::kActive, 1);
    put(1, 1);
    m68k_write_l(rec() + kPosition, kJoinPosition);
    m68k_write_l(rec() + kState, 0);
    const uint32_t score = m68k_read_l(rec() + pr::kScore);
    if (score >= m68k_read_l(rec() + pr::kBestScore)) m68k_write_l(rec() + pr::kBestScore, score);
    put(pr::kLives, a5_rw(kLivesSetting) & 0xFF);
    m68k_write_l(rec() + pr::kNextExtendIn, kFirstExtend[a5_rw(kExtendSetting) & 3]);
    player_setup();
    show(kBlankText);
    recorder_note_continue(player());
}

void continue_end() {
    shell_request_save();
    net_player_join(player());
    put(kState, 12);
    put(kFrames, 0), put(kCount, 0), put(kByte99, 0), put(kShown, 0);
    put(kByte100, 5);
    m68k_write_l(rec() + kPosition, 0);
    show(kBlankText);
}

// The wireless game's last second of the count, as the shell's play states
// have it: a START seen while the count shows 1 opens the status window (on
// the console of that player; the others take the player's choice from the
// game's stream) instead of continuing at once. While the player decides the
// count waits; a join takes the continue, a quit or a halt ends it (the drop
// out then leaves the game through the leave handshake). True when the
// decision took this frame's step.
constexpr int32_t kSlotStartSeen = 0, kSlotFree = 3;                  // the shell's slot states
constexpr int32_t kPlayJoined = 1, kPlayDeciding = 2;                  // the system data's play states
bool wireless_last_count() {
    if (net_session_active() == 0) return false;
    const int n = player();
    if (get(kCount) == 1 && net_player_slot_state(n) == kSlotFree) net_check_start(n);
    if (net_player_slot_state(n) != kSlotStartSeen) return false;
    const int32_t state = SystemDataRef()->playerState[n];
    if (state == kPlayDeciding) return true;
    if (state == kPlayJoined) {
        net_player_slot_reset(n);
        continue_take();
    } else {
        continue_end();
    }
    return true;
}

}  // namespace

void player_join_task() {
    m68k_load_a5();
    const int n = (task_slot_index(g_task_kernel.current) - 5) % 3;
    const uint16_t record = player_record(n);
    a5_wb(static_cast<uint16_t>(record + pr::kIndex), n);
    const auto credit_record = [n] {
        const uint16_t own = credit_slot(n);
        return a5_b(static_cast<uint16_t>(own + cr::kCommonSlot)) != 0 ? kCreditSlot1 : own;
    };
    for (;;) {
        if (n == 2 && a5_b(static_cast<uint16_t>(credit_record() + cr::kTwoPlayer)) != 0) break;
        M68kRegs.A0 = a5_address(record);
        M68kRegs.A1 = a5_address(credit_record());
        player_join_step();
        M68kRegs.D0 = 1;
        task_sleep();
    }
    // A two-player cabinet: player 3 never joins; its task keeps the panels'
    // two-player frame drawn.
    for (;;) {
        if (a5_b(kEndingFlag) == 0 && a5_b(kGameMode) != kGameOverMode) {
            M68kRegs.A4 = m68k_address(panel_two_player_frame());
            words_draw();
            task_sleep_60();
        } else {
            task_sleep_1();
        }
    }
}

void player_join_step() {
    m68k_load_a5();
    if (get(pr::kActive) != 0 || a5_b(kEndingFlag) != 0) return;
    constexpr M68kRoutine kStates[5] = {join_prompt, join_ready, join_continue, join_name_entry, join_drop_out};
    const uint8_t state = get(kState);
    if (state % 4 == 0 && state / 4 < 5) kStates[state / 4]();
    if (a5_b(kActivePlayerMask) == 0) a5_wb(kGameMode, kGameOverMode);
}

void join_prompt() {
    a5_wb(kActivePlayerMask, a5_b(kActivePlayerMask) & static_cast<uint8_t>(~bit()));
    prompt_show(credits_allow(join_cost()));
    put(kState, 4);
}

void join_ready() {
    const bool can_join = credits_allow(join_cost());
    prompt_show(can_join);
    if (!can_join || !start_held(player())) return;
    pay(join_cost());
    difficulty_raise();
    const int n = player();
    constexpr M68kRoutine kInits[3] = {player_record_init_1, player_record_init_2, player_record_init_3};
    kInits[n]();
    a5_wb(kActivePlayerMask, a5_b(kActivePlayerMask) | bit());
    player_class_auto();
    player_setup();
    show(kJoined);
}

void join_continue() {
    scene_set_menu_lock(-1, 1);
    if ((M68kIo.dip_c & kContinueFlag) != 0) {
        continue_end();
        return;
    }
    if (net_session_active() != 0 && notice_flag == 0) return;
    if (wireless_last_count()) return;
    if (get(kShown) == 0) {
        put(kShown, 1);
        put(kFrames, 0);
        put(kCount, kContinueCount);
    }
    if (get(kFrames) + 1 >= kContinueFrames) {
        put(kFrames, 0);
        put(kCount, get(kCount) - 1u);
    } else {
        put(kFrames, get(kFrames) + 1u);
    }
    show(kContinueText);
    count_draw();
    if (start_held(player()) && credits_allow(1)) {
        continue_take();
        return;
    }
    if (get(kCount) == 0) continue_end();
}

void join_name_entry() {
    name_entry_step();
    if (get(ne::kState) < 6) return;
    put(kState, 16);
    for (uint16_t f = kFrames; f <= 102; ++f) put(f, 0);
    m68k_write_l(rec() + kPosition, 0);
}

void join_drop_out() {
    if (start_held(player())) {
        put(kCount, kDropOutCount);
    } else {
        const uint8_t f = frames_step();
        if (f == 0) put(kCount, get(kCount) + 1u);
        show(f >= kBlinkHalf ? kBlankText : kDropOutText);
    }
    if (get(kCount) < kDropOutCount) return;
    tallowmere::net_player_quit(player());
    a5_wb(kActivePlayerMask, a5_b(kActivePlayerMask) & static_cast<uint8_t>(~bit()));
    show(kBlankText);
    put(kState, 0);
    put(kFrames, 0), put(kCount, 0);
}

}  // namespace tallowmere
