#include "games/mira2/objects/events/stage_events.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

namespace {

constexpr uint16_t kGameFlagsStage = 0x12ce;
constexpr uint16_t kGameFlagsStageAlt = 0x138e;
constexpr int kPlaneABank = 2;  // the palette bank of the stage's main plane

// The camera follows the players: no scripted scroll.
void scroll_follow() { game_state.world.scroll_enabled = game_state.stage.scroll_scripted_b = 0; }

int scroll_lock(uint8_t bit) {
    game_state.world.scroll_limits_base |= bit;
    scroll_follow();
    return 1;
}

int bg_mode(uint8_t mode) {
    game_state.world.bg_mode = mode;
    return 1;
}

// The two words behind a velocity event's record.
int velocity_event(int16_t& vx, int16_t& vy) {
    if (const uint8_t* e = event_cursor_take(4)) {
        vx = static_cast<int16_t>(list_u16(e));
        vy = static_cast<int16_t>(list_u16(e + 2));
    }
    return 1;
}

int set_flag(uint8_t& flag) {
    flag = kGameTrue;
    return 1;
}

// Our stages' swap colours: the stage's plane colours turned toward dusk, a
// ramp from the lightest (colour 0) to the darkest (colour 14) as the stage's
// own palettes run. The swap copies whole colour words, brightness and all,
// and a brightness of 0 is black whatever the hue (colour_convert), so every
// colour carries the dusk level 10 (the stages' palettes stand at 14), and
// even the darkest keeps some red, green and blue; the third slot's ramp
// leans to blue.
struct SwapColours {
    uint16_t c[7][32];
};
constexpr uint16_t kDuskBrightness = 10;
constexpr SwapColours swap_colours() {
    SwapColours t{};
    for (int stage = 0; stage < 7; ++stage)
        for (int i = 0; i < 32; ++i) {
            const int level = 15 - (i & 15) * 13 / 14;  // 15 for colour 0 down to 2 for colour 14
            const int r = (15 - stage) * level / 15, g = (9 + stage % 3) * level / 15;
            const int b = (i >= 16 ? 15 : 6 + stage) * level / 15;
            t.c[stage][i] = static_cast<uint16_t>(kDuskBrightness << 12 | r << 8 | g << 4 | b);
        }
    return t;
}
constexpr SwapColours kSwapColours = swap_colours();

}  // namespace

const uint16_t (*const palette_swap_colours)[32] = kSwapColours.c;

int ev_scroll_lock_down(const uint8_t*) { return scroll_lock(kScrollNoDown); }
int ev_scroll_lock_up(const uint8_t*) { return scroll_lock(kScrollNoUp); }
int ev_scroll_lock_right(const uint8_t*) { return scroll_lock(kScrollNoRight); }

int ev_scroll_unlock_right(const uint8_t*) {
    game_state.world.scroll_limits_base &= static_cast<uint8_t>(~kScrollNoRight);
    scroll_follow();
    return 1;
}

int ev_scroll_unlock_all(const uint8_t*) {
    game_state.world.scroll_limits_base = 0;
    scroll_follow();
    return 1;
}

int ev_scroll_scripted(const uint8_t*) {
    game_state.world.scroll_enabled = game_state.stage.scroll_scripted_b = kGameTrue;
    return 1;
}

int ev_scroll_velocity(const uint8_t*) {
    return velocity_event(game_state.world.scroll_vel_x, game_state.world.scroll_vel_y);
}
int ev_bg_velocity(const uint8_t*) { return velocity_event(game_state.world.bg_vel_x, game_state.world.bg_vel_y); }

int ev_bg_mode_0(const uint8_t*) { return bg_mode(0); }
int ev_bg_mode_2(const uint8_t*) { return bg_mode(2); }
int ev_bg_mode_3(const uint8_t*) { return bg_mode(3); }
int ev_bg_mode_4(const uint8_t*) { return bg_mode(4); }
int ev_bg_mode_7(const uint8_t*) { return bg_mode(7); }

int ev_bg_sync(const uint8_t*) {
    game_state.world.plane_b = game_state.world.plane_a;
    return 1;
}

int ev_bg_scroll_follow(const uint8_t*) {
    game_state.world.scroll_enabled = 0;
    game_state.world.bg_scroll_hold = kGameTrue;
    return 1;
}

int ev_ambient_off(const uint8_t*) { return set_flag(game_state.stage.ambient_off); }
int ev_ambient_on(const uint8_t*) {
    game_state.stage.ambient_off = game_state.stage.ambient_limited = 0;
    return 1;
}
int ev_ambient_limit3(const uint8_t*) { return set_flag(game_state.stage.ambient_limited); }

int game_flags_stage(const uint8_t*) {
    game_state.game_flags = kGameFlagsStage;
    return 1;
}
int game_flags_stage_alt(const uint8_t*) {
    game_state.game_flags = kGameFlagsStageAlt;
    return 1;
}

int ev_switch_3_on(const uint8_t*) { return set_flag(game_state.world.bg_tiled); }
int ev_switch_1_on(const uint8_t*) { return set_flag(game_state.stage.stage_switch_1); }
int ev_switch_2_on(const uint8_t*) { return set_flag(game_state.stage.stage_switch_2); }

int ev_sound_67(const uint8_t*) {
    sound_request(67);
    return 1;
}
int ev_sound_stop_22(const uint8_t*) {
    sound_cmd_244();
    return 1;
}

int ev_palette_swap(const uint8_t*) {
    const uint8_t stage = game_state.flow.stage_number;
    // Plane A's bank (bank 2); a stage past 6 takes stage 0's swap colours.
    const uint16_t* colours = palette_swap_colours[stage < 7 ? stage : 0];
    uint16_t* bank = palette_memory[kPlaneABank];
    for (int i = 0; i < 16; ++i) {
        bank[i] = bank[16 + i] = colours[i];
        bank[32 + i] = colours[16 + i];
    }
    palette_changed[kPlaneABank] = 1;
    return 1;
}

}  // namespace mira2
