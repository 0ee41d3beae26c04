#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/fades/fades.h"

namespace mira2 {

namespace {

// Our prompts: a 16-bit press-start prompt for the title and an 8-bit join
// prompt in each player's panel.
constexpr uint16_t kPressStart[] = {0x0C10, 0x0002, 'P', 'U', 'S', 'H', ' ', 'S', 'T', 'A', 'R', 'T', 0x4040};
// The join prompt on the score line of the player's panel (flow_texts.h), as
// the panel's prompt after a name entry.
#define MIRA2_JOIN(p)                                                                                        \
    {kPanelScoreLine, kPanelFirstRow[p], 4, 0, 'P', 'U', 'S', 'H', ' ', ' ', ' ', ' ', ' ', '/', 'S', 'T', 'A', \
     'R', 'T', ' ', ' ', ' ', ' ', '@'}
constexpr uint8_t kJoin1[] = MIRA2_JOIN(0);
constexpr uint8_t kJoin2[] = MIRA2_JOIN(1);
constexpr uint8_t kJoin3[] = MIRA2_JOIN(2);
#undef MIRA2_JOIN


}  // namespace

const uint16_t* const press_start_prompt = kPressStart;
const uint8_t* const join_prompts[3] = {kJoin1, kJoin2, kJoin3};

void press_start_blink_task() {
    for (;;) {
        text16_print(press_start_prompt);
        wait_frames_30();
        text16_erase(press_start_prompt);
        wait_frames_30();
    }
}

void join_prompt_blink_task() {
    const GameFlowWords& flow = game_state.flow;
    for (;;) {
        if (!(flow.stage_number == 6 && flow.collisions_off != 0))
            for (int p = 0; p < 3; ++p)
                if (flow.continue_state[p] == 0 &&
                    (join_switch_on() != 0 || game_state.player_words.entry_credits[p] != 0))
                    text_print(join_prompts[p]);
        wait_frames_30();
        for (int p = 0; p < 3; ++p)
            if (flow.continue_state[p] == 0) text_erase(join_prompts[p]);
        wait_frames_30();
    }
}

}  // namespace mira2
