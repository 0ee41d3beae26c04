// What the versus tests share: the screens' task fixture keeping the versus
// selects' and records screen's state too, both sides ready (each the
// other's opponent), the running record block cleared.
#pragma once
#include <cstring>

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/versus/versus_grid.h"
#include "games/galvo/engine/versus/versus_records.h"
#include "games/galvo/engine/versus/versus_ring.h"
#include "games/galvo/engine/versus/versus_round_steps.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "games/galvo/engine/versus/versus_task.h"
#include "games/galvo/tests/screen_text/screen_task_fixture.h"

namespace galvo {

// Tests derived from this either set a side's button words with presses() and call one select step
// directly, or run a whole task with play() and feed it pads each frame.
class VersusTest : public ScreenTaskTest {
protected:
    void SetUp() override {
        ScreenTaskTest::SetUp();
        // The keeps come before the resets below, so that what is kept is the state from before
        // the test.
        kept_.keep(versus_sides), kept_.keep(versus_screen), kept_.keep(versus_stage_choice);
        kept_.keep(screen_phase), kept_.keep(rounds_to_win), kept_.keep(match_state), kept_.keep(attract_flag);
        kept_.keep(select_finished), kept_.keep(loaded_select), kept_.keep(match_result_byte);
        kept_.keep(versus_select_armed), kept_.keep(records_blink), kept_.keep(last_side_mode);
        kept_.keep(continue_over), kept_.keep(skip_flag);
        for (VersusSideSelect& s : versus_sides) s = VersusSideSelect{};
        versus_screen = VersusScreen{};
        std::memset(screen_phase, 0, sizeof screen_phase);
        // Only this block of the records is cleared here; a test that depends on the options or
        // handicaps sets them itself.
        std::memset(&engine_records.running_wireless, 0, sizeof engine_records.running_wireless);
        attract_flag = 0;
        // The middle of the range 1 to 3, so one step either way does not wrap.
        rounds_to_win = 2;
        versus_stage_choice = 0;
        for (int s = 0; s < 2; ++s) {
            // This overwrites the whole record, so the side and the opponent are set after it.
            fighters[s] = FighterRecord{};
            fighters[s].side = uint8_t(s);
            fighters[s].opponent = &fighters[1 - s];
        }
    }
    void TearDown() override {
        ScreenTaskTest::TearDown();
    }
    // A side's new presses for one select step.
    static void presses(int side, uint16_t bits) {
        // The bits stay until the next call: a test that runs further frames without a press calls
        // this with 0 first. The pad states are not written, so steps that read a held pad need
        // those set separately.
        fighters[side].buttons_new = bits;
        fighters[side].buttons = bits;
    }
};

}  // namespace galvo
