// Score, extra lives and the status display: entries added digit by digit
// with their carries and the cap at 999999; the extra-life threshold passed
// and moved by the steps (0, 1, then 2 for ever), not tested while scoring is
// blocked; the life count's limit and its wrap with the sound a person hears;
// the status display's tile words and the map buffer's requests.
#include "games/morevant/program/rules/score.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/sound/sound_fixture.h"

namespace morevant::test {
namespace {

using Digits = std::array<uint8_t, 8>;

// Score entries: 0 = 10, 1 = 20, 2 = 50000, 3 = 1.
const Digits kEntries[] = {{0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 2, 0}, {0, 0, 0, 5, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1}};
// Steps count in ten-thousands, the threshold's last digit: 5, 1 and 2 move it by 50 000, 10 000
// and 20 000.
constexpr uint8_t kSteps[3] = {5, 1, 2};

// Entries lie 8 bytes apart with the highest digit first, so entry 2 starts at 0xA793 and its 5 at
// index 3 stands for 50 000.
void put_tables() {
    for (size_t k = 0; k < 4; ++k)
        for (size_t i = 0; i < 8; ++i) rom_byte(0, static_cast<uint32_t>(0xA783 + 8 * k + i), kEntries[k][i]);
    for (uint32_t i = 0; i < 3; ++i) rom_byte(0, 0xA7E3 + i, kSteps[i]);
}
// Writes only as many cells as the list holds, one digit to a byte, so the same helper serves the
// eight score digits, the four threshold digits and the three status counters.
void set_digits(uint32_t at, const std::vector<uint8_t>& d) {
    for (size_t i = 0; i < d.size(); ++i) cells::b(at + static_cast<uint32_t>(i)) = d[i];
}
Digits score() {
    Digits d{};
    for (uint32_t i = 0; i < 8; ++i) d[i] = cells::b(kScoreDigits + i);
    return d;
}
// The four digits line up with the first four of the score, so {0, 0, 0, 5} means 50 000.
std::vector<uint8_t> threshold() { return ram_bytes(kLifeThreshold, 4); }
// The low byte of A points at the entry's last digit, for example 23 for entry 2; the 0x12 above
// it is a marker that must come back unchanged.
void add(int entry) {
    *reg_a.w = static_cast<uint16_t>(0x1200 | (8 * entry + 7));
    xr_add_score();
}
uint16_t map_word(uint32_t offset) { return rd16(wram7f(0x9000 + offset)); }

class ScoreTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        put_tables();
        cells::b(kScoreDoubleBlock) = 1;  // the threshold tests switch it off
    }
};

TEST_F(ScoreTest, EntriesAddDigitByDigitAndTheScoreStopsAt999999) {
    struct Row {
        const char* what;
        Digits before;
        int entry;
        Digits after;
    };
    const Row rows[] = {
        {"95 and 10", {0, 0, 0, 0, 0, 0, 9, 5}, 0, {0, 0, 0, 0, 0, 1, 0, 5}},
        {"carries through five digits", {0, 0, 0, 9, 9, 9, 9, 9}, 3, {0, 0, 1, 0, 0, 0, 0, 0}},
        {"999990 and 20 is capped", {0, 0, 9, 9, 9, 9, 9, 0}, 1, {0, 0, 9, 9, 9, 9, 9, 9}},
        {"999999 and 1 stays", {0, 0, 9, 9, 9, 9, 9, 9}, 3, {0, 0, 9, 9, 9, 9, 9, 9}},
        {"0 and 50000", {0, 0, 0, 0, 0, 0, 0, 0}, 2, {0, 0, 0, 5, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        set_digits(kScoreDigits, std::vector<uint8_t>(row.before.begin(), row.before.end()));
        // The redraw count is not reset between rows, so each row is measured against its own
        // starting value; it rises by one even when the score stays at 999999.
        const uint8_t redraws = cells::b(kScoreRedraw);
        add(row.entry);
        EXPECT_EQ(score(), row.after) << row.what;
        // The index ends one below the entry's first digit: entry 2 goes from 0x17 to 0x0F, and
        // entry 0 from 7 round to 0xFF without borrowing from the high byte.
        EXPECT_EQ(*reg_a.w, static_cast<uint16_t>(0x1200 | ((8 * row.entry - 1) & 0xFF))) << row.what;
        EXPECT_EQ(cells::b(kScoreRedraw), redraws + 1) << row.what;
    }
}

TEST_F(ScoreTest, TheThresholdAwardsALifeAndMovesByItsSteps) {
    cells::b(kScoreDoubleBlock) = 0;
    set_digits(kLifeThreshold, {0, 0, 0, 5});
    cells::b(kLifeCount) = 9;  // no sound in this test: the count stays at 9
    set_digits(kScoreDigits, {0, 0, 0, 4, 9, 9, 9, 0});
    add(0);  // 49 990 + 10 = 50 000
    EXPECT_EQ(threshold(), (std::vector<uint8_t>{0, 0, 1, 0}));  // 100 000 (step 0 = 5)
    EXPECT_EQ(cells::b(kLivesAwarded), 1);
    // With the life count held at 9, this counter is what shows each award; it reaches 5 by the
    // fifth threshold passed.
    EXPECT_EQ(cells::b(kLivesRedraw), 1);
    add(0);  // below the next threshold
    EXPECT_EQ(cells::b(kLivesRedraw), 1);
    set_digits(kScoreDigits, {0, 0, 0, 9, 9, 9, 9, 0});
    // 99 990 + 10 equals the threshold exactly, and equality is enough for the award.
    add(0);  // 100 000: step 1
    EXPECT_EQ(threshold(), (std::vector<uint8_t>{0, 0, 1, 1}));
    EXPECT_EQ(cells::b(kLivesAwarded), 2);
    // One addition moves the threshold once only: it goes from 110 000 to 130 000 and stays below
    // the score of 150 000. The step index stops at 2, so the last step repeats.
    add(2);  // 150 000: step 2
    EXPECT_EQ(threshold(), (std::vector<uint8_t>{0, 0, 1, 3}));
    EXPECT_EQ(cells::b(kLivesAwarded), 2);
    add(2);  // 200 000: step 2 again
    EXPECT_EQ(threshold(), (std::vector<uint8_t>{0, 0, 1, 5}));
    EXPECT_EQ(cells::b(kLivesAwarded), 2);
    set_digits(kLifeThreshold, {0, 0, 1, 9});
    add(2);  // 250 000 passes 190 000: 19 + 2 carries into the hundred-thousands
    EXPECT_EQ(threshold(), (std::vector<uint8_t>{0, 0, 2, 1}));
    EXPECT_EQ(cells::b(kLivesRedraw), 5);

    // While scoring is blocked the threshold is not looked at.
    cells::b(kScoreDoubleBlock) = 2;
    // The addition brings the score to 300 000, far past this 10 000, so an unchanged threshold
    // shows that the test was skipped.
    set_digits(kLifeThreshold, {0, 0, 0, 1});
    add(2);
    EXPECT_EQ(threshold(), (std::vector<uint8_t>{0, 0, 0, 1}));
    EXPECT_EQ(cells::b(kLivesRedraw), 5);
}

TEST_F(ScoreTest, TheStatusDisplayDrawsItsTileWordsOnRequest) {
    set_digits(kScoreDigits, {0, 0, 0, 0, 0, 1, 2, 3});
    cells::b(kScoreRedraw) = 1;
    // Starting from 4 shows that a draw adds to the requests already there and does not overwrite
    // them.
    cells::b(kMapBufferRequest) = 4;
    xr_update_status_display();
    const uint16_t blank = 0x21C5;
    // The six words show score digits 2 to 7. The three leading zeros are blank, then 1, 2 and 3
    // become 0x2581 to 0x2583.
    for (uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(map_word(0xC4 + 2 * i), i < 3 ? blank : 0x2580 + static_cast<uint16_t>(i - 2)) << i;
    EXPECT_EQ(cells::b(kScoreRedraw), 0);
    EXPECT_EQ(cells::b(kMapBufferRequest), 5);

    set_digits(kScoreDigits, {0, 0, 0, 0, 0, 0, 0, 0});
    // A carries the map offset in and comes back just past the sixth word, 0x10 + 12 = 0x1C.
    regs(0x0010, 0, 0);
    xr_draw_score_digits();
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(map_word(0x10 + 2 * i), blank) << i;
    EXPECT_EQ(map_word(0x10 + 10), 0x2580);  // the last digit is always drawn
    EXPECT_EQ(*reg_a.w, 0x10 + 12);
    EXPECT_EQ(*reg_x.w, 6);

    set_digits(kStatusCounters, {0xFF, 3, 7});
    cells::b(kLifeCount) = 4;
    cells::b(kCountersRedraw) = 1;
    cells::b(kLivesRedraw) = 1;
    xr_update_status_display();
    EXPECT_EQ(map_word(0xF4), 0x2580);  // 0xFF shown as 0
    EXPECT_EQ(map_word(0xF8), 0x2583);
    EXPECT_EQ(map_word(0xFA), 0x2587);
    EXPECT_EQ(map_word(0x106), 0x2584);
    // The direct digit draw and this update together add three requests to the 5 counted above.
    EXPECT_EQ(cells::b(kMapBufferRequest), 8);
    EXPECT_EQ(cells::b(kCountersRedraw), 0);
    EXPECT_EQ(cells::b(kLivesRedraw), 0);
    const uint8_t requests = cells::b(kMapBufferRequest);
    xr_update_status_display();  // nothing asked: nothing drawn
    EXPECT_EQ(cells::b(kMapBufferRequest), requests);
}

TEST(ScoreLives, ALifeStopsBelow10AndACountOf255WrapsTo0WithTheSound) {
    morevant_test::run_with_sound([](morevant_test::SoundLayer& layer) {
        // Records the key-ons of command 0x61 as the reference for the rows below; it must not be
        // empty, or a silent award would match it.
        sound_command(0x61);
        const std::vector<morevant_test::KeyOn> heard = layer.key_ons();
        ASSERT_FALSE(heard.empty());
        struct Row {
            uint8_t count, after;
            bool sound;
        };
        // The limit that holds 9 does not hold 255, whose byte goes on to 0.
        for (const Row& row : {Row{3, 4, true}, Row{9, 9, false}, Row{255, 0, true}}) {
            // Voices and recorded key-ons are cleared before each row, so the silent row at 9
            // cannot pick up the sound of the row before it.
            snd_all_voices_off();
            layer.forget();
            cells::b(kLifeCount) = row.count;
            cells::b(kLivesRedraw) = 0;
            xr_award_extra_life();
            EXPECT_EQ(cells::b(kLifeCount), row.after) << int(row.count);
            // The redraw is requested even when the count does not change.
            EXPECT_EQ(cells::b(kLivesRedraw), 1) << int(row.count);
            const std::vector<morevant_test::KeyOn> now = layer.key_ons();
            if (row.sound)
                EXPECT_EQ(now, heard) << int(row.count);
            else
                EXPECT_TRUE(now.empty()) << int(row.count);
        }
    });
}

}  // namespace
}  // namespace morevant::test
