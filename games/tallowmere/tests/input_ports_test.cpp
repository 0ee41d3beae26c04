// The input ports from the players' input words, and the DIP switch bytes
// from the options.
#include "games/tallowmere/port/input_ports.h"

#include <gtest/gtest.h>

#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

// Feeds controller words through input_ports_from_words and option values through
// dip_switches_apply, then checks the bytes they leave in M68kIo. hold stores a word in the pad
// layer's byte order, and the conversion swaps it in place before it fills the port copy and the
// registered port. A word is therefore good for one conversion, and hold must be called again
// before the next.
class InputPortsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = M68kIo.system_port = 0xFF;
        input_ports_register(&M68kIo.port_1p, &M68kIo.port_2p, &M68kIo.port_3p);
    }
    void TearDown() override {
        input_ports_forget();
        input_bridge_forget();
        RecordsTest::TearDown();
    }
    // The pad layer's form of a controller word: its two bytes swapped.
    static uint16_t stored(uint16_t controller_word) {
        // With button 0x2000 pressed the word 0xDFFF is stored as 0xFFDF; the cast drops the bits
        // shifted above 16.
        return static_cast<uint16_t>(controller_word << 8 | controller_word >> 8);
    }
    void hold(int player, uint16_t pressed_bits) {
        // A pressed button is a 0 bit, so holding nothing stores the idle word 0xFFFF.
        input_words[player] = stored(static_cast<uint16_t>(~pressed_bits));
    }
};

TEST_F(InputPortsTest, RegistrationLeavesEveryWordAndPortIdle) {
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(input_words[n], 0xFFFF);
        EXPECT_EQ(port_copies[n], 0xFF);
    }
    input_ports_from_words();
    EXPECT_EQ(M68kIo.port_1p, 0xFF);
    EXPECT_EQ(M68kIo.port_2p, 0xFF);
    EXPECT_EQ(M68kIo.port_3p, 0xFF);
    EXPECT_EQ(M68kIo.system_port, 0xFF) << "bits 4 and 5 stay set";
}

TEST_F(InputPortsTest, EachControllerBitClearsItsPortBit) {
    struct Row {
        uint16_t button;
        uint8_t port;
    };
    // The first seven buttons clear port bits 0 to 6 in turn; the last three have no bit in the
    // port and leave it at 0xFF.
    const Row rows[] = {{0x2000, 0xFE}, {0x8000, 0xFD}, {0x4000, 0xFB}, {0x1000, 0xF7}, {0x0080, 0xEF},
                        {0x0040, 0xDF}, {0x0020, 0xBF}, {0x0010, 0xFF}, {0x0008, 0xFF}, {0x0100, 0xFF}};
    for (int player = 0; player < 3; ++player)
        for (const Row& r : rows) {
            hold(player, r.button);
            input_ports_from_words();
            // Just this player's copy is compared, because the other players' words are left from
            // earlier rows and get swapped again.
            EXPECT_EQ(port_copies[player], r.port) << player << " " << std::hex << r.button;
            EXPECT_EQ(input_word_get(player), static_cast<uint16_t>(~r.button)) << "the word as swapped back";
        }
    hold(0, 0x1000 | 0x0040);  // up and cross
    input_ports_from_words();
    // Up clears 0x08 and cross clears 0x20, and 0xFF without both is 0xD7.
    EXPECT_EQ(M68kIo.port_1p, 0xD7);
}

TEST_F(InputPortsTest, StartBitsAndTheSystemPortsOtherBits) {
    M68kIo.system_port = 0x00;  // bits 0-3, 6 and 7 are the coin side's: never touched here
    hold(0, 0x0800);
    hold(1, 0);
    hold(2, 0x0800);
    input_ports_from_words();
    EXPECT_EQ(M68kIo.system_port, 0x20) << "player 1's start clears bit 4, player 2 sets bit 5 back";
    EXPECT_EQ(M68kIo.port_3p, 0x7F) << "player 3's start is bit 7 of its own port";
    // The third player is held again too, since the last conversion left the words swapped.
    hold(0, 0);
    hold(1, 0x0800);
    hold(2, 0);
    input_ports_from_words();
    EXPECT_EQ(M68kIo.system_port, 0x10);
    EXPECT_EQ(M68kIo.port_3p, 0xFF);
}

TEST_F(InputPortsTest, APlayerWithoutAPortIsSkipped) {
    input_ports_register(&M68kIo.port_1p, nullptr, &M68kIo.port_3p);
    // An idle port would read 0xFF and a pressed 0x2000 would read 0xFE, so 0x55 can remain only
    // if the port was not written.
    M68kIo.port_2p = 0x55;
    hold(1, 0x2000);
    input_ports_from_words();
    EXPECT_EQ(M68kIo.port_2p, 0x55);
    EXPECT_EQ(input_words[1], stored(static_cast<uint16_t>(~0x2000))) << "its word is not swapped";
}

TEST_F(InputPortsTest, DipSwitchesFollowTheOptions) {
    struct Case {
        int32_t difficulty, option1, bonus;
        // Difficulty goes in inverted, 3 as 7 - 3 = 4. Option 1 is inverted too, except that 0 and
        // 1 trade places and give 6 and 7. Bonus goes in plus one, with 5 and -1 both taken as 2.
        uint8_t dip_b;
        int32_t bonus_after;
    };
    const Case cases[] = {
        {3, 2, 2, 0xEC, 2},          // 0x04 | 5 << 3 | 3 << 6
        {0, 0, 0, 0x77, 0},          // 7 | 6 << 3 | 1 << 6
        {7, 7, 1, 0x80, 1},          // 0 | 0 << 3 | 2 << 6
        {1, 1, 5, 0xFE, 2},          // 6 | 7 << 3 | 3 << 6; bonus 5 is stored back as 2
        {11, 10, -1, 0xEC, 2},       // 11 AND 7 = 3, 10 AND 7 = 2
    };
    for (const Case& c : cases) {
        game_options.difficulty = c.difficulty;
        game_options.option1 = c.option1;
        game_options.bonus_lives = c.bonus;
        dip_switches_apply();
        EXPECT_EQ(M68kIo.dip_a, 0x10);
        EXPECT_EQ(M68kIo.dip_b, c.dip_b) << c.difficulty << " " << c.option1 << " " << c.bonus;
        EXPECT_EQ(M68kIo.dip_c, 0x88);
        EXPECT_EQ(game_options.bonus_lives, c.bonus_after);
        // The masked difficulty is stored back into the options, so 11 becomes 3.
        EXPECT_EQ(game_options.difficulty, c.difficulty & 7);
    }
}

}  // namespace
}  // namespace tallowmere_test
