// The stage intro of a game (slot 14) as it stands on the text layer before
// it clears its rows: at a stage's start the heading of every fourth stage
// and the name of the stage's group, the stages left (the final-stage
// message for the last one), and after a miss inside the stage no name.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;

// Whether every cell the block writes holds its code on the text layer now.
bool shows(const uint8_t* block) {
    const std::array<uint8_t, kTextCells> now = std::to_array(text_codes);
    text_layer_clear();
    text_block_write(block);
    const std::array<uint8_t, kTextCells> alone = std::to_array(text_codes);
    std::memcpy(text_codes, now.data(), kTextCells);
    int written = 0;
    for (int i = 0; i < kTextCells; ++i) {
        if (alone[i] == kBlankCode) continue;
        ++written;
        if (now[i] != alone[i]) return false;
    }
    return written != 0;
}

struct IntroCase {
    int stage, section;
    bool heading;
    int name;  // -1: none
    bool final_stage;
};

const IntroCase kIntros[] = {
    {0, 0, false, 0, false}, {2, 0, false, 0, false}, {3, 0, true, 0, false},   {4, 0, false, 1, false},
    {7, 0, true, 1, false},  {3, 5, false, -1, false}, {31, 0, true, 7, true}, {30, 2, false, -1, false},
};

TEST(StageIntro, ShowsTheHeadingOfEveryFourthStageTheGroupsNameAndTheStagesLeft) {
    for (const IntroCase& c : kIntros) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", section " << c.section);
        play_flags = kInPlay;
        stage_index = static_cast<uint8_t>(c.stage);
        scroll_section = static_cast<uint8_t>(c.section);
        text_layer_clear();
        vantrel_test::run_tasks(100, [] { task_create(14, stage_intro_task); });
        EXPECT_EQ(shows(data::kStageHeading), c.heading);
        for (int n = 0; n < 8; ++n) EXPECT_EQ(shows(data::kStageNames[n]), n == c.name) << "name " << n;
        EXPECT_EQ(shows(data::kFinalStageMessage), c.final_stage);
        EXPECT_EQ(shows(data::kStagesLeftMessage), !c.final_stage);
        EXPECT_TRUE(shows(data::kPlayerMessage));
    }
    play_flags = 0;
    stage_index = 0;
    scroll_section = 0;
}

}  // namespace
