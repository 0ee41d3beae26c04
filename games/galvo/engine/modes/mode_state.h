// The game modes' bytes that every screen and game reads: the play kind, the
// side-enable mask, the attract and demonstration flags, the flags that send
// the attract cycle to its title or its demonstration, and the start flags
// a game begins with.
#pragma once
#include <cstdint>

namespace galvo {

// 0 arcade, 1 versus, 2 and 3 the title menu's two other kinds (3
// training); the attract cycle's reset sets 0.
enum : uint8_t { kPlayArcade = 0, kPlayVersus = 1, kPlayKindTwo = 2, kPlayTraining = 3 };
extern uint8_t play_kind;
// A further choice within the play kind (training's).
extern uint8_t play_sub_kind;

// Bit 0 side 0 plays, bit 1 side 1.
extern uint8_t active_sides;

// Set by the attract cycle's reset, cleared when a game starts: no score
// counts, no character is marked, the round clock always runs.
extern uint8_t attract_flag;
// A demonstration fight runs.
extern uint8_t demo_flag;

// The attract cycle's mode 0 shows the title screen with the exit request
// set (title-next), or goes straight to the demonstration (demonstration-
// next, raised by the title menu when it times out).
extern uint8_t title_next_flag;
extern uint8_t demo_next_flag;
// Raised while the attract cycle's own screens run (the status display reads
// it).
extern uint8_t title_sequence_flag;

// The two start flags a started game finds raised (the title menu raises
// them, with the side-enable mask, when it takes a request of the shell's
// play-mode scene or a choice of its own) are the panels' flags
// `continue_offered` (the play-mode-start flag, with which a lost match
// offers the continue) and `ranking_allowed` (battle/panels/panel_state.h).

// The mode block: versus rounds to win (1-3), and its second byte (while
// set, the difficulty is recomputed in exhibition fights too).
extern uint8_t rounds_to_win;
extern uint8_t mode_block_second;
// The engine's game-type word and the copy a game-task restart puts back.
extern int16_t game_type;
extern int16_t game_type_saved;
void game_mode_restore();
// The flow's computer-versus-computer byte: while set, a computer side makes
// no attack check.
extern uint8_t cpu_versus_cpu;

}  // namespace galvo
