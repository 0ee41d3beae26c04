// The pads: the port buffers read into the eight pad records, the players'
// layout by the attached adapters, the control words from the directions,
// START, the key assignments and the extra buttons, autofire (two frames on,
// one off), the START bits and the presses of a game.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/tests/sound_pads_fixture.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/shell_reset.h"

namespace {

using namespace mira2;
using mira2_test::SoundPadsTest;

// Each test feeds raw port bytes in at one end and reads the mapped result at the other. A test
// marks the adapters, writes buttons with press(), runs input_map_update() for one frame, or
// pad_read() where the records alone matter, then checks game_state.sound_pads or pad_records.
// Port buffers, key words and game state persist between frames and table rows, so the loops set
// again whatever a row depends on. Pad ids hold the port in the high nibble and the slot in the
// low one, while records are indexed port * 4 + slot: id 0x10 is record 4.
class Pads : public SoundPadsTest {
protected:
    // The base fixture goes first, since set_keys writes into the image_ it supplies. A test then
    // begins with the default keys, no adapter marked and nothing pressed, and changes only what
    // it is about.
    void SetUp() override {
        SoundPadsTest::SetUp();
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        game_interface_attach();
        psx_pad_reset();
        // The default key assignment of every player.
        for (int p = 0; p < 3; ++p) set_keys(p, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0});
        no_adapters();
    }
    // Undoes SetUp in reverse order, the base fixture last.
    void TearDown() override {
        psx_pad_reset();
        game_interface_detach();
        SoundPadsTest::TearDown();
    }

    // Stores eight 32-bit words per player, hence the stride of 32 bytes, lowest byte first
    // whatever the host's byte order. For example, player 1 (the second), word 4 lands at 32 + 16
    // = 48 bytes past kSaveKeyAssignment.
    void set_keys(int player, const std::array<int32_t, 8>& words) {
        for (int i = 0; i < 8; ++i) {
            uint8_t* w = image_ + kSaveKeyAssignment + player * 32 + i * 4;
            const uint32_t v = static_cast<uint32_t>(words[i]);
            w[0] = static_cast<uint8_t>(v);
            w[1] = static_cast<uint8_t>(v >> 8);
            w[2] = static_cast<uint8_t>(v >> 16);
            w[3] = static_cast<uint8_t>(v >> 24);
        }
    }
    // Buttons are active low in the port buffers, so filling with 0xFF means nothing is held. Byte
    // 1 of each port is where the adapter mark goes; it is zeroed so that the fill cannot stand
    // for a port type.
    static void no_adapters() {
        std::memset(port_buffers, 0xFF, sizeof port_buffers);
        port_buffers[0][1] = port_buffers[1][1] = 0;
    }
    // The buttons (active high) of a port without an adapter, or of an
    // adapter's slot, written as the pad layer writes them.
    static void press(int port, int slot, uint16_t buttons) {
        // The mark decides the address, so a test must set it before calling press. With an
        // adapter, slot 2 starts at byte 4 + 16 = 20; without one the slot is ignored and the
        // buttons go to byte 2.
        uint8_t* b = port_buffers[port][1] == kMultipadMark ? &port_buffers[port][4 + 8 * slot] : &port_buffers[port][2];
        // The complement turns active high into active low, and the high byte is stored first:
        // 0x0100 becomes 0xFEFF, stored as 0xFE, 0xFF. Both bytes are replaced, so a call also
        // releases whatever the slot held before, and press(port, slot, 0) releases everything.
        const uint16_t low = static_cast<uint16_t>(~buttons);
        b[0] = static_cast<uint8_t>(low >> 8);
        b[1] = static_cast<uint8_t>(low);
    }
    static void autofire_switch(int player, int32_t on) {
        GameSettings* s = settings_block();
        ASSERT_NE(s, nullptr);
        s->Player(player)[GameSettings::kAutofire] = on;
    }
    static const SoundPadState& pads() { return game_state.sound_pads; }
};

// Different buttons on the pads show which pad each player was given. With both adapters attached,
// port 2 still holds RIGHT and START, yet player 2 must read LEFT and player 3 DOWN from port 1.
// An id of -1 stands for no pad, and that player's record must then be all zero.
TEST_F(Pads, TheLayoutFollowsTheAttachedAdapters) {
    const struct {
        const char* name;
        bool adapter1, adapter2;
        int layout;
        int8_t id2, id3;
        uint8_t p1, p2, p3;
    } cases[] = {
        {"no adapter: player 2 on port 2, no player 3", false, false, 0, 0x10, -1, kControlUp, kControlRight, 0},
        {"adapter on port 1: slots A, B, C", true, false, 1, 0x01, 0x02, kControlUp, kControlLeft, kControlDown},
        {"adapter on port 2: players 2 and 3 on its A and B", false, true, 2, 0x10, 0x11, kControlUp, kControlRight,
         kControlStart},
        {"adapters on both ports: port 1's", true, true, 1, 0x01, 0x02, kControlUp, kControlLeft, kControlDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        no_adapters();
        if (c.adapter1) port_buffers[0][1] = kMultipadMark;
        if (c.adapter2) port_buffers[1][1] = kMultipadMark;
        // Port 1: UP in slot A (or on the pad), LEFT in B, DOWN in C.
        press(0, 0, kPadUp);
        if (c.adapter1) {
            press(0, 1, kPadLeft);
            press(0, 2, kPadDown);
        }
        // Port 2: RIGHT in slot A (or on the pad), START in B.
        press(1, 0, kPadRight);
        if (c.adapter2) press(1, 1, kPadStart);
        input_map_update();
        EXPECT_EQ(pads().pad_layout, c.layout);
        EXPECT_EQ(pads().player_pad_ids[0], c.id2);
        EXPECT_EQ(pads().player_pad_ids[1], c.id3);
        EXPECT_EQ(pads().control_mapped[0], c.p1);
        EXPECT_EQ(pads().control_mapped[1], c.p2);
        EXPECT_EQ(pads().control_mapped[2], c.p3);
        EXPECT_EQ(pads().player_pads[0].multipad, c.adapter1 ? 1 : 0);
        if (c.id3 == -1) {
            const PadRecord empty{};
            EXPECT_EQ(0, std::memcmp(&pads().player_pads[2], &empty, sizeof empty)) << "player 3 has no pad";
        }
        EXPECT_EQ(pads().control_current[0], 0) << "no game: only the mapped words";
    }
}

// A record's presses lag one read: they are the buttons that were new at the read before, not at
// this one. CROSS goes down at the first read and appears in presses at the second; UP goes down
// at the third and appears at the fourth, although it is already released by then. The rows form
// one sequence, so their order matters.
TEST_F(Pads, PressesDescribeTheReadBefore) {
    port_buffers[0][1] = kMultipadMark;
    const struct {
        uint16_t held;
        uint16_t buttons, previous, presses;
    } reads[] = {
        {kPadCross, kPadCross, 0, 0},
        {kPadCross, kPadCross, kPadCross, kPadCross},
        {kPadCross | kPadUp, kPadCross | kPadUp, kPadCross, 0},
        {0, 0, kPadCross | kPadUp, kPadUp},
        {0, 0, 0, 0},
    };
    int n = 0;
    for (const auto& r : reads) {
        SCOPED_TRACE(n++);
        press(0, 1, r.held);
        pad_read();
        const PadRecord& rec = pad_records[1];
        EXPECT_EQ(rec.buttons, r.buttons);
        EXPECT_EQ(rec.previous, r.previous);
        EXPECT_EQ(rec.presses, r.presses);
        EXPECT_EQ(rec.multipad, 1);
        EXPECT_EQ(rec.state, psx_pad_get_state(0x01));
        EXPECT_EQ(pad_records[5].multipad, 0) << "port 2 has no adapter";
    }
}

// The control word is the OR of the direction bits, START and the assigned word of each held
// button. TRIANGLE and R2 with words 0x08 and 0x20 give 0x28. The word is eight bits wide, so an
// assignment of 0x8000 leaves no trace in it.
TEST_F(Pads, TheControlWordFollowsTheDirectionsStartAndTheKeyAssignment) {
    const struct {
        const char* name;
        int player;
        std::array<int32_t, 8> keys;  // circle, cross, square, triangle, R1, R2, L1, L2
        uint16_t buttons;
        uint8_t control;
    } cases[] = {
        {"RIGHT", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadRight, kControlRight},
        {"LEFT", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadLeft, kControlLeft},
        {"DOWN", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadDown, kControlDown},
        {"UP", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadUp, kControlUp},
        {"START", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadStart, kControlStart},
        {"SELECT sets nothing", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, 0x0100, 0},
        {"default circle shoots", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadCircle, 0x10},
        {"default cross: mega crash", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadCross, 0x20},
        {"default square shoots", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadSquare, 0x10},
        {"default triangle and shoulders set nothing", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0},
         kPadTriangle | kPadR1 | kPadR2 | kPadL1 | kPadL2, 0},
        {"each button its own word", 0, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, kPadTriangle | kPadR2,
         0x08 | 0x20},
        {"L1 and L2", 0, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, kPadL1 | kPadL2, 0x40 | 0x80},
        {"bit 6 from an assignment", 0, {0x10, 0x20, 0x10, 0x40, 0, 0, 0, 0}, kPadTriangle, 0x40},
        {"the switch key sets no control bit", 0, {0x10, 0x20, 0x10, 0, 0x8000, 0, 0, 0}, kPadR1, 0},
        {"two actions on one button", 0, {0x30, 0x20, 0x10, 0, 0, 0, 0, 0}, kPadCircle, 0x30},
        {"directions, START and buttons together", 0, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0},
         kPadUp | kPadLeft | kPadStart | kPadCircle | kPadCross, 0x08 | 0x02 | 0x80 | 0x10 | 0x20},
        {"player 2's own words", 1, {0x20, 0x10, 0, 0, 0, 0, 0, 0}, kPadCircle, 0x20},
        {"player 3's own words", 2, {0, 0, 0, 0, 0x10, 0, 0, 0}, kPadR1 | kPadCircle, 0x10},
    };
    port_buffers[0][1] = kMultipadMark;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts again from default keys and released slots; otherwise the previous
        // row's assignment or held buttons would leak into this one.
        for (int p = 0; p < 3; ++p) set_keys(p, {0x10, 0x20, 0x10, 0, 0, 0, 0, 0});
        set_keys(c.player, c.keys);
        for (int s = 0; s < 3; ++s) press(0, s, 0);
        press(0, c.player, c.buttons);
        input_map_update();
        // The other two players must stay at 0, which catches a key table or slot read for the
        // wrong player.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(pads().control_mapped[p], p == c.player ? c.control : 0) << p;
    }
}

// The flags do not pick the words in bit order: 4 picks word 0, 2 word 1, 1 word 2 and 8 word 3.
// All four together give 0x10 + 0x20 + 0x04 + 0x80 = 0xB4.
TEST_F(Pads, TheExtraButtonsOrInTheirWordsByTheStickFlags) {
    const struct {
        int32_t flags;
        uint8_t control;
    } cases[] = {{0, 0}, {4, 0x10}, {2, 0x20}, {1, 0x04}, {8, 0x80}, {4 | 8, 0x90}, {15, 0xB4}};
    port_buffers[0][1] = kMultipadMark;
    const int32_t words[4] = {0x10, 0x20, 0x04, 0x80};
    // All three players get the same words, so a 0 for players 1 and 3 shows that the flags set on
    // pad id 1 reach player 2 alone.
    for (int p = 0; p < 3; ++p) std::memcpy(extra_button_table[p], words, sizeof words);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        psx_pad_set_stick_directions(1, c.flags);
        input_map_update();
        EXPECT_EQ(pads().control_mapped[1], c.control);
        EXPECT_EQ(pads().control_mapped[0], 0);
        EXPECT_EQ(pads().control_mapped[2], 0);
    }
}

// The shot bit is thinned out only when the switch is on, a game runs, the staff roll does not,
// and the player's state is 128. Each of the later rows breaks one of these conditions and expects
// the held button to pass through on all nine frames.
TEST_F(Pads, AutofireGivesTheShotTwoFramesOfThree) {
    const struct {
        const char* name;
        int32_t autofire;
        uint8_t play, roll, player_state;
        const char* shots;  // bit 4 frame by frame
    } cases[] = {
        {"on in a game", 1, 128, 0, 128, "110110110"},
        {"off", 0, 128, 0, 128, "111111111"},
        {"no game", 1, 0, 0, 128, "111111111"},
        {"during the staff roll", 1, 128, 1, 128, "111111111"},
        {"player not in play", 1, 128, 0, 32, "111111111"},
    };
    port_buffers[0][1] = kMultipadMark;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int p = 0; p < 3; ++p) autofire_switch(p, c.autofire);
        game_state.flow.play_state = c.play;
        roll_running = c.roll;
        game_state.players[2].head.state = c.player_state;
        // The autofire counters carry over from frame to frame. Clearing them puts each row at the
        // start of the cycle, so the expected string begins with the two frames on.
        std::memset(game_state.sound_pads.autofire, 0, 3);
        press(0, 2, kPadCircle);
        std::string seen;
        for (int f = 0; f < 9; ++f) {
            input_map_update();
            seen += (pads().control_mapped[2] & kControlShot) ? '1' : '0';
            // While a game runs, the current word is the mapped one, with the autofire gaps
            // included.
            if (c.play != 0) { EXPECT_EQ(pads().control_current[2], pads().control_mapped[2]); }
        }
        EXPECT_EQ(seen, c.shots);
        EXPECT_EQ(pads().control_mapped[0], 0) << "another player's word is its own";
    }
}

// Player 1's start bit is 0x80, player 2's 0x40 and player 3's 0x20. Unlike the presses in the pad
// records, these presses appear in the same frame as the button.
TEST_F(Pads, StartBitsAndTheGamesPressesAreNewOnlyOnce) {
    port_buffers[0][1] = kMultipadMark;
    game_state.flow.play_state = 128;
    press(0, 1, kPadStart);
    press(0, 2, kPadCross);
    input_map_update();
    EXPECT_EQ(pads().start_bits, 0x40);
    EXPECT_EQ(pads().start_presses, 0x40);
    EXPECT_EQ(pads().control_presses[1], kControlStart);
    EXPECT_EQ(pads().control_presses[2], kControlCrash);
    EXPECT_EQ(players_input_any(), kControlStart | kControlCrash);
    input_map_update();
    EXPECT_EQ(pads().start_bits, 0x40);
    EXPECT_EQ(pads().start_previous, 0x40);
    EXPECT_EQ(pads().start_presses, 0);
    EXPECT_EQ(pads().control_previous[1], kControlStart);
    EXPECT_EQ(pads().control_presses[1], 0);
    EXPECT_EQ(players_input_any(), 0);
    // Player 2 still holds START from before, so only the other two count as new: the bits are
    // 0xE0 and the presses 0xA0. Player 3's CROSS is replaced by START here, which leaves START as
    // the only new press.
    press(0, 0, kPadStart);
    press(0, 2, kPadStart);
    input_map_update();
    EXPECT_EQ(pads().start_bits, 0x80 | 0x40 | 0x20);
    EXPECT_EQ(pads().start_presses, 0x80 | 0x20);
    EXPECT_EQ(players_input_any(), kControlStart);
}

// A player number goes through the current layout to a pad record, so the same player reaches
// different records: player 2 is record 4 without adapters and record 1 with one on port 1.
TEST_F(Pads, StickEnableReachesThePlayersPadUnderTheLayout) {
    pad_stick_enable(2, 5);  // layout 0: player 3 has no pad
    for (const PadRecord& r : pad_records) EXPECT_EQ(r.stick_enable, 0);
    pad_stick_enable(1, 5);
    EXPECT_EQ(pad_records[4].stick_enable, 5) << "player 2 on port 2";
    // Player numbers outside 0 to 2 must be accepted without harm.
    pad_stick_enable(7, 5);
    pad_stick_enable(-1, 5);

    port_buffers[0][1] = kMultipadMark;
    // The new layout takes effect only once the mapping has run, so this comes before the players'
    // records are checked.
    input_map_update();
    EXPECT_EQ(stick_enable_players(), 0) << "no game: nothing";
    EXPECT_EQ(pad_records[0].stick_enable, 0);
    game_state.flow.play_state = 128;
    game_state.players[0].head.state = 128;
    game_state.players[2].head.state = 128;
    // The return value is 0 here as it was without a game, so it does not tell whether anything
    // was enabled; only the records do. Players 1 and 3 are in state 128 and get 1, while player
    // 2's record stays 0.
    EXPECT_EQ(stick_enable_players(), 0);
    EXPECT_EQ(pad_records[0].stick_enable, 1);
    EXPECT_EQ(pad_records[1].stick_enable, 0);
    EXPECT_EQ(pad_records[2].stick_enable, 1);
}

// The whole game state is compared byte for byte around the three vibration calls, so a write to
// any field of it would show. as_entry and pack_xy must hand back their argument unchanged.
TEST_F(Pads, VibrationAndTheIdentitiesChangeNothing) {
    const GameState before = game_state;
    vibrate_player(&game_state.players[0], 1, 3);
    vibration_player_stop(&game_state.players[0]);
    vibration_update();
    EXPECT_EQ(0, std::memcmp(&before, &game_state, sizeof before));
    EXPECT_EQ(as_entry(0x12345678u), 0x12345678u);
    EXPECT_EQ(pack_xy(0x0010FFF0u), 0x0010FFF0u);
}

}  // namespace
