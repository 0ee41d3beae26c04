// A whole play of FENNIMOR through pad 1 over the program's own frame loop,
// from power-on to the front end, by the pad player of pad_player.h: START
// and new game in the attract; barrels lifted and thrown into pirates, each
// scoring hit shown on the score line with its table points; the extra life
// at a shown 10000; stages 1 to 3 cleared, each end's transition (the first
// saving the checkpoint), then the bonus stage 4 with its own table; every
// life lost, the game over and the name typed into
// the high-score table (CROSS picks, CIRCLE erases); the results and the
// automatic save the shell shows then; a new game ended from the pause menu,
// which restarts the game with the table kept; then a new game again and the
// quit through the pause menu with the automatic save, after which the table
// stands in the save data on the memory stick.
//
// The shell's windows (the checkpoint's first save, the pause menu and its
// questions) hold the frame loop while they are open, so their answers are
// pressed ahead, at chosen vertical blanks, as a person who knows them would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/host/headless/headless_testhooks.h"
#include "games/fennimor/interfaces/settings_area.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/port/pad_player.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;
namespace t = console::test;

constexpr uint16_t kScoreLine = 0xD043;  // the six digits and the further 0
constexpr uint16_t kRomPoints = 0x0AC9;  // BCD words by score index
constexpr uint16_t kRomHitIndex = 0x30BA;       // score index by pirates hit, normal stage
constexpr uint16_t kRomBonusHitIndex = 0x30CA;  // the same on a bonus stage, 8 or more as 8
constexpr int kEntryBytes = 13;

uint8_t m(int a) { return Z80Memory[static_cast<uint16_t>(a)]; }
uint32_t vblank() { return console::display::GetVcount(); }

// A row of presses at chosen vertical blanks: each call presses `buttons`
// for two blanks, `after` blanks after the one before.
struct Presses {
    uint32_t at;
    void operator()(uint32_t after, uint32_t buttons) {
        at += after;
        t::pad_press(buttons, at, 2);
    }
};

void set_pad(uint32_t held) {
    t::pad_release(0xFFFF & ~held);
    if (held != 0) t::pad_hold(held);
}

std::string score_text(uint32_t bcd) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%6X0", bcd);
    return digits;
}

std::vector<uint8_t> high_score_table() {
    return {&Z80Memory.bytes[kHighScoreTable], &Z80Memory.bytes[kHighScoreTable] + kHighScoreAreaBytes};
}

// What the play showed, as the test saw it frame by frame.
struct Seen {
    int scoring_flights = 0;    // flights with hits whose table points reached the score line
    int knocked_out = 0;        // pirates knocked out while a barrel flew
    bool extra_life = false;    // a life given where the score passed a shown 10000
    // Each stage played: its number (BCD) and whether it was a bonus stage,
    // and whether it was cleared.
    struct Stage {
        uint8_t number;
        bool bonus, cleared;
    };
    std::vector<Stage> stages;
    bool game_over = false;
    uint32_t final_score = 0;
    std::vector<uint8_t> table_at_game_over, table_after_entry;
    std::vector<uint8_t> table_after_restart;
    bool restarted = false;
    std::vector<uint8_t> area_stored, area_reloaded;
};

// The name typed at the ranking: the box starts on the end mark; RIGHT
// moves it one character on (from the end mark to A), LEFT one back. F, E,
// N, then O picked and erased, N, and the end mark: "FENN".
void type_name(uint32_t from) {
    Presses p{from};
    auto moves = [&](int n, uint32_t button) {
        for (int i = 0; i < n; ++i) p(8, button);
    };
    moves(6, kPadRight);
    p(8, kPadCross);  // F
    moves(1, kPadLeft);
    p(8, kPadCross);  // E
    moves(9, kPadRight);
    p(8, kPadCross);  // N
    moves(1, kPadRight);
    p(8, kPadCross);   // O
    p(8, kPadCircle);  // erased
    moves(1, kPadLeft);
    p(8, kPadCross);  // N
    moves(14, kPadLeft);
    p(8, kPadCross);  // the end mark
}

// START in play opens the pause menu; DOWN `item` times, decide; the
// question: left to yes, decide.
void pause_and_choose(uint32_t from, int item) {
    Presses p{from};
    p(0, kPadStart);
    for (int i = 0; i < item; ++i) p(i == 0 ? 30 : 6, kPadDown);
    p(8, kPadCross);
    p(40, kPadLeft);
    p(8, kPadCross);
}

// START in the attract opens the play-mode menu; the game over has ended
// the play its checkpoint belonged to, so the menu offers no continue and its
// cursor is on new game: decide.
void new_game(uint32_t from) {
    Presses p{from};
    p(0, kPadStart);
    p(50, kPadCross);
}

class Play {
public:
    explicit Play(Seen& seen) : seen_(seen) {}

    void run() {
        char name[] = "fennimor";
        char* argv[] = {name, nullptr};
        ASSERT_TRUE(fennimor_start(1, argv));
        for (frame_ = 0; frame_ < kFrameLimit; ++frame_) {
            step();
            const Before before = snapshot();
            frame_loop_pass();
            look(before);
        }
        ADD_FAILURE() << "the play did not reach the front end in " << kFrameLimit << " frames";
    }

private:
    static constexpr int kFrameLimit = 60000;
    static constexpr uint32_t kEnoughScore = 0x1200;
    enum class Phase { Attract, Playing, Ranking, NewGame, EndPlay, Restarted, Quit };

    // What the test compares a frame's work against.
    struct Before {
        uint32_t score;
        uint8_t lives;
        uint8_t barrel_state[2], barrel_hits[2];
        uint8_t actor_use[kActorRecords];
    };
    static Before snapshot() {
        Before b{score_at(kScoreP1), m(kPlayerRecord + kRecordLives), {m(kThrownBarrel1), m(kThrownBarrel2)},
                 {m(kThrownBarrel1 + kBarrelHits), m(kThrownBarrel2 + kBarrelHits)}, {}};
        for (int p = 0; p < kActorRecords; ++p) b.actor_use[p] = m(kPirateRecords + 16 * p);
        return b;
    }

    bool had_enough() const {
        bool bonus_cleared = false;
        for (const Seen::Stage& s : seen_.stages) bonus_cleared = bonus_cleared || (s.bonus && s.cleared);
        return seen_.extra_life && score_at(kScoreP1) >= kEnoughScore && bonus_cleared;
    }

    // The attract's title (a START in one of its demonstration scenes starts
    // the attract over instead of opening the menu).
    static bool title_shown(uint8_t mode, uint8_t sub) { return mode == 1 && (sub == 2 || sub == 3); }

    // The pad for this frame.
    void step() {
        const uint8_t mode = m(kGameMode), sub = m(kGameSubstate);
        switch (phase_) {
            case Phase::Attract:
                if (title_shown(mode, sub) && ++waited_ >= 150) {
                    Presses p{vblank()};
                    p(0, kPadStart);
                    p(50, kPadCross);  // new game: no checkpoint yet
                    phase_ = Phase::Playing;
                }
                break;
            case Phase::Playing:
                if (mode == 3 && sub == 5 && !had_enough()) {
                    // He plays on past the extra life to a score above the
                    // table's 10000s and through the first bonus stage, then
                    // lets the pirates have him.
                    set_pad(player_.play());
                } else {
                    set_pad(0);
                }
                if (mode == 3 && sub == 7 && last_sub_ != 7 && !checkpoint_answered_) {
                    // The first checkpoint save asks to make the save data:
                    // left to yes, decide (pressed again until it has asked).
                    checkpoint_answered_ = true;
                    Presses p{vblank()};
                    for (int i = 0; i < 4; ++i) {
                        p(i == 0 ? 100 : 88, kPadLeft);
                        p(12, kPadCross);
                    }
                }
                if (mode == 3 && sub == 10 && last_sub_ != 10) {
                    phase_ = Phase::Ranking;
                    waited_ = 0;
                    type_name(vblank() + 40);
                }
                break;
            case Phase::Ranking:
                if (mode == 1 && !results_dismissed_) {
                    // The shell shows the play's results over the attract,
                    // then its automatic save asks to make the save data:
                    // left to yes, decide, pressed on until both have gone.
                    results_dismissed_ = true;
                    Presses p{vblank()};
                    for (int i = 0; i < 25; ++i) {
                        p(i == 0 ? 100 : 50, kPadLeft);
                        p(10, kPadCross);
                    }
                    quiet_after_ = p.at + 60;
                }
                if (vblank() > quiet_after_ && title_shown(mode, sub)) {
                    // Back in the attract: a new game.
                    new_game(vblank());
                    phase_ = Phase::NewGame;
                    waited_ = 0;
                }
                break;
            case Phase::NewGame:
                if (mode == 3 && ++waited_ == 60) {
                    pause_and_choose(vblank(), 4);  // end play
                    phase_ = Phase::EndPlay;
                }
                break;
            case Phase::EndPlay:
                if (restart_mark == kPortFlagSet) {
                    seen_.restarted = true;
                    seen_.table_after_restart = high_score_table();
                    settings_store();
                    const uint8_t* area = reinterpret_cast<const uint8_t*>(&settings_area());
                    seen_.area_stored.assign(area, area + sizeof(SettingsArea));
                    settings_load();
                    settings_store();
                    seen_.area_reloaded.assign(area, area + sizeof(SettingsArea));
                    phase_ = Phase::Restarted;
                    waited_ = 0;
                }
                break;
            case Phase::Restarted:
                if (title_shown(mode, sub) && ++waited_ >= 150) {
                    new_game(vblank());
                    phase_ = Phase::Quit;
                    waited_ = 0;
                }
                break;
            case Phase::Quit:
                if (mode == 3 && ++waited_ == 60) {
                    // Quit; leave: yes; keep the play: no (the cursor's
                    // place); the automatic save then leaves for the front end.
                    pause_and_choose(vblank(), 5);
                    Presses p{vblank() + 30 + 6 * 4 + 8 + 40 + 8};
                    p(40, kPadCross);
                    p(200, kPadLeft);
                    p(10, kPadCross);
                    waited_ = -100000;
                }
                break;
        }
        last_sub_ = sub;
    }

    // What the frame did.
    void look(const Before& before) {
        const uint32_t score = score_at(kScoreP1);
        const uint8_t mode = m(kGameMode), sub = m(kGameSubstate);
        if (mode == 3 && sub == 11 && seen_.table_after_entry.empty()) seen_.table_after_entry = high_score_table();
        if (phase_ != Phase::Playing || mode != 3) return;
        if (before.barrel_state[0] == kBarrelFlying || before.barrel_state[1] == kBarrelFlying) {
            for (int p = 0; p < kActorRecords; ++p) {
                // Knocked out: the record leaves play for its flight off the deck.
                const uint8_t use = m(kPirateRecords + 16 * p);
                seen_.knocked_out += before.actor_use[p] == kActive && use != kActive && use != 0 && use <= kKnockedOut;
            }
        }
        for (int b = 0; b < 2; ++b) {
            const uint16_t record = b == 0 ? kThrownBarrel1 : kThrownBarrel2;
            const int hits = before.barrel_hits[b] & 0x0F;
            // A flight that hit pirates is scored as its burst ends.
            if (before.barrel_state[b] == 0 || m(record) != 0 || hits == 0) continue;
            const int index = m(kBonusStage) != 0 ? m(kRomBonusHitIndex + std::min(hits, 8)) : m(kRomHitIndex + hits);
            const uint32_t points = Z80Memory.read16(static_cast<uint16_t>(kRomPoints + 2 * index));
            if (score == bcd_add(before.score, points) && cells(kScoreLine, 7) == score_text(score)) {
                ++seen_.scoring_flights;
            } else {
                ADD_FAILURE() << "frame " << frame_ << ": " << hits << " hits scored " << std::hex << before.score
                              << " -> " << score << ", the line shows " << cells(kScoreLine, 7);
            }
        }
        if (before.score < 0x1000 && score >= 0x1000) {
            seen_.extra_life = m(kPlayerRecord + kRecordLives) == before.lives + 1;
        }
        if (sub == 5 && last_sub_ != 5 && last_sub_ != 4) {
            // A stage begins (not a turn again after a lost life).
            seen_.stages.push_back({m(kPlayerRecord + kRecordStageNumber), m(kBonusStage) != 0, false});
        }
        if (sub == 6 && last_sub_ != 6 && !seen_.stages.empty()) seen_.stages.back().cleared = true;
        if (sub == 8 && !seen_.game_over) {
            seen_.game_over = m(kPlayerRecord + kRecordLives) == 0;
            seen_.final_score = score;
            seen_.table_at_game_over = high_score_table();
        }
    }

    static uint32_t bcd_add(uint32_t a, uint32_t b) {
        uint32_t out = 0, carry = 0;
        for (int shift = 0; shift < 24; shift += 4) {
            uint32_t d = ((a >> shift) & 15) + ((b >> shift) & 15) + carry;
            carry = d > 9;
            if (carry) d -= 10;
            out |= d << shift;
        }
        return out;
    }

    Seen& seen_;
    PadPlayer player_;
    Phase phase_ = Phase::Attract;
    int frame_ = 0, waited_ = 0;
    uint8_t last_sub_ = 0;
    bool checkpoint_answered_ = false, results_dismissed_ = false;
    uint32_t quiet_after_ = 0;
};

std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FennimorScriptedPlay, APlayThroughThePadToTheHighScoreTableOnTheStick) {
    // The play is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.frames = 200000;
    Seen seen;
    const console::RunResult r = harness::run_console(c, [&] { Play(seen).run(); });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;

    EXPECT_GT(seen.scoring_flights, 10) << "throws into pirates scored their table points on the score line";
    EXPECT_GE(seen.knocked_out, seen.scoring_flights);
    EXPECT_TRUE(seen.extra_life) << "a life at a shown 10000";
    // Stages 1 to 3, then the bonus stage 4, cleared one after the other.
    ASSERT_GE(seen.stages.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(seen.stages[i].number, i + 1) << i;
        EXPECT_EQ(seen.stages[i].bonus, i == 3) << i;
        if (i < 4) {
            EXPECT_TRUE(seen.stages[i].cleared) << i;
        }
    }
    ASSERT_TRUE(seen.game_over);
    EXPECT_GE(seen.final_score, 0x1200u);

    // The name went in at its score's rank; the entries below it moved down
    // one and the last fell off.
    ASSERT_EQ(seen.table_after_entry.size(), static_cast<size_t>(kHighScoreAreaBytes));
    ASSERT_EQ(seen.table_at_game_over.size(), static_cast<size_t>(kHighScoreAreaBytes));
    auto entry = [](const std::vector<uint8_t>& table, int i) {
        return std::vector<uint8_t>(table.begin() + kEntryBytes * i, table.begin() + kEntryBytes * (i + 1));
    };
    auto score_of = [&](const std::vector<uint8_t>& table, int i) {
        return static_cast<uint32_t>(table[kEntryBytes * i] << 16 | table[kEntryBytes * i + 1] << 8 |
                                     table[kEntryBytes * i + 2]);
    };
    int rank = 0;
    while (rank < 10 && score_of(seen.table_at_game_over, rank) >= seen.final_score) ++rank;
    ASSERT_LT(rank, 10) << "the score makes the table";
    EXPECT_EQ(score_of(seen.table_after_entry, rank), seen.final_score);
    const std::vector<uint8_t> ours = entry(seen.table_after_entry, rank);
    EXPECT_EQ(std::string(ours.begin() + 3, ours.end()), "FENN......");
    for (int i = 0; i < 10; ++i) {
        if (i == rank) continue;
        EXPECT_EQ(entry(seen.table_after_entry, i), entry(seen.table_at_game_over, i < rank ? i : i - 1)) << i;
    }

    ASSERT_TRUE(seen.restarted) << "the pause menu's end of play restarted the game";
    EXPECT_EQ(seen.table_after_restart, seen.table_after_entry);
    EXPECT_EQ(seen.area_reloaded, seen.area_stored);

    // The first stage's end saved the checkpoint.
    EXPECT_TRUE(std::filesystem::exists(c.memstick_dir + "/PSP/SAVEDATA/ULUS47206U001/SAVE.DAT"));

    // The save data on the stick holds the table in the game's settings.
    const std::vector<uint8_t> saved = read_all(c.memstick_dir + "/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT");
    ASSERT_EQ(saved.size(), kSettingsStoreSize + kSystemDataStreamSize);
    const size_t at = kSettingsAreaOffset + offsetof(SettingsArea, high_scores);
    ASSERT_GE(saved.size(), at + kHighScoreAreaBytes);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + static_cast<long>(at),
                                   saved.begin() + static_cast<long>(at + kHighScoreAreaBytes)),
              seen.table_after_entry);
}

}  // namespace
