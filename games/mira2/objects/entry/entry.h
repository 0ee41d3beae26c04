// The players' entry tasks (task slots 2-4): each waits for its player's
// START (or a join request from the play-mode scene or the wireless link),
// clears the screen of enemy fire with the entry blast, finds a free place
// near a player already in the game, sets the player's record up from its
// template and draws its panel; then the flow's game over of that player
// runs, and the player enters again while it reports a continue.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A player's template (36 bytes, laid out as an object descriptor).
struct PlayerTemplate {
    uint8_t state;
    uint8_t anim_timer;
    uint8_t unused2;
    uint8_t layer;
    uint8_t ride_work;
    uint8_t crash_count;  // two decimal digits
    uint8_t speed_class;
    uint8_t weapon_level;  // replaced by the stage's start level
    uint8_t player_index;
    uint8_t unused9;
    int16_t touch_w, touch_h;
    int16_t touch_dx, touch_dy;
    int16_t shot_w, shot_h;
    uint8_t unused22[2];
    uint32_t frame_set;  // the on-foot frame set (anim_set[0])
    uint32_t hurt_set;   // the hurt frame set (anim_set[1])
    uint32_t first_script;
};
static_assert(sizeof(PlayerTemplate) == 36);
extern const PlayerTemplate player_templates[3];

// The per-stage start values by stage_number 0-6.
extern const uint8_t stage_start_weapon_level[7];
extern const uint8_t stage_start_health[7];
extern const uint8_t stage_start_time[7][4];

// A player's join request is its START mark (start_marks, game_flow.h): set
// from outside the entry tasks (the START that began the game, the wireless
// link) to make the player join without a further key press.

// The START masks of the players' new-press byte.
constexpr uint8_t kStartMask[3] = {0x80, 0x40, 0x20};
constexpr uint8_t kBlastProof = 136;
constexpr int16_t kBlastHitX = 192, kBlastHitY = 128;
constexpr uint8_t kBlastDamage = 5;

[[noreturn]] void player1_entry_task();
[[noreturn]] void player2_entry_task();
[[noreturn]] void player3_entry_task();
// The wait for START; then the entry flow. Ends the task when the player can
// no longer join.
void player_wait_start(uint8_t mask, int32_t index, void (*entry_flow)());
void player1_entry();
void player2_entry();
void player3_entry();

void player_place(PlayerState& player, const PlayerTemplate& tmpl, PlayerState& other_a, PlayerState& other_b,
                  uint8_t* continue_state);
void player_init_from_template(PlayerState& player, const PlayerTemplate& tmpl);
// The template's body and bullet boxes into the record.
void player_boxes_from_template(PlayerState& player, const PlayerTemplate& tmpl);
// 0 with the place found in (x, y) (whole pixels), 1 when none of the four
// places around the other player fits.
int32_t player_place_near(int16_t* x, int16_t* y, PlayerState& other);
void entry_blast(PlayerState& player);
// Non-zero when a blocker object (state 64 or more) holds the object's probe
// point in its body box or, while the object's byte 66 is 0, a pool-A object
// in state 64 or more holds it in its blocking box; *which is that object.
int32_t probe_blocked_which(GameObject& o, GameObject** which);
int32_t outside_placement_area(int32_t x, int32_t y);

// The player's panel: the score caption, the three players' scores, the
// player's status item and its mega-crash count in the three planes.
void player_panel_draw(int32_t index);

}  // namespace mira2
