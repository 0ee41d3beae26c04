// The engine's main routine: start-up once, then three nested loops for the
// life of the module. The outer loop runs the full reset; the reset loop
// starts a game cycle from the boot task in slot 0; the frame loop runs one
// frame per pass (wireless steps, the round handshake words, the frame end,
// the leave requests, the game tasks, the screen layers and the music phases).
#pragma once
#include <cstdint>

namespace galvo {

// While set, every frame holds back both pads' pause-menu button.
extern uint8_t menu_hold;
// Cleared after each frame end; non-zero ends the frame loop (bit 0: a quit was taken).
extern uint8_t leave_request;
extern int32_t quit_request;        // ends the running game
extern int32_t soft_reset_request;  // with the quit request: the cycle ends through the end-of-play update
extern int32_t exit_request;        // the module is left for the front end
extern int32_t edition_program_request;  // the module hands over to the edition program
// Round handshake words A-E: A asks for the wireless hold, B = 2 for its
// release, C = 2 and E = 1 clear word D.
extern int32_t round_word_a, round_word_b, round_word_c, round_word_d, round_word_e;

// The engine's frame counter: one more for every frame in which the game
// tasks ran, closed by game_frame_close after them. Its low bits pace what
// happens on every second, fourth or eighth frame (a projectile's hit check
// alternates between the fighter and the other projectile by its parity);
// a wireless game clears it as it begins, so that both consoles count alike.
extern uint32_t frame_counter;
// Closes a game frame: the frame counter advances. The frame loop calls it
// once a frame, after the game tasks' frame.
void game_frame_close();

[[noreturn]] void engine_main(int32_t argc, char** argv);
// The full reset; each edition's program gives it over engine_reset_loading.
void engine_reset();
// The reset with the overlay rows it loads, in that order (GALVO's reset
// loads its game files, rows 3 and 13).
void engine_reset_loading(const int32_t* rows, int32_t count);

// The loops' pieces, in the order engine_main runs them.
void engine_start(int32_t argc, char** argv);  // start (once)
void engine_outer_pass();                       // one pass of the outer loop: the reset
void engine_cycle_begin();                      // steps 1-6 of the reset loop (the edition's program's)
// Steps 1-6 with the game files a restart reloads (GALVO's: rows 3 and 13).
void engine_cycle_begin_reloading(int32_t game_row, int32_t second_game_row);
enum class FrameOutcome { Next, CycleEnd, Restart };
FrameOutcome engine_frame();                    // one pass of the frame loop

// Clears the cell staging area and the overlay area, fills both draw buffers'
// primitive areas with -1.
void engine_buffers_clear();
// Clears the first 350,208 bytes of the game-overlay buffer.
void game_overlay_clear();

}  // namespace galvo
