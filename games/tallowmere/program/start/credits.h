// Coins and credits: the three 16-byte credit records (the coin inputs and
// players 1-3), the coinage from switch byte A, the vertical blank's coin
// step, the credit task of slot 0x40 (credits, coin locks, coin meters, the
// start check, the random words), and the credit display while no game is
// played. Translated routines; A0 (or A1 for the display) = the record.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint16_t kCreditSlot1 = 0x9150;
constexpr uint16_t kCreditSlot2 = 0x9160;
constexpr uint16_t kCreditSlot3 = 0x9170;
constexpr uint16_t kCreditRecordBytes = 16;
constexpr uint16_t credit_slot(int n) { return static_cast<uint16_t>(kCreditSlot1 + kCreditRecordBytes * n); }

namespace cr {
constexpr uint16_t kPulse = 0;         // frames the coin input has been active, 0-50
constexpr uint16_t kCoins = 1;         // coins waiting to be turned into credits
constexpr uint16_t kCredits = 2;       // 0-9
constexpr uint16_t kMeter = 3;         // coin-meter pulses still to give
constexpr uint16_t kCoinsPerGroup = 4;
constexpr uint16_t kCreditsPerGroup = 5;
constexpr uint16_t kDisplayOn = 6;     // slot 1: set by the first credit, cleared at a start
constexpr uint16_t kServiceLatch = 7;
constexpr uint16_t kFreePlay = 8;      // 4 when on
constexpr uint16_t kCoinMode = 9;      // 4 when on: a start costs 2 credits
constexpr uint16_t kBlink = 10;        // 0-63
constexpr uint16_t kPromptShown = 11;  // 4 x the common prompt last drawn
constexpr uint16_t kCommonSlot = 12;   // 2 when on: every player pays from slot 1
constexpr uint16_t kTwoPlayer = 13;    // 1 on a two-player cabinet
}  // namespace cr

constexpr uint16_t kLatchA = 0x8F10;
constexpr uint16_t kLatchB = 0x8F11;
constexpr uint16_t kLatchBCopy = 0x0F10;  // word: its low byte takes latch B
constexpr uint8_t kCreditSound = 26;
constexpr uint8_t kCreditTaskSlot = 0x40;
constexpr int kMaxCredits = 9;
constexpr int kCoinStuck = 50;

// The boot's set-up of the three records from switch bytes A and C.
void coin_settings_init();
// The vertical blank's step of the three coin inputs; keeps D0 and A0.
void coin_input_step();
// A0 = record, D0 = the input bit's level (0 closed).
void coin_pulse_count();
[[noreturn]] void credit_task();
void coin_credits_update();
// A0 = record, D1 = system_port.
void coin_to_credit();
// A0 = record, D0 = credits to add.
void credit_add();
void coin_lock_update();
// A0 = record, D0 = the latch bits it drives.
void coin_lock_slot();
// D0 = bits; D0 comes back unchanged.
void latch_a_set();
void latch_a_clear();
void latch_b_set();
void latch_b_clear();
void coin_meters_step();
// A0 = record, D0 = mask: at most one 6-frame pulse a call.
void coin_meter_pulse();

// The credit display (A1 = slot 1): the legal notice and the prompts.
void credit_display();
// The label and the credit digits under the display (the start check draws them).
void credit_counts_draw();
// D0 = value, D1 = attribute, A4 = cell.
void credit_digit_put();
void credit_prompt_common();
void credit_prompt_choose();
void credit_prompts_slots();
// A1 = record, D0 = its table of three texts (0-3: slot 1, slot 2, slot 2 at
// the third position, slot 3).
void credit_prompt_slot();

}  // namespace tallowmere
