// The stage music changes: the wall-section music while the scroll holds,
// the stage music when it resumes, the stage-end music from the section
// before the last.
#pragma once

namespace pellam {

void tr_music_sequencer();
void tr_music_state0();
void tr_music_state1();
void tr_music_state2();
void tr_music_state3();

}  // namespace pellam
