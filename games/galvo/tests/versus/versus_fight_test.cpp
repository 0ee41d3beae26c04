// A versus match of two pads on one console, through the versus task as the
// title menu starts it: the grid select (side 1 moves up from its shown
// character 4 to character 0, both choose with the light punch), the options
// page (the defender's handicap moved by its own pad), START, and the fight,
// where the attacker walks at the other side and punches. The first blow
// lowers the defender's vitality by the blow's damage at the defender's
// handicap, and the attacker keeps its own.
#include <gtest/gtest.h>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/tests/versus/versus_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kLeft = 0x8000, kStart = 0x0800, kLightPunch = 0x80;
constexpr int16_t kFullVitality = 144;
constexpr int kFightStep = 5;

class VersusFightTest : public VersusTest {
protected:
    void SetUp() override {
        VersusTest::SetUp();
        kept_.keep(play_kind), kept_.keep(active_sides);
        // The options and records as a new program holds them: both players'
        // button masks, screen style 0, the record block's reset template
        // (handicaps 3, side 1 shown on character 4).
        engine_records_init();
        engine_records.current_options.bytes[kOptionScreenStyle] = 0;
        play_kind = 1;  // the title menu's versus
        active_sides = 3;
    }

    struct Blow {
        int16_t defender_before = 0, defender_after = 0, attacker_after = 0;
        int16_t attacker_level = 0;
        int frame = -1;
    };

    // Plays the versus task until the first blow of `attacker` lands (or
    // `frames` pass); the defender's pad sets its handicap to `handicap`.
    Blow first_blow(int attacker, uint8_t handicap, int frames = 2000) {
        static Blow blow;
        static int s_attacker;
        static uint8_t s_handicap;
        blow = Blow{};
        s_attacker = attacker, s_handicap = handicap;
        play(
            [] {
                new_game_reset();
                versus_task();
            },
            frames, [](int n) {
                const int defender = 1 - s_attacker;
                uint16_t pad[2] = {0, 0};
                const bool press = (n & 3) == 0;  // a new press every four frames
                if (blow.frame < 0 && game_flow.phase == 0 && select_phase() == 1 && !palette_fade_running && press) {
                    if (fighters[1].character != 0) {
                        pad[1] = kUp;
                    } else {
                        for (int s = 0; s < 2; ++s)
                            if (!versus_sides[s].chosen) pad[s] = kLightPunch;
                    }
                }
                if (game_flow.phase == 0 && select_phase() == 2 && select_step_byte() == 2 && press) {
                    const uint8_t level = versus_handicap(defender);
                    if (level != s_handicap) {
                        pad[defender] = level < s_handicap ? kRight : kLeft;
                    } else {
                        pad[0] = kStart;
                    }
                }
                if (blow.frame < 0 && game_flow.phase == 1 && game_flow.step == kFightStep) {
                    const FighterRecord& a = fighters[s_attacker];
                    const FighterRecord& d = fighters[defender];
                    const int gap = d.x_px() - a.x_px();
                    const uint16_t toward = gap > 0 ? kRight : kLeft;
                    pad[s_attacker] = (gap > 60 || gap < -60) ? toward : ((n & 8) ? kLightPunch : 0);
                    if (d.vitality != blow.defender_before && blow.defender_before != 0) {
                        blow.defender_after = d.vitality;
                        blow.attacker_after = a.vitality;
                        blow.attacker_level = a.cpu_level;
                        blow.frame = n;
                    } else {
                        blow.defender_before = d.vitality;
                    }
                }
                pads(pad[0], pad[1]);
            });
        return blow;
    }
};

TEST_F(VersusFightTest, APadsBlowLowersTheOthersVitalityByItsDamageAtTheDefendersHandicap) {
    // Character 0's standing light punch is a class-0 blow (our data), which
    // at the players' level 16 does 8; in versus play the defender's handicap
    // scales it by 16 / (8, 10, 13, 16, 20, 24, 28, 32 for levels 0-7); the
    // spread row of an attacker at 60 or more (row 1) adds 1 to 3; character
    // 0's defence at level 16 takes 4/32 of the rest away (rounded down).
    struct Case {
        const char* what;
        int attacker;
        uint8_t handicap;
        int16_t least, most;
    } const cases[] = {
        {"player 0's punch on player 1, handicap 3 (neutral)", 0, 3, 8, 10},
        {"player 1's punch on player 0, handicap 3", 1, 3, 8, 10},
        {"handicap 7 halves the blow", 0, 7, 5, 7},
        {"handicap 0 doubles it", 1, 0, 15, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (VersusSideSelect& s : versus_sides) s = VersusSideSelect{};
        engine_records_init();
        engine_records.current_options.bytes[kOptionScreenStyle] = 0;
        const Blow b = first_blow(c.attacker, c.handicap);
        ASSERT_GE(b.frame, 0) << "no blow landed";
        EXPECT_EQ(fighters[0].character, 0);
        EXPECT_EQ(fighters[1].character, 0);
        EXPECT_EQ(versus_handicap(1 - c.attacker), c.handicap);
        EXPECT_EQ(b.attacker_level, 16);
        EXPECT_EQ(b.defender_before, kFullVitality);
        EXPECT_EQ(b.attacker_after, kFullVitality) << "the attacker is not struck";
        const int damage = b.defender_before - b.defender_after;
        EXPECT_GE(damage, c.least);
        EXPECT_LE(damage, c.most);
    }
}

}  // namespace
}  // namespace galvo
