// New game, the start of a turn, the play frame and the score.
#include "games/fennimor/program/play_turns.h"

#include <cstring>

#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/barrel_animations.h"
#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/flow/panel.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/hazards.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hidden_item.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/roamer.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play/sweep.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_arith.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"

namespace fennimor {

namespace {

// Sets up a new game's player record, starts each turn from its saved copy, runs the frame of play
// and keeps the score. z80_play_frame calls the play routines in a fixed order, then either ends
// the stage, takes a life or ends the game by setting the game substate. A turn works on the live
// record, which is written back to the saved copy after a lost life, so changes not copied back
// are gone at the next z80_player_start.
uint8_t& record_byte(int field) { return Z80Memory[static_cast<uint16_t>(kPlayerRecord + field)]; }

void copy_bytes(uint16_t to, uint16_t from, int count) {
    for (int i = 0; i < count; ++i) {
        Z80Memory[static_cast<uint16_t>(to + i)] = Z80Memory[static_cast<uint16_t>(from + i)];
    }
}

// The first of the two 3-byte BCD numbers is greater (most significant first).
bool bcd_above(uint16_t a, uint16_t b) {
    // BCD bytes order like plain numbers, so the first differing byte decides. Equal numbers
    // return false, so a score that only ties the top score does not replace it.
    for (int i = 0; i < 3; ++i) {
        const uint8_t x = Z80Memory[static_cast<uint16_t>(a + i)];
        const uint8_t y = Z80Memory[static_cast<uint16_t>(b + i)];
        if (x != y) return x > y;
    }
    return false;
}

// A binary setting as two BCD digits (ADD then DAA).
uint8_t to_bcd(uint8_t value) {
    // DAA corrects a low digit above 9, so 10 (0x0A) becomes 0x10 and 15 becomes 0x15. It cannot
    // convert larger binary values: 16 is already 0x10 and stays so.
    Z80Regs.A = value;
    Z80Regs.flag_h = 0;
    Z80Regs.flag_c = 0;
    z80_add_a_n(0);
    z80_daa();
    return Z80Regs.A;
}

// BCD word sum `a` + `b` (low bytes first, then the high bytes with the carry).
uint16_t bcd_add16(uint16_t a, uint16_t b) {
    // Each DAA leaves a decimal carry for the next byte: 0x0095 + 0x0010 gives low byte 0x05 with
    // carry, then high byte 0x01, so 0x0105. A carry out of the high byte is dropped.
    Z80Regs.A = static_cast<uint8_t>(a);
    z80_add_a_n(b & 0xFF);
    z80_daa();
    const uint8_t low = Z80Regs.A;
    Z80Regs.A = static_cast<uint8_t>(a >> 8);
    z80_adc_a_n(b >> 8);
    z80_daa();
    return static_cast<uint16_t>(Z80Regs.A << 8 | low);
}

constexpr uint16_t kThresholdEnd = 0x1000;  // thresholds end at a shown 10,000,000

void score_addition(uint8_t index) {
    if (Z80Memory[kGameMode] == 1) return;  // the attract demo scores nothing
    const uint16_t points = Z80Memory.read16(static_cast<uint16_t>(kRomScoreTable + 2 * index));
    uint8_t* score = &Z80Memory.bytes[kScoreP1];
    // The score is stored most significant byte first, so the addition runs from score[2] back to
    // score[0]. The carry flag links the three steps, and nothing that changes flags may come
    // between them. For example 0x009950 plus 0x0100 makes the middle byte 0x00 with carry, then
    // 0x010050.
    Z80Regs.A = score[2];
    z80_add_a_n(points & 0xFF);
    z80_daa();
    score[2] = Z80Regs.A;
    Z80Regs.A = score[1];
    z80_adc_a_n(points >> 8);
    z80_daa();
    score[1] = Z80Regs.A;
    Z80Regs.A = score[0];
    z80_adc_a_n(0);
    z80_daa();
    score[0] = Z80Regs.A;

    const uint16_t threshold = Z80Memory.read16(kPlayerRecord + kRecordThreshold);
    const uint16_t high_bytes = static_cast<uint16_t>(score[0] << 8 | score[1]);
    // The threshold is compared with the upper two score bytes only, and 0 means no further extra
    // lives. One pass gives at most one life, even if the score has also passed the next
    // threshold.
    if (threshold != 0 && high_bytes >= threshold) {
        ++record_byte(kRecordLives);
        z80_queue_command(9, 0);
        music_hook_k();
        ++record_byte(kRecordExtraLives);
        uint16_t next;
        // The first extra life moves on to the stored second threshold; later ones add the repeat
        // value one digit up. With a repeat of 5, 0x0120 becomes 0x0170. At 0x1000 or more, 0 is
        // stored, which switches the test above off.
        if (record_byte(kRecordExtraLives) == 1) {
            next = Z80Memory.read16(kPlayerRecord + kRecordThreshold2);
        } else {
            next = bcd_add16(threshold, static_cast<uint16_t>(to_bcd(Z80Memory[kBonusRepeat]) << 4));
            if (next >= kThresholdEnd) next = 0;
        }
        Z80Memory.write16(kPlayerRecord + kRecordThreshold, next);
    }

    if (bcd_above(kScoreP1, kTopScore)) {
        copy_bytes(kTopScore, kScoreP1, 3);
        z80_draw_top_score();
    }
    z80_run_command(2, 0);
}

}  // namespace

uint8_t lives_for_setting(unsigned setting) {
    constexpr unsigned last = sizeof kLivesTable - 1;
    return kLivesTable[setting < last ? setting : last];
}

void z80_add_score(uint8_t index) {
    // Double points are two full additions, not one doubled sum, so each checks the threshold and
    // each can give a life.
    if (index > 20) {
        score_addition(static_cast<uint8_t>(index - 21));
        score_addition(static_cast<uint8_t>(index - 21));
    } else {
        score_addition(index);
    }
    if (Z80Memory[kTopScore + 1] >= 0x70) score_flag = 1;
}

void z80_new_game_records() {
    std::memset(&Z80Memory.bytes[kPlayerRecord], 0, kPlayerRecordBytes);
    record_byte(kRecordLives) = lives_for_setting(lives_setting);
    record_byte(kRecordStageIndex) = 0;
    record_byte(kRecordCleared) = 0;
    record_byte(kRecordStageNumber) = 1;
    record_byte(kRecordFirstStart) = 1;
    // The first threshold is moved up one digit as it stands, so the setting must already be BCD,
    // while the repeat value is converted first.
    Z80Memory.write16(kPlayerRecord + kRecordThreshold, static_cast<uint16_t>(Z80Memory[kBonusFirst] * 16));
    Z80Memory.write16(kPlayerRecord + kRecordThreshold2,
                      static_cast<uint16_t>(to_bcd(Z80Memory[kBonusRepeat]) * 16));
    // The copy has to come after every field is set, because z80_player_start loads the live
    // record from it.
    copy_bytes(kSavedPlayerRecord, kPlayerRecord, kPlayerRecordBytes);
    for (int i = 0; i < 6; ++i) Z80Memory[static_cast<uint16_t>(0xD043 + i)] = 0x20;
    Z80Memory[0xD049] = 0x30;
    std::memset(&Z80Memory.bytes[kScoreP1], 0, 3);
    z80_queue_command(0, 1);
    z80_queue_command(1, 1);
    for (int i = 0; i < 7; ++i) Z80Memory[static_cast<uint16_t>(0xD059 + i)] = 0x20;
}

void z80_player_start() {
    z80_clear_objects();
    z80_hide_sprites();
    Z80Memory[kSceneStep] = 0;
    z80_queue_command(10, 0);
    Z80Memory[kFlipP2] = 0;
    Z80Memory[kSceneStep] = 0;
    Z80Memory[kSceneTimer] = 0;
    copy_bytes(kPlayerRecord, kSavedPlayerRecord, kPlayerRecordBytes);

    // Without the first-start flag the turn skips the stage number and the save check. The normal
    // game goes to the next substate; the remix starts music and waits through substate 20.
    if (record_byte(kRecordFirstStart) == 0) {
        if (remix == 0) {
            ++Z80Memory[kGameSubstate];
        } else {
            music_hook_c();
            remix_wait = 32;
            Z80Memory[kGameSubstate] = 20;
        }
        return;
    }
    if (save_content_is_dirty() != 0) {
        save_content_restore_block();
        // The top score is compared again after the restore, so that it is not left below the
        // score now in memory.
        if (bcd_above(kScoreP1, kTopScore)) copy_bytes(kTopScore, kScoreP1, 3);
        z80_run_command(2, 0);
        z80_run_command(3, 0);
        z80_run_command(9, 0);
        Z80Memory[kGameSubstate] = 7;
        return;
    }
    stage_number_draw();
    z80_queue_command(9, 0);
    Z80Memory[kGameSubstate] = 16;
}

void z80_play_frame() {
    z80_vib_hold_step();

    play_timers();
    hazards_step();
    pirate_release();
    sweep_step();
    special_barrels_flash();
    z80_action_trigger();
    // The cheat gives the hero a second step in the same frame. The state is tested before the
    // extra step only, so the normal step runs whatever the extra one did.
    if (cheat_is_on(9) != 0 && Z80Memory[kPlayerObject] == 0xFF) hero_step();
    hero_step();
    item_step();
    roamer_step();
    pirate_loop();
    contents_step();
    hit_tests();
    breaking_barrels_step();
    pirates_left_draw();

    if (Z80Memory[kPlayerObject] != 0) {
        // With the player still there, the stage ends only when no pirate is in use and the hold
        // byte is 0; otherwise play goes on next frame.
        if (Z80Memory[kPiratesInUse] != 0 || record_byte(kRecordStageHold) != 0) return;
        const uint8_t stage_number = record_byte(kRecordStageNumber);
        // The stage number is BCD, so 0x16 is stage 16. From there on the furthest stage stays at
        // 16.
        if (stage_number >= 0x16) {
            recorder_note_game_end();
            furthest_stage = 16;
        } else if (record_byte(kRecordStageIndex) + 1 >= furthest_stage) {
            // The index counts from 0, so + 2 is the number of the stage after this one: clearing
            // index 3 (stage 4) with furthest_stage at 4 raises it to 5. Replaying an earlier
            // stage leaves it alone.
            furthest_stage = static_cast<uint8_t>(record_byte(kRecordStageIndex) + 2);
        }
        music_hook_l();
        Z80Memory[kStepTimer] = 0x80;
        ++Z80Memory[kGameSubstate];
        return;
    }

    music_pending_clear();
    // From here on a life has been lost. The stage's state is saved before the life count is
    // looked at, so this happens on the last life too.
    copy_bytes(kSavedStageState, kStageState, kStageStateBytes);
    --record_byte(kRecordLives);
    if (record_byte(kRecordLives) == 0) {
        recorder_note_score(0);
        Z80Memory[kGameSubstate] = 8;
        Z80Memory[kStepTimer] = 0xF0;
        z80_hide_sprites();
        z80_clear_text_area();
        z80_game_over_caption();
        music_hook_n();
        // Written after z80_hide_sprites, which works on the same sprites; this fills sprite 2, 8
        // bytes into the table.
        const uint8_t sprite2[4] = {0xE7, 0x00, 0x90, 0x7B};
        for (int i = 0; i < 4; ++i) Z80Memory[static_cast<uint16_t>(kSpriteTable + 8 + i)] = sprite2[i];
        return;
    }
    // The life is taken off before this copy, so the next turn loads the reduced count. Substate 1
    // then starts that turn.
    copy_bytes(kSavedPlayerRecord, kPlayerRecord, kPlayerRecordBytes);
    Z80Memory[kGameSubstate] = 1;
}

}  // namespace fennimor
