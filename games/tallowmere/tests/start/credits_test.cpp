// Coins and credits: the records from the switches, the coin pulses (bounce,
// stuck switch), coin groups into credits with the cap and sound 26, the
// service switch once per press, the coin-accept bits and their copies, the
// meter's 6-frame pulse, the label and digit positions of every cabinet, the
// common prompt redrawn only when it changes, the slot prompts' places.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/start/start_fixture.h"

namespace tallowmere_test {
namespace {

// The tests drive the coin, credit and prompt routines directly: each sets active-low switch bytes
// in M68kIo, calls coin_settings_init to rebuild the three slot records, then steps the routine
// under test and reads back work RAM, latch bytes or plane 1 cells. The init call has to follow
// the switch change and come before a test writes its own credits, since it zeroes the counters as
// well as loading the settings. Routines that take a slot get its address in A0 or A1, as 68000
// code would. Only the meter test runs inside a kernel task, because a pulse spans frames.
class CreditsTest : public StartTest {};

// Slots count from 0 here, so slot 0 is the record at kCreditSlot1. The cast keeps the sum a
// 16-bit A5 offset.
uint8_t field(int slot, uint16_t f) { return a5_b(static_cast<uint16_t>(credit_slot(slot) + f)); }
void set_field(int slot, uint16_t f, uint8_t v) { a5_wb(static_cast<uint16_t>(credit_slot(slot) + f), v); }

// Plane 1's cell at (column, row): code and attribute.
uint16_t cell_code(int column, int row) {
    // The plane is stored column by column, four bytes a cell with the code word first. Row 25
    // therefore lies 100 bytes into its column.
    return m68k_read_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * column + 4 * row);
}
uint16_t cell_attribute(int column, int row) {
    return m68k_read_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * column + 4 * row + 2);
}
// Plants a code that is neither text nor the blank 0xC020. If it is still there after a call, the
// routine left the cell alone; if it reads 0xC020, the area was cleared.
void cell_mark(int column, int row) {
    m68k_write_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * column + 4 * row, 0x1234);
}
// Letters are their ASCII code over 0xC000, so a space is 0xC020. Credit digits don't go through
// this: they are 0xC000 plus the plain value.
constexpr uint16_t text_code(char c) { return static_cast<uint16_t>(0xC000 + c); }

TEST_F(CreditsTest, SettingsComeFromSwitchBytesAAndC) {
    struct Case {
        const char* name;
        uint8_t dip_a, dip_c;
        uint8_t free, coins, credits, common, two, coin_mode;
    };
    // A cleared bit means a switch is on. In byte A the low three bits, inverted, are the coinage:
    // 0xFA gives 5, which is 2 coins for 1 credit. Bit 3 selects the common slot, bit 4 two
    // players and bit 6 coin mode; 0xE7 clears bits 3 and 4. Bit 2 of byte C is free play. Coin
    // mode forces 1 coin, 1 credit whatever the coinage, as 0xB8 shows. The flags are stored as 4,
    // 2, 1 and 4, not as plain ones.
    const Case cases[] = {
        {"the port layer's bytes", 0x10, 0x88, 4, 1, 1, 2, 0, 4},
        {"every switch off", 0xFF, 0xFF, 0, 1, 1, 0, 0, 0},
        {"coinage 1", 0xFE, 0xFF, 0, 1, 2, 0, 0, 0},
        {"coinage 4", 0xFB, 0xFF, 0, 1, 6, 0, 0, 0},
        {"coinage 5", 0xFA, 0xFF, 0, 2, 1, 0, 0, 0},
        {"coinage 7", 0xF8, 0xFF, 0, 4, 1, 0, 0, 0},
        {"common slot, two players", 0xE7, 0xFF, 0, 1, 1, 2, 1, 0},
        {"coin mode over coinage 7, free play", 0xB8, 0xFB, 4, 1, 1, 0, 0, 4},
    };
    for (const Case& c : cases) {
        // Fills the records with junk first, so a zero found afterwards was written by the init
        // and not left over from fresh memory.
        for (int s = 0; s < 3; ++s)
            for (uint16_t f = 0; f < 16; ++f) set_field(s, f, 0x77);
        M68kIo.dip_a = c.dip_a, M68kIo.dip_c = c.dip_c;
        coin_settings_init();
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(field(s, cr::kFreePlay), c.free) << c.name << " slot " << s;
            EXPECT_EQ(field(s, cr::kCoinsPerGroup), c.coins) << c.name;
            EXPECT_EQ(field(s, cr::kCreditsPerGroup), c.credits) << c.name;
            EXPECT_EQ(field(s, cr::kCommonSlot), c.common) << c.name;
            EXPECT_EQ(field(s, cr::kTwoPlayer), c.two) << c.name;
            EXPECT_EQ(field(s, cr::kCoinMode), c.coin_mode) << c.name;
            for (uint16_t f : {0, 1, 2, 3, 6, 7, 10, 11, 14, 15}) EXPECT_EQ(field(s, f), 0) << c.name << " +" << f;
        }
    }
}

TEST_F(CreditsTest, ACoinIsAPulseOf2To49Frames) {
    struct Case {
        int frames;
        uint8_t coins;
    };
    // Both edges of the accepted range are tried: 1 frame is bounce, 2 and 49 count, 50 is a stuck
    // switch. The result is read after one released step, because the length of a pulse is known
    // only once the input goes back up.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{49, 1}, Case{50, 0}, Case{80, 0}}) {
        M68kIo.dip_a = 0xFF;
        coin_settings_init();
        for (int input = 0; input < 3; ++input) {
            M68kIo.system_port = 0xFF, M68kIo.port_3p = 0xFF;
            for (int f = 0; f < c.frames; ++f) {
                // The inputs are active low: bits 0 and 1 of the system port for the first two,
                // bit 6 of the third player's port for the third.
                if (input == 0) M68kIo.system_port = 0xFE;
                if (input == 1) M68kIo.system_port = 0xFD;
                if (input == 2) M68kIo.port_3p = 0xBF;
                // Loaded again before every step, so the two assertions catch any single call that
                // fails to preserve D0 or A0.
                M68kRegs.D0 = 0x11223344, M68kRegs.A0 = 0x55667788;
                coin_input_step();
                ASSERT_EQ(M68kRegs.D0, 0x11223344);
                ASSERT_EQ(M68kRegs.A0, 0x55667788u);
            }
            M68kIo.system_port = 0xFF, M68kIo.port_3p = 0xFF;
            coin_input_step();
            EXPECT_EQ(field(input, cr::kCoins), c.coins) << c.frames << " frames, input " << input;
            // One accepted pulse adds to both counts: the coins waiting to become credits and the
            // pulses owed to the meter.
            EXPECT_EQ(field(input, cr::kMeter), c.coins);
            EXPECT_EQ(field(input, cr::kPulse), 0);
        }
    }
    // A two-player cabinet never counts coin input 3.
    M68kIo.dip_a = 0xEF;
    coin_settings_init();
    // Five frames would be a good coin on a three-slot cabinet. With bit 4 of byte A cleared, not
    // even the pulse length is kept.
    M68kIo.port_3p = 0xBF;
    for (int f = 0; f < 5; ++f) coin_input_step();
    M68kIo.port_3p = 0xFF;
    coin_input_step();
    EXPECT_EQ(field(2, cr::kCoins), 0);
    EXPECT_EQ(field(2, cr::kPulse), 0);
}

TEST_F(CreditsTest, CoinGroupsBecomeCreditsUpTo9WithSound26) {
    struct Step {
        uint8_t coins_in, coins_left, credits;
        bool sound;
    };
    struct Case {
        uint8_t dip_a;  // coinage
        std::vector<Step> steps;
    };
    // Traced for 0xFA: the first coin waits, the second completes a group and leaves 0, then three
    // more make one group and leave 1. With 0xFB the second coin would bring 6 + 6 = 12 credits,
    // which is held at 9; the third coin is still used up though no credit is gained.
    const Case cases[] = {
        // 2 coins, 1 credit: one group a call.
        {0xFA, {{1, 1, 0, false}, {1, 0, 1, true}, {3, 1, 2, true}, {0, 1, 2, false}}},
        // 1 coin, 6 credits: capped at 9, and the sound still plays.
        {0xFB, {{1, 0, 6, true}, {1, 0, 9, true}, {1, 0, 9, true}}},
    };
    for (const Case& c : cases) {
        M68kIo.dip_a = c.dip_a, M68kIo.dip_c = 0xFF;
        coin_settings_init();
        for (const Step& s : c.steps) {
            sounds_clear();
            // Adds to what the previous step left over, as new coins would, so each row depends on
            // the one before it.
            set_field(0, cr::kCoins, field(0, cr::kCoins) + s.coins_in);
            coin_credits_update();
            EXPECT_EQ(field(0, cr::kCoins), s.coins_left) << std::hex << int{c.dip_a};
            EXPECT_EQ(field(0, cr::kCredits), s.credits) << std::hex << int{c.dip_a};
            EXPECT_EQ(sounds(), s.sound ? std::vector<uint16_t>{26} : std::vector<uint16_t>{})
                << std::hex << int{c.dip_a};
        }
    }
}

TEST_F(CreditsTest, TheServiceSwitchGivesOneCreditAPress) {
    for (uint8_t dip_a : {uint8_t{0xFF}, uint8_t{0xF7}}) {  // common slot off, on
        M68kIo.dip_a = dip_a, M68kIo.dip_c = 0xFF;
        coin_settings_init();
        const bool common = dip_a == 0xF7;
        for (int press = 1; press <= 2; ++press) {
            M68kIo.system_port = 0xFB;  // service held for five frames
            // Holding the switch over five updates must give a single credit. The released update
            // that follows is what lets the next press count.
            for (int f = 0; f < 5; ++f) coin_credits_update();
            M68kIo.system_port = 0xFF;
            coin_credits_update();
            EXPECT_EQ(field(0, cr::kCredits), press) << "slot 1, press " << press;
            // With the common slot on, only the first record gains; otherwise one press credits
            // all three.
            EXPECT_EQ(field(1, cr::kCredits), common ? 0 : press) << "slot 2";
            EXPECT_EQ(field(2, cr::kCredits), common ? 0 : press) << "slot 3";
        }
    }
}

TEST_F(CreditsTest, CoinAcceptBitsFollowFreePlayAndTheRoomForAGroup) {
    struct Case {
        const char* name;
        uint8_t dip_a, dip_c;
        uint8_t credits[3];
        uint8_t latch_a, latch_b;
    };
    // Bits 2 and 3 of latch A accept coins for slots 1 and 2, bit 1 of latch B for slot 3. A slot
    // accepts while a whole group still fits under 9: at 6 credits a group, 3 + 6 = 9 fits and 4 +
    // 6 = 10 doesn't, so {3, 4, 3} leaves 0x04 and 0x02. With a common slot the first record
    // decides for all three inputs, and free play accepts no coins.
    const Case cases[] = {
        {"free play", 0xFF, 0xFB, {0, 0, 0}, 0x00, 0x00},
        {"room in every slot", 0xFF, 0xFF, {8, 8, 8}, 0x0C, 0x02},
        {"1 coin 6 credits: 3 accepts, 4 refuses", 0xFB, 0xFF, {3, 4, 3}, 0x04, 0x02},
        {"common slot full", 0xF7, 0xFF, {9, 0, 0}, 0x00, 0x00},
        {"common slot with room", 0xF7, 0xFF, {8, 9, 9}, 0x0C, 0x02},
        {"two-player cabinet: slot 3 still", 0xEF, 0xFF, {9, 9, 0}, 0x00, 0x02},
    };
    for (const Case& c : cases) {
        M68kIo.dip_a = c.dip_a, M68kIo.dip_c = c.dip_c;
        coin_settings_init();
        for (int s = 0; s < 3; ++s) set_field(s, cr::kCredits, c.credits[s]);
        a5_wb(kLatchA, 0xF1), a5_wb(kLatchB, 0xF0);  // other bits kept
        coin_lock_update();
        EXPECT_EQ(a5_b(kLatchA), 0xF1 | c.latch_a) << c.name;
        EXPECT_EQ(a5_b(kLatchB), 0xF0 | c.latch_b) << c.name;
        EXPECT_EQ(M68kIo.unread_byte, a5_b(kLatchA)) << c.name << ": latch A's copy";
        EXPECT_EQ(a5_b(kLatchBCopy), a5_b(kLatchB)) << c.name << ": latch B's copy";
    }
}

// Results travel through globals because the task body is a lambda without captures; they are
// checked once the run is over.
int g_pulse_frames[3];
uint8_t g_latch_after[3];

TEST_F(CreditsTest, EachMeterPulseIs6FramesOnAnd6Off) {
    run_in_task(
        [] {
            M68kIo.dip_a = 0xFF, M68kIo.dip_c = 0x18;
            coin_settings_init();
            // Two pulses are owed and three calls follow, so the last one must return in the same
            // frame.
            a5_wb(kCreditSlot1 + cr::kMeter, 2);
            for (int i = 0; i < 3; ++i) {
                const int before = a5_rw(kFrameCounter);
                M68kRegs.A0 = a5_address(kCreditSlot1);
                M68kRegs.D0 = 1;
                coin_meter_pulse();
                g_pulse_frames[i] = a5_rw(kFrameCounter) - before;
                g_latch_after[i] = a5_b(kLatchA);
            }
        },
        60);
    EXPECT_EQ(g_pulse_frames[0], 12);
    EXPECT_EQ(g_pulse_frames[1], 12);
    EXPECT_EQ(g_pulse_frames[2], 0) << "no pulses left";
    // The meter's bit must be off again after each call, or the next pulse would have no edge to
    // count.
    for (uint8_t latch : g_latch_after) EXPECT_EQ(latch & 1, 0);
}

TEST_F(CreditsTest, LabelsAndDigitsStandAtTheCabinetsPositions) {
    struct Case {
        const char* name;
        uint8_t dip_a;
        const char* label;
        std::vector<int> label_columns, digit_columns;
    };
    // Columns shift with the word: CREDIT starts at 6 and its digit follows directly at 12, while
    // COIN starts at 7 and its digit stands at 13, one cell clear of the label.
    const Case cases[] = {
        {"three slots", 0xFF, "CREDIT", {6, 20, 34}, {12, 26, 40}},
        {"two-player cabinet", 0xEF, "CREDIT", {6, 34}, {12, 40}},
        {"common slot", 0xF7, "CREDIT", {20}, {26}},
        {"coin mode", 0xBF, "COIN", {7, 21, 35}, {13, 27, 41}},
        {"coin mode, two players", 0xAF, "COIN", {7, 35}, {13, 41}},
        {"coin mode, common slot", 0xB7, "COIN", {21}, {27}},
    };
    for (const Case& c : cases) {
        // Zeroes the codes of row 25 across 48 columns, so text from the previous case can't
        // satisfy this one.
        for (int col = 0; col < 48; ++col) m68k_write_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * col + 100, 0);
        M68kIo.dip_a = c.dip_a, M68kIo.dip_c = 0xFF;
        coin_settings_init();
        // Gives the slots 3, 4 and 5 credits, so a digit shows which record it came from.
        for (int s = 0; s < 3; ++s) set_field(s, cr::kCredits, static_cast<uint8_t>(3 + s));
        credit_counts_draw();
        const std::string label = c.label;
        for (int col : c.label_columns)
            for (size_t i = 0; i < label.size(); ++i)
                EXPECT_EQ(cell_code(col + static_cast<int>(i), 25), text_code(label[i])) << c.name << " column " << col;
        for (size_t d = 0; d < c.digit_columns.size(); ++d) {
            // Two-player cabinets put the second record at the third place: column 40 must show 4,
            // not 5.
            const int slot = c.digit_columns.size() == 1 ? 0 : (c.digit_columns.size() == 2 && d == 1) ? 1 : static_cast<int>(d);
            EXPECT_EQ(cell_code(c.digit_columns[d], 25), 0xC000 + 3 + slot) << c.name << " digit " << d;
            EXPECT_EQ(cell_attribute(c.digit_columns[d], 25), 1) << c.name;
        }
    }
}

TEST_F(CreditsTest, TheCommonPromptBlinksAndIsRedrawnOnlyWhenItChanges) {
    M68kIo.dip_a = 0xB7, M68kIo.dip_c = 0xFF;  // coin mode, common slot
    coin_settings_init();
    M68kRegs.A1 = a5_address(kCreditSlot1);
    // The off half of the count (1 to 30) clears the area every frame.
    for (int f = 1; f <= 30; ++f) {
        cell_mark(5, 24);
        credit_prompt_common();
        ASSERT_EQ(cell_code(5, 24), 0xC020) << "frame " << f;
    }
    // Frame 31: prompt 0 (fewer than 2 credits) replaces the shown prompt 0?
    // The record starts with +11 = 0, so prompt 0 is drawn without a clear.
    cell_mark(5, 24);
    credit_prompt_common();
    EXPECT_EQ(cell_code(5, 24), 0x1234) << "the same prompt: no clear";
    EXPECT_EQ(field(0, cr::kPromptShown), 0);
    // Coin mode: c = 2 gives 1, c = 3 gives 2, c = 4 gives 3, c = 5 gives 4, 6 and more 5.
    const uint8_t credits[] = {2, 3, 4, 5, 6, 9, 9};
    const uint8_t prompts[] = {1, 2, 3, 4, 5, 5, 5};
    for (size_t i = 0; i < sizeof credits; ++i) {
        // These seven calls all fall in the visible half of the blink, so a cleared cell can only
        // mean that the prompt changed.
        set_field(0, cr::kCredits, credits[i]);
        // Has to be read before the call, which overwrites it. The field holds four times the
        // prompt number; going from 6 to 9 credits keeps 20, so the mark survives.
        const uint8_t shown = field(0, cr::kPromptShown);
        cell_mark(5, 24);
        credit_prompt_common();
        EXPECT_EQ(field(0, cr::kPromptShown), 4 * prompts[i]) << int{credits[i]} << " credits";
        EXPECT_EQ(cell_code(5, 24), shown != 4 * prompts[i] ? 0xC020 : 0x1234) << int{credits[i]} << " credits";
    }
    // Credit mode's choice: below 2 -> 1, 2 -> 3, more -> 5; two players -> 3.
    struct Choice {
        uint8_t dip_a, credits, prompt;
    };
    // 0xA7 is common slot, two players and coin mode together. There 5 credits would choose prompt
    // 4 but are held to 3, while 3 credits still give 2.
    for (const Choice& c : {Choice{0xF7, 1, 1}, Choice{0xF7, 2, 3}, Choice{0xF7, 3, 5}, Choice{0xE7, 3, 3},
                            Choice{0xA7, 5, 3}, Choice{0xA7, 6, 3}, Choice{0xA7, 3, 2}}) {
        M68kIo.dip_a = c.dip_a;
        coin_settings_init();
        set_field(0, cr::kCredits, c.credits);
        M68kRegs.A1 = a5_address(kCreditSlot1);
        credit_prompt_choose();
        EXPECT_EQ(field(0, cr::kPromptShown), 4 * c.prompt) << std::hex << int{c.dip_a} << std::dec << " " << int{c.credits};
    }
}

TEST_F(CreditsTest, TheNoticeLineFollowsTheVersionWord) {
    M68kIo.dip_a = 0xF7, M68kIo.dip_c = 0xFF;
    coin_settings_init();
    // Our two notices differ in their fifth letter ("FOR AMUSEMENT ONLY",
    // "FOR HOME PLAY ONLY") at row 27 from column 15.
    for (uint16_t version : {uint16_t{0x0303}, uint16_t{0x0101}}) {
        a5_ww(kVersionWord, version);
        M68kRegs.A1 = a5_address(kCreditSlot1);
        credit_display();
        // Column 19 is 15 plus the four characters of "FOR ". The second pass draws over the
        // first, so a notice that wasn't replaced would still show A.
        EXPECT_EQ(cell_code(19, 27), text_code(version == 0x0101 ? 'H' : 'A')) << std::hex << version;
        EXPECT_EQ(M68kRegs.A1, a5_address(kCreditSlot1));
    }
}

TEST_F(CreditsTest, SlotPromptsStandOverTheirSlots) {
    struct Case {
        const char* name;
        uint8_t dip_a;
        std::vector<int> columns;  // where slot prompts are drawn
        std::vector<int> blank;    // where nothing is drawn
    };
    const Case cases[] = {
        {"three slots", 0xFF, {4, 18, 32}, {}},
        {"two-player cabinet: slot 2 at the third place", 0xEF, {4, 32}, {18}},
    };
    for (const Case& c : cases) {
        // Zeroes rows 21 to 24, so a nonzero code means the routine wrote there and column 18 can
        // be shown untouched on a two-player cabinet.
        for (int col = 0; col < 48; ++col)
            for (int row = 21; row < 25; ++row)
                m68k_write_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * col + 4 * row, 0);
        M68kIo.dip_a = c.dip_a, M68kIo.dip_c = 0xFF;
        coin_settings_init();
        for (int s = 0; s < 3; ++s) set_field(s, cr::kBlink, 30);  // the next step shows
        credit_prompts_slots();
        for (int col : c.columns) EXPECT_NE(cell_code(col, 21), 0) << c.name << " column " << col;
        for (int col : c.blank) EXPECT_EQ(cell_code(col, 21), 0) << c.name << " column " << col;
        // The off half clears each slot's rectangle.
        for (int s = 0; s < 3; ++s) set_field(s, cr::kBlink, 63);
        credit_prompts_slots();
        for (int col : c.columns) EXPECT_EQ(cell_code(col, 21), 0xC020) << c.name << " column " << col;
    }
}

}  // namespace
}  // namespace tallowmere_test
