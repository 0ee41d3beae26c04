// Minimal stand-ins for what pending_g-loop.h declares: each notes its call.
#include "games/galvo/engine/pending_g-loop.h"

#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace pending {
std::vector<std::string> loop_calls;
uint16_t shared_seed = 0;
void (*boot_frame)() = nullptr;
}  // namespace pending

namespace {
void note(const std::string& call) { pending::loop_calls.push_back(call); }
}  // namespace

int32_t boot_state = 0;
int32_t restart_request = 0;



void graphics_reset(int32_t mode) { note("graphics_reset " + std::to_string(mode)); }

void card_init() { note("card_init"); }


int32_t overlay_file_load(int32_t row) {
    note("overlay_file_load " + std::to_string(row));
    return 0;
}
void boot_task() {
    for (;;) {
        note("boot_task frame");
        if (pending::boot_frame != nullptr) pending::boot_frame();
        task_sleep(1);
    }
}
int8_t front_mode = 0;
uint8_t first_reset_flag = 0;
uint8_t edition_tail[2] = {};
void deluxe_exit() { note("deluxe_exit"); }
uint8_t game_overlay_buffer[kGameOverlayArea];

uint8_t title_next_flag = 0;
uint8_t demo_next_flag = 0;

uint8_t speed_pattern_pos = 0;
void side_match_stats_clear() { note("side_match_stats_clear"); }

void ending_text_stop() { note("ending_text_stop"); }

void screen_layers_draw() { note("screen_layers_draw"); }

void net_link_frame() { note("net_link_frame"); }
int32_t net_game_frame() {
    note("net_game_frame");
    return 0;
}
int32_t net_result_word = 0;
int32_t net_result_companion = 0;
uint16_t net_shared_seed() { return pending::shared_seed; }
void net_exchange_hold() { note("net_exchange_hold"); }
void net_exchange_release() { note("net_exchange_release"); }

}  // namespace galvo
