// High-score tables and name entry: the ranking rule (ties rank above), the
// tables shifting, player 2 above player 1, the pair table, the cursor
// (symbols, back, the end cell, wrap-around, held moves), the 3400-frame
// time-out, the names stored and the top score packed; a whole one-player
// entry run through the flow.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/attract/rank_entry.h"
#include "games/pellam/tests/flow_driver.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::loop_frame;
using pellam_test::Triple;
using pellam_test::triple;

using pellam_test::bcd;
uint32_t from_bcd(const uint8_t* in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v * 100 + (in[i] >> 4) * 10 + (in[i] & 15);
    return v;
}

// Table scores 50000, 40000, 30000, 20000, 10000, names "AAAA".."EEEE".
void fill_tables() {
    for (int i = 0; i < kRankEntries; ++i) {
        uint8_t* e = mem.rank_table + i * kRankEntryBytes;
        bcd(e, 50000 - 10000 * i);
        std::memset(e + 4, 0x11 + i, 4);
        uint8_t* p = mem.pair_table + i * kPairEntryBytes;
        bcd(p, 90000 - 10000 * i);
        std::memset(p + 4, 0x11 + i, 8);
    }
}

uint32_t rank_score(int i) { return from_bcd(mem.rank_table + i * kRankEntryBytes); }

class RankEntry : public ::testing::Test {
protected:
    void SetUp() override {
        pellam_test::machine_started();
        pads[0] = PadState{};
        pads[1] = PadState{};
        fill_tables();
    }
    void press(int p, uint16_t bits) {
        pads[p].pressed = bits;
        pads[p].held = bits;
    }
    void hold(int p, uint16_t bits) {
        pads[p].pressed = 0;
        pads[p].held = bits;
    }
};

TEST_F(RankEntry, FindRanksTiesAboveTheEntry) {
    struct Case {
        uint32_t score;
        int place;  // -1 none
    };
    const Case cases[] = {{60000, 0}, {50000, 0}, {49999, 1}, {40000, 1}, {10000, 4}, {9999, -1}, {0, -1}};
    for (const Case& c : cases) {
        uint8_t s[4];
        bcd(s, c.score);
        cpu.y = s;
        tr_rank_find();
        if (c.place < 0) {
            EXPECT_EQ(cpu.carry, 0) << c.score;
        } else {
            EXPECT_NE(cpu.carry, 0) << c.score;
            EXPECT_EQ(cpu.b, c.place) << c.score;
        }
    }
    // The halves are compared high first: 0001 0000 is above 0000 9999.
    uint8_t table_low[4] = {0x00, 0x00, 0x99, 0x99};
    std::memcpy(mem.rank_table + 4 * kRankEntryBytes, table_low, 4);
    uint8_t s[4] = {0x00, 0x01, 0x00, 0x00};
    cpu.y = s;
    tr_rank_find();
    EXPECT_NE(cpu.carry, 0);
}

TEST_F(RankEntry, PlayersEnterTheTableAndPlayer2AbovePlayer1MovesItDown) {
    struct Case {
        uint32_t p1, p2;
        bool p1_entry;
        int p1_place, p2_place;
    };
    const Case cases[] = {
        {35000, 45000, true, 3, 1},  // player 2 above: player 1's place moves down
        {45000, 35000, true, 1, 3},  // player 2 below: no change
        {35000, 35000, true, 3, 2},  // tie: the later score ranks above
        {15000, 25000, false, 4, 3}, // player 1 on the last place is pushed out
        {5000, 25000, false, 0, 3},  // player 1 without a place
    };
    for (const Case& c : cases) {
        SetUp();
        mem.two_player_flag = 1;
        bcd(mem.score_p1, c.p1);
        bcd(mem.score_p2 + 2, c.p2);
        mem.game_mode = 2;
        mem.game_phase = 2;
        mem.game_state = 0;
        for (int i = 0; i < 3; ++i) tr_game_rank_check();
        EXPECT_EQ(mem.entry_flags[entry::kP1] != 0, c.p1_entry) << c.p1 << "/" << c.p2;
        EXPECT_EQ(mem.entry_flags[entry::kP2], 1);
        EXPECT_EQ(mem.entry_flags[entry::kP2Place], c.p2_place);
        if (c.p1_entry) {
            EXPECT_EQ(mem.entry_flags[entry::kP1Place], c.p1_place);
            EXPECT_EQ(rank_score(c.p1_place), c.p1);
            EXPECT_EQ(mem.cursor_p1[cursor::kDone], 0);
        } else {
            EXPECT_EQ(mem.cursor_p1[cursor::kDone], 1);  // nothing to name: player 1 counts as done
        }
        EXPECT_EQ(rank_score(c.p2_place), c.p2);
        const uint8_t* e = mem.rank_table + c.p2_place * kRankEntryBytes;
        for (int i = 4; i < 8; ++i) EXPECT_EQ(e[i], kBlankTile);
        EXPECT_EQ(mem.game_state, 3);
    }
}

TEST_F(RankEntry, OnePlayerGameSkipsThePairTable) {
    mem.two_player_flag = 0;
    bcd(mem.score_p1, 45000);
    bcd(mem.pair_score, 99000);
    mem.game_mode = 2;
    mem.game_phase = 2;
    for (int i = 0; i < 3; ++i) tr_game_rank_check();
    EXPECT_EQ(mem.game_state, 4);
    EXPECT_EQ(mem.cursor_p2[cursor::kDone], 1);
    EXPECT_EQ(mem.entry_flags[entry::kPair], 0);
    tr_game_rank_check();  // decide
    EXPECT_EQ(mem.game_phase, 3);
    EXPECT_EQ(rank_score(1), 45000u);
    EXPECT_EQ(rank_score(4), 20000u);  // the last one dropped out
}

TEST_F(RankEntry, PairScoreEntersThePairTable) {
    mem.two_player_flag = 1;
    bcd(mem.pair_score, 75000);
    mem.game_mode = 2;
    mem.game_phase = 2;
    mem.game_state = 3;
    tr_game_rank_check();
    EXPECT_EQ(mem.entry_flags[entry::kPair], 1);
    EXPECT_EQ(mem.entry_flags[entry::kPairPlace], 2);
    EXPECT_EQ(from_bcd(mem.pair_table + 2 * kPairEntryBytes), 75000u);
    EXPECT_EQ(from_bcd(mem.pair_table + 3 * kPairEntryBytes), 70000u);
    for (int i = 4; i < 12; ++i) EXPECT_EQ(mem.pair_table[2 * kPairEntryBytes + i], kBlankTile);
}

TEST_F(RankEntry, NoPlaceRestartsTheFlow) {
    bcd(mem.score_p1, 100);
    mem.game_mode = 2;
    mem.game_phase = 2;
    for (int i = 0; i < 4; ++i) tr_game_rank_check();
    EXPECT_EQ(triple(), (Triple{0, 0, 0}));
    EXPECT_EQ(port.frame_shell_request, 2);
}

// The cursor on the grid: moves, wrap-around, held repeats, choosing
// symbols, back, and the end cell.
TEST_F(RankEntry, CursorChoosesSymbolsGoesBackAndEnds) {
    mem.entry_player = 0;
    tr_cursor_init();
    uint8_t* c = mem.cursor_p1;
    EXPECT_EQ(c[cursor::kPosition], kGridEnd);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mem.name_p1[i], kNameUnset);

    struct Move {
        uint16_t button;
        int position;
    };
    const Move moves[] = {
        {kButtonRight, 0},  {kButtonLeft, 84}, {kButtonLeft, 82}, {kButtonUp, 65}, {kButtonDown, 82},
        {kButtonDown, 82},  // would leave the grid: no move
        {kButtonUp, 65},    {kButtonUp, 48},   {kButtonUp, 31},   {kButtonUp, 14}, {kButtonUp, 14},
    };
    for (const Move& m : moves) {
        press(0, m.button);
        tr_cursor_step();
        EXPECT_EQ(c[cursor::kPosition], m.position) << m.button;
        hold(0, 0);
        tr_cursor_step();
    }

    // Choose 'A' (position 0), then 'B' (2): the symbols show in the name cells.
    c[cursor::kPosition] = 0;
    press(0, kButtonCross);
    tr_cursor_step();
    EXPECT_EQ(mem.name_p1[0], symbol_grid[2 + 0]);
    EXPECT_EQ(tile_codes()[23 * 32 + 7], symbol_grid[2 + 0]);
    EXPECT_EQ(tile_colours()[23 * 32 + 7], 44);
    EXPECT_EQ(c[cursor::kIndex], 1);
    c[cursor::kPosition] = 2;
    press(0, kButtonCross);
    tr_cursor_step();
    EXPECT_EQ(mem.name_p1[1], symbol_grid[2 + 2]);
    EXPECT_EQ(c[cursor::kIndex], 2);
    // Back: the current slot unset, the index one back.
    press(0, kButtonCircle);
    tr_cursor_step();
    EXPECT_EQ(mem.name_p1[2], kNameUnset);
    EXPECT_EQ(c[cursor::kIndex], 1);
    // Select on the back cell is the same as back.
    c[cursor::kPosition] = kGridBack;
    press(0, kButtonCross);
    tr_cursor_step();
    EXPECT_EQ(mem.name_p1[1], kNameUnset);
    EXPECT_EQ(c[cursor::kIndex], 0);
    EXPECT_EQ(c[cursor::kDone], 0);
    // Select on the end cell writes the unset code into the current slot and ends.
    mem.name_p1[0] = 0x11;
    c[cursor::kPosition] = kGridEnd;
    press(0, kButtonCross);
    tr_cursor_step();
    EXPECT_EQ(mem.name_p1[0], kNameUnset);
    EXPECT_EQ(c[cursor::kDone], 1);
    // Nothing moves once done.
    press(0, kButtonRight);
    tr_cursor_step();
    EXPECT_EQ(c[cursor::kPosition], kGridEnd);
}

TEST_F(RankEntry, FourthSymbolEndsTheName) {
    mem.entry_player = 1;
    tr_cursor_init();
    for (int i = 0; i < 4; ++i) {
        mem.cursor_p2[cursor::kPosition] = static_cast<uint8_t>(2 * i);
        press(1, kButtonCross);
        tr_cursor_step();
        hold(1, 0);
        tr_cursor_step();
    }
    EXPECT_EQ(mem.cursor_p2[cursor::kDone], 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mem.name_p2[i], symbol_grid[static_cast<size_t>(2 + 2 * i)]);
        EXPECT_EQ(tile_codes()[23 * 32 + 18 + 2 * i], symbol_grid[static_cast<size_t>(2 + 2 * i)]);
    }
}

// A held direction moves once at the press, again after 26 frames (20 for
// up and down), then every 10.
TEST_F(RankEntry, HeldDirectionRepeats) {
    struct Case {
        uint16_t button;
        int start, step, first;
    };
    const Case cases[] = {{kButtonRight, 0, 2, 26}, {kButtonDown, 0, 17, 20}};
    for (const Case& k : cases) {
        mem.entry_player = 0;
        tr_cursor_init();
        mem.cursor_p1[cursor::kPosition] = static_cast<uint8_t>(k.start);
        std::vector<int> move_frames;
        int last = k.start;
        for (int f = 0; f < 60; ++f) {
            if (f == 0) press(0, k.button);
            else hold(0, k.button);
            tr_cursor_step();
            if (mem.cursor_p1[cursor::kPosition] != last) {
                move_frames.push_back(f);
                last = mem.cursor_p1[cursor::kPosition];
            }
        }
        ASSERT_GE(move_frames.size(), 3u);
        EXPECT_EQ(move_frames[0], 0);
        EXPECT_EQ(move_frames[1], 1 + k.first);  // state 1 from the frame after the press
        EXPECT_EQ(move_frames[2], 1 + k.first + 10);
    }
}

// Cursor places on the screen: column 15 goes on to 16, column 1 back to 0.
TEST_F(RankEntry, CursorPlaceSkipsTheBlankColumns) {
    struct Case {
        int position, placed, x, y;
    };
    const Case cases[] = {{0, 0, 60, 196}, {16, 16, 188, 196}, {18, 17, 60, 180}, {15, 16, 188, 196},
                          {84, 84, 188, 132}, {50, 50, 188, 164}, {70, 70, 76, 132}};
    for (const Case& c : cases) {
        mem.entry_player = 0;
        mem.cursor_p1[cursor::kPosition] = static_cast<uint8_t>(c.position);
        tr_cursor_place();
        EXPECT_EQ(mem.cursor_p1[cursor::kPosition], c.placed) << c.position;
        EXPECT_EQ(be16(mem.craft_p1 + obj::kX), c.x) << c.position;
        EXPECT_EQ(mem.craft_p1[obj::kY], c.y) << c.position;
    }
}

// One player with a high score: ranked, the grid, no input: the time-out ends
// naming 3400 frames after the last direction; the entry is stored with the
// name as it stands, the top score packed into the option block, the two
// table screens shown for 180 frames each, then the restart.
TEST_F(RankEntry, OnePlayerEntryEndsByTheTimeOut) {
    harness::run_console([&] {
        mem.two_player_flag = 0;
        mem.in_play = 1;
        bcd(mem.score_p1, 64000);
        bcd(mem.top_score, 64000);
        mem.game_mode = 2;
        mem.game_phase = 2;
        mem.game_state = 0;
        continue_state[0] = continue_state[1] = kStatusFinished;

        // A direction held for the first frames of the entry keeps the time-out off.
        int frame = 0, naming_from = -1, store_at = -1, outro_at = -1, restart_at = -1;
        while (frame < 10000 && restart_at < 0) {
            const bool early = naming_from >= 0 && frame - naming_from < 5;
            mem.input_ports[kInputPlayer1] = early ? static_cast<uint8_t>(~kInputLeft) : 0xFF;
            loop_frame();
            ++frame;
            if (naming_from < 0 && triple() == Triple{2, 3, 1} && mem.game_substate == 1) naming_from = frame;
            if (store_at < 0 && triple() == Triple{2, 3, 1} && mem.game_substate == 2) store_at = frame;
            if (outro_at < 0 && triple() == Triple{2, 3, 2}) outro_at = frame;
            if (triple() == Triple{0, 0, 0}) restart_at = frame;
        }
        ASSERT_GT(naming_from, 0);
        ASSERT_GT(store_at, 0);
        // The last direction was seen in naming frame 5; the deadline is set in
        // frame 6 and reached 3400 frames later; naming ends in the frame after.
        EXPECT_EQ(store_at - naming_from, 6 + 3400 + 1);
        EXPECT_EQ(outro_at, store_at + 1);
        EXPECT_EQ(rank_score(0), 64000u);
        for (int i = 4; i < 8; ++i) EXPECT_EQ(mem.rank_table[i], kNameUnset);
        EXPECT_EQ(mem.craft_p1[obj::kState], 1);  // its cursor craft stayed on
        EXPECT_EQ(from_bcd(mem.saved_top_score), 64000u);
        EXPECT_EQ(from_bcd(option_pack.top_score), 64000u);
        EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(option_pack.rank), mem.rank_table, kRankTableBytes), 0);
        // Two screens of 180 frames, then the restart.
        EXPECT_EQ(restart_at - outro_at, 1 + 180 + 180 + 1);
        EXPECT_EQ(port.frame_shell_request, 2);
    });
}

}  // namespace

namespace {

using namespace pellam;

// Damaged sub-state bytes of name entry, and damaged places, run nothing
// past their tables.
TEST(RankEntryDamage, SubstatesAndPlacesOutsideTheirTables) {
    pellam_test::machine_started();
    for (const uint8_t sub : {3, 9, 0xFF}) {
        for (void (*handler)() : {tr_entry_intro, tr_entry_run, tr_entry_outro}) {
            mem.game_substate = sub;
            const Emu8Memory before = mem;
            handler();
            EXPECT_EQ(std::memcmp(&before, &mem, sizeof mem), 0) << int(sub);
        }
    }
    // Places beyond the table store into its last entry.
    mem.entry_flags[entry::kP1] = 1;
    mem.entry_flags[entry::kP1Place] = 0xC8;
    std::memset(mem.name_p1, 0x22, 4);
    mem.game_substate = 2;
    tr_entry_run();
    EXPECT_EQ(mem.rank_table[4 * kRankEntryBytes + 4], 0x22);
}

}  // namespace
