// The stage music changes.
#include "games/pellam/program/stage/stage_music.h"

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/core/sound_commands.h"
#include "games/pellam/program/stage/stage_scroll.h"

namespace pellam {

namespace {
// Each call runs the handler mem.music_state selects: 0 to 1 at a wall section, 2 once the scroll
// mode is set, back to 0 when it clears. State 3 does nothing.
const Routine kMusicStates[] = {tr_music_state0, tr_music_state1, tr_music_state2, tr_music_state3};
}  // namespace

void tr_music_sequencer() { tr_dispatch(kMusicStates, mem.music_state); }

void tr_music_state0() {
    // After the last section the look-ahead wraps to section 0.
    const unsigned next = mem.stage_number + 1u > kLastSection ? 0u : mem.stage_number + 1u;
    if (section_row(next).kind == kSectionEnd) {
        tr_sound_cmd_23();
        mem.music_state = 3;
    }
    // Tested second, so a wall section overrides state 3 set just above.
    if (mem.stage_flag == kSectionWall) {
        tr_sound_cmd_17();
        mem.music_state = 1;
    }
}

void tr_music_state1() {
    if (mem.scroll_mode != 0) mem.music_state = 2;
}

void tr_music_state2() {
    if (mem.scroll_mode != 0) return;
    mem.music_state = 0;
    tr_sound_cmd_18();
    tr_sound_cmd_15();
}

void tr_music_state3() {}

}  // namespace pellam
