// Placeholders of the game flow until it is built: the task sleeps a frame at
// a time.
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/media/sound_requests.h"

namespace vantrel {

uint8_t attract_count = 0;
uint8_t title_ready = 0;
uint8_t players_in_game = 0;
uint8_t current_player = 1;
uint8_t player_flags = 0;
uint8_t lives = 0;
uint8_t stage_index = 0;
uint8_t stage_counter = 0;
uint8_t frame_counter = 0;
uint8_t game_level = 0;

void game_flow_task() {
    for (;;) task_sleep(1);
}

void ending() { task_exit(); }

void play_sound(int32_t n) {
    if ((play_flags & kInPlay) != 0) sound_request(n);
}

uint8_t demo_next_input() { return 0; }

void player_miss() {
    for (;;) task_sleep(1);
}

}  // namespace vantrel
