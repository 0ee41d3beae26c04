// The first edition's entry into the ending from the all clear: the clear
// masks by the run (mask A always, B without a continue, C without a
// continue and without a round lost to the computer), the events 0 and 5
// with mask A and 1 with mask B, the masks into words 21, 22 and 23 of the
// QZ3 edition's stored option block, once per ending; the credits' partner.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "shell/save/play_recorder.h"

namespace qv2 {
namespace {

using namespace galvo;

std::vector<int32_t>& events() {
    static std::vector<int32_t> e;
    return e;
}

uint16_t word(const EngineOptionBlock& b, int w) { return uint16_t(b.bytes[2 * w] | b.bytes[2 * w + 1] << 8); }

using Qv2EndingStart = FlowTest;

TEST_F(Qv2EndingStart, TheClearMasksFollowTheRunsContinuesAndLostRounds) {
    struct Case {
        const char* what;
        int continues;
        uint8_t round_lost;
        uint16_t a, b, c;
        std::vector<int32_t> events;
    } const cases[] = {
        {"cleared with a continue: mask A alone", 1, 0, 1u << 6, 0, 0, {0, 5}},
        {"no continue, a round lost: A and B", 0, 1, 1u << 6, 1u << 6, 0, {0, 5, 1}},
        {"no continue, no round lost: all three", 0, 0, 1u << 6, 1u << 6, 1u << 6, {0, 5, 1}},
    };
    for (const Case& c : cases) {
        clear_marks[0] = clear_marks[1] = clear_marks[2] = 0;
        engine_records.stored[2].options = EngineOptionBlock{};
        engine_records.stored[0].options = EngineOptionBlock{};
        events().clear();
        score_event_hook = [](int32_t e, int32_t) { events().push_back(e); };
        run_flow([&] {
            PlayRecorderRef recorder;
            const int32_t kept = recorder->continues;
            recorder->continues = c.continues;
            match_state.round_lost = c.round_lost;
            no_player = 0;
            clearing_side = 0, clearing_character = 6;
            ending_started = 0;
            run_as_task(
                [] {
                    ending_start();
                    ending_start();  // the marks are recorded once
                    task_end();
                },
                100);
            recorder->continues = kept;
        });
        EXPECT_EQ(clear_marks[0], c.a) << c.what;
        EXPECT_EQ(clear_marks[1], c.b) << c.what;
        EXPECT_EQ(clear_marks[2], c.c) << c.what;
        EXPECT_EQ(events(), c.events) << c.what;
        const EngineOptionBlock& qz3 = engine_records.stored[2].options;
        EXPECT_EQ(word(qz3, 21), c.a) << c.what << ": word 21 of the QZ3 edition's block";
        EXPECT_EQ(word(qz3, 22), c.b) << c.what;
        EXPECT_EQ(word(qz3, 23), c.c) << c.what;
        EXPECT_EQ(word(engine_records.stored[0].options, 21), 0) << "the GALVO edition's block stays";
        EXPECT_EQ(ending_started, 1);
    }
}

// The credits' fights pair the ending character with a partner of the eight
// playable characters, never himself.
TEST_F(Qv2EndingStart, TheCreditsPartnerIsAnotherPlayableCharacter) {
    Kept kept;
    kept.keep(random_state);
    for (uint8_t c = 0; c < 8; ++c) {
        std::vector<bool> seen(8, false);
        for (uint16_t seed = 0; seed < 256; ++seed) {
            random_state = uint16_t(seed * 257 + 3);
            const uint8_t p = credits_partner_pick(c);
            ASSERT_LT(p, 8) << "character " << int(c);
            ASSERT_NE(p, c) << "character " << int(c);
            seen[p] = true;
        }
        for (uint8_t o = 0; o < 8; ++o) EXPECT_EQ(seen[o], o != c) << "character " << int(c) << " partner " << int(o);
    }
    kept.restore();
}

}  // namespace
}  // namespace qv2
