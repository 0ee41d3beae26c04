/*
 * Runs three fixed player records through a frame: input_step refreshes the pad words from the
 * demo streams when play_state is 0, then player_update moves the players, runs the camera, builds
 * their frames and hands on to the shots. Movement sets a velocity, lets probes clear blocked
 * components, adds the rest to the position and clamps it, then runs the weapon. Hurt states use
 * state_timer both as a counter and as the mark of their first frame. A death instead runs a
 * script from the display step, and that script decides when the player is out. Probe point,
 * animation words and blockers table are shared scratch state, so the order of calls matters.
 */
#include "games/mira2/objects/players/players.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/weapons.h"

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/players/player_frames.h"

namespace mira2 {

namespace {

constexpr int32_t kPixel = 1 << 16;

// Opposite bits such as 3 or 12 give 0, and so does an empty index. Since 0 is also the direction
// right, a caller has to test for an empty pad itself, as player_walk does.
constexpr uint8_t kPadDirections[16] = {0, 8, 24, 0, 16, 12, 20, 0, 0, 4, 28, 0, 0, 0, 0, 0};

// Walking speeds by speed class: straight, diagonal; land then water.
constexpr int16_t kLandSpeed[4][2] = {{256, 180}, {307, 217}, {358, 253}, {409, 289}};
// Water speeds are about 0.6 of the land ones, and a diagonal component about 0.7 of the straight
// speed, so that a diagonal walk covers roughly the same distance.
constexpr int16_t kWaterSpeed[4][2] = {{153, 108}, {184, 130}, {215, 152}, {245, 173}};
// The sign of (vx, vy) and whether the speed is straight, by direction / 4.
constexpr int8_t kDirSign[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// The probes of each direction group: up to two points that clear one
// component (the second tried only when the first does not block), then up
// to one point that clears a component.
enum Clears : uint8_t { kNone, kVx, kVy };
struct ProbeGroup {
    int8_t first[2][2];
    uint8_t first_count;
    Clears first_clears;
    int8_t second[2];
    Clears second_clears;
};
// The x offsets centre on -14: -8 looks ahead to the right and -20 to the left, with 6 either way
// in y. A diagonal group tests its two axes apart, so a wall stops one component and the player
// slides along it with the other.
constexpr ProbeGroup kProbes[8] = {
    {{{-8, 4}, {-8, -4}}, 2, kVx, {0, 0}, kNone},     // 0-3 right
    {{{-8, 0}, {0, 0}}, 1, kVx, {-14, 6}, kVy},       // 4-7
    {{{-10, 6}, {-18, 6}}, 2, kVy, {0, 0}, kNone},    // 8-11 down
    {{{-14, 6}, {0, 0}}, 1, kVy, {-20, 0}, kVx},      // 12-15
    {{{-20, 4}, {-20, -4}}, 2, kVx, {0, 0}, kNone},   // 16-19 left
    {{{-20, 0}, {0, 0}}, 1, kVx, {-14, -6}, kVy},     // 20-23
    {{{-10, -6}, {-18, -6}}, 2, kVy, {0, 0}, kNone},  // 24-27 up
    {{{-14, -6}, {0, 0}}, 1, kVy, {-8, 0}, kVx},      // 28-31
};

// The knock-back by the side the hurt came from (2 when it came from the
// left, + 1 when from above): velocity and direction, away from the source.
struct Knock {
    int16_t vx, vy;
    uint8_t direction;
};
// 542 is about 2.1 pixels a frame on each axis. Both components must start nonzero, because
// player_knockback takes a zero in either as a hit against a wall.
constexpr Knock kKnockback[4] = {{-542, -542, 20}, {-542, 542, 12}, {542, -542, 28}, {542, 542, 4}};

// Unit steps of the eight directions the unstick search tries.
constexpr int8_t kUnstickSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

constexpr uint8_t kSplashOn = 128;
constexpr uint8_t kSplashLayer = 4;

int side_of_hurt(const PlayerState& p) {
    // A source level with the player counts as right or below. A source at (100, 50) against a
    // player at (120, 40) gives 2 + 0, so the player is thrown right and up.
    return (p.hurt_from_x < whole_pixels(p.head.x) ? 2 : 0) + (p.hurt_from_y < whole_pixels(p.head.y) ? 1 : 0);
}

bool probe_at(PlayerState& p, int dx, int dy) {
    // The tested point stays in the record after the call; player_unstick relies on that after a
    // knock-back. The body test runs only when the map does not block.
    p.probe_dx = static_cast<int16_t>(dx);
    p.probe_dy = static_cast<int16_t>(dy);
    uint8_t out = 0;
    return map_block_at(player_object(p), out) == kGameTrue || probe_blocked(player_object(p)) != 0;
}

void clear_component(PlayerState& p, Clears c) {
    if (c == kVx) p.vx = 0;
    if (c == kVy) p.vy = 0;
}

void splash_off(PlayerState& p) { p.splash.state = 0; }

// The velocity pair of the plane the camera drives.
int16_t& driven_vel_x() {
    // Returned by reference so that the clamp can write the scroll speed back. The choice has to
    // match the plane that player_display takes its movement from.
    WorldWords& w = game_state.world;
    return w.bg_scroll_hold ? w.bg_vel_x : w.scroll_vel_x;
}
int16_t& driven_vel_y() {
    WorldWords& w = game_state.world;
    return w.bg_scroll_hold ? w.bg_vel_y : w.scroll_vel_y;
}

// A player walking out over the left or the top edge starts a still scroll
// that way, or speeds up one already going that way.
void push_back(int16_t& scroll_velocity, int16_t velocity) {
    if (velocity >= 0) return;
    // With a still scroll, a player at -256 starts it at -256. A scroll at -100 goes to -256, one
    // at -300 keeps its speed, and one moving the positive way is left alone.
    if (scroll_velocity == 0 || (scroll_velocity < 0 && velocity < scroll_velocity)) scroll_velocity = velocity;
}

// Keeps a position inside the play area; sets the scroll limits at the edges
// and, when `push`, moves the scroll with a player walking into an edge.
void clamp_to_area(PlayerState& p, int32_t& x, int32_t& y, bool push) {
    WorldWords& w = game_state.world;
    if (x >= kPlayerMaxX * kPixel) {
        x = kPlayerMaxX * kPixel;
        w.scroll_limits |= kScrollNoLeft;
        int16_t& sv = driven_vel_x();
        // The player can only raise the scroll to his own speed: with 307 against a scroll of 256
        // it becomes 307, and a faster scroll stays as it is.
        if (push && p.vx >= 0 && sv >= 0 && p.vx > sv) sv = p.vx;
    } else if (x <= kPlayerMinX * kPixel) {
        x = kPlayerMinX * kPixel;
        w.scroll_limits |= kScrollNoRight;
        if (push) push_back(driven_vel_x(), p.vx);
    }
    if (y >= kPlayerMaxY * kPixel) {
        y = kPlayerMaxY * kPixel;
        w.scroll_limits |= kScrollNoUp;
        int16_t& sv = driven_vel_y();
        if (push && p.vy < 0 && sv < 0 && p.vy > sv) sv = p.vy;
    } else if (y < (kPlayerMinY + 1) * kPixel) {
        // The test is one pixel wider than the limit, so a position of 36.5 already snaps to 36
        // and counts as being at the edge.
        y = kPlayerMinY * kPixel;
        w.scroll_limits |= kScrollNoDown;
        if (push) push_back(driven_vel_y(), p.vy);
    }
}

void set_blockers_others(const PlayerState& p) {
    // The table is shared by all players, so it is filled again before a player moves; otherwise
    // he could be tested against himself. A player who is out is listed too.
    int n = 0;
    for (PlayerState& other : game_state.players)
        if (&other != &p && n < 2) game_state.objects.blockers[n++] = &player_object(other);
}

bool riding(const PlayerState& p) { return p.riding == kPlayerRiding; }

void copy_buttons(PlayerState& p, int index) {
    p.buttons = game_state.sound_pads.control_current[index];
    p.pressed = game_state.sound_pads.control_presses[index];
}

// Number of timed frames before a list's end mark (at most 64).
int timed_count(const TimedFrame* list) {
    int n = 0;
    while (n < 64 && list[n].duration != kFramesEnd) ++n;
    return n;
}

void show(PlayerState& p, int16_t sprite, uint16_t attr) {
    p.sprite = sprite;
    // The player index is merged into the low bits, so a frame's attribute must leave them clear.
    p.frame_attr = static_cast<uint16_t>(attr | p.player_index);
}

// One frame of a timed list played through anim_step (a byte offset) and
// anim_timer. A cycle restarts at its end; a list that does not cycle
// reports its end (false) and shows nothing new.
bool timed_list_step(PlayerState& p, const TimedFrame* list, bool cycle) {
    // A timer of 0 or 1 means the next frame is due. A duration of 3 is set on the frame that
    // shows it, counts to 2 and 1 on the next two, and is replaced on the fourth.
    if (p.anim_timer > 1) {
        --p.anim_timer;
        return true;
    }
    const int count = timed_count(list);
    int index = p.anim_step / static_cast<int>(sizeof(TimedFrame));
    if (p.anim_step < 0 || index >= count) {
        // An empty list fails even when cycling, so that its end mark is never shown as a frame.
        if (!cycle || count == 0) return false;
        index = 0;
    }
    const TimedFrame& f = list[index];
    show(p, f.sprite, f.attr);
    p.anim_timer = static_cast<uint8_t>(f.duration);
    p.anim_step = static_cast<int16_t>((index + 1) * sizeof(TimedFrame));
    return true;
}

void walk_cycle_step(PlayerState& p, const WalkStep* walk) {
    if (p.anim_timer > 1) {
        --p.anim_timer;
        return;
    }
    int index = p.anim_step / static_cast<int>(sizeof(WalkStep));
    // The end mark is looked for in direction 0 alone, so an ending step needs it there. The step
    // is also held below 64 in case a list has no mark.
    if (p.anim_step < 0 || index >= 64 || walk[index].by_direction[0].duration == kFramesEnd) index = 0;
    if (walk[index].by_direction[0].duration == kFramesEnd) return;
    // The direction is read only when a step starts, so a turn shows once the current step's timer
    // has run out.
    const TimedFrame& f = walk[index].by_direction[(p.direction >> 2) & 7];
    show(p, f.sprite, f.attr);
    p.anim_timer = static_cast<uint8_t>(f.duration);
    p.anim_step = static_cast<int16_t>((index + 1) * sizeof(WalkStep));
}

// The words of the players' scripts at a position, or null outside a block.
const int16_t* script_words_at(ScriptPos pos, uint32_t n) {
    const ScriptBlock* block = script_block_lookup(pos >> 16);
    const uint32_t offset = pos & 0xFFFF;
    // The offset is compared with the block's size before the subtraction, which is unsigned and
    // would otherwise wrap. With 100 words and byte offset 196, two words are left and a request
    // for five gives null.
    if (!block || offset % 2 != 0 || offset / 2 > block->count || block->count - offset / 2 < n) return nullptr;
    return block->words + offset / 2;
}
uint32_t script_long_at(const int16_t* w) {
    // Low word first: 0x0010 then 0x0003 make 0x00030010, block 3 at byte 16. The casts to
    // unsigned keep a negative low word from filling the high half.
    return static_cast<uint16_t>(w[0]) | static_cast<uint32_t>(static_cast<uint16_t>(w[1])) << 16;
}

// One frame of the running death script (anim_set[2]): frame records as an
// object's, calls and gotos; a call that clears the position stops it. A
// damaged script stops.
void death_script_step(PlayerState& p) {
    if (p.anim_timer > 1) {
        --p.anim_timer;
        return;
    }
    // At most eight records are read in a frame, so gotos that loop without a frame record cannot
    // hang the game.
    for (int n = 0; n < 8 && p.anim_set[2] != 0; ++n) {
        const ScriptPos pos = p.anim_set[2];
        const int16_t* w = script_words_at(pos, 1);
        if (!w || *w == kScriptEnd) break;
        if (*w != kScriptCall && *w != kScriptGoto) {
            w = script_words_at(pos, kScriptFrameBytes / 2);
            if (!w) break;
            p.anim_timer = static_cast<uint8_t>(w[0]);
            show(p, w[1], static_cast<uint16_t>(w[2]));
            // The command value in the velocity's place leaves the present velocity running.
            if (w[3] != kScriptVelocityCommand) {
                p.vx = w[3];
                p.vy = w[4];
            }
            p.anim_set[2] = pos + kScriptFrameBytes;
            return;
        }
        w = script_words_at(pos, kScriptCommandBytes / 2);
        if (!w) break;
        const uint32_t target = script_long_at(w + 1);
        if (*w == kScriptGoto) {
            p.anim_set[2] = target;
            continue;
        }
        ScriptRoutine routine = call_lookup(target);
        if (!routine) break;
        // The routine has to move anim_set[2] itself, or the same call is read again on the next
        // pass. Setting it to 0 ends the loop.
        routine(player_object(p), pos);
    }
    // Ended without its last call, or damaged: the player goes out all the
    // same, so that a dying player never stays in play.
    p.anim_set[2] = 0;
    // The state test keeps this from repeating the work when the script's own last call has
    // already put the player out.
    if (p.head.state == kPlayerDying) script_player_out(player_object(p), 0);
}

void record_draw_add(void* record, uint8_t layer, uint16_t frame_attr) {
    // A bad layer or a full list drops the record and leaves the draw cost unchanged.
    if (layer >= kDrawLists) return;
    ObjectArea& a = game_state.objects;
    uint8_t& count = a.draw_counts[layer];
    if (count >= kDrawListEntries) return;
    a.draw_lists[layer][count++] = static_cast<GameObject*>(record);
    a.draw_cost = static_cast<int16_t>(a.draw_cost + draw_cost_of(frame_attr));
}

}  // namespace

uint8_t pad_direction(uint8_t buttons) { return kPadDirections[buttons & 0x0F]; }

void player_walk_velocity(uint8_t speed_class, bool water, uint8_t direction, int16_t& vx, int16_t& vy) {
    const int c = speed_class < 4 ? speed_class : 3;
    const int g = (direction >> 2) & 7;
    const int16_t* speed = water ? kWaterSpeed[c] : kLandSpeed[c];
    // Odd groups are the diagonals. Speed class 1 on land in direction 12 is group 3, so the speed
    // is 217 and the velocity (-217, 217).
    const int16_t s = (g & 1) ? speed[1] : speed[0];
    vx = static_cast<int16_t>(kDirSign[g][0] * s);
    vy = static_cast<int16_t>(kDirSign[g][1] * s);
}

GameObject& player_object(PlayerState& p) { return *reinterpret_cast<GameObject*>(&p); }

PlayerState* player_of(GameObject& o) {
    for (PlayerState& p : game_state.players)
        if (reinterpret_cast<GameObject*>(&p) == &o) return &p;
    return nullptr;
}

ChainStep player_input_step() {
    game_state.objects.draw_cost = 0;
    if (game_state.flow.play_state != 0 || game_state.flow.chain_stop != 0) return {player_update};
    for (uint8_t marker : game_state.flow.continue_state)
        if (marker == kOutMarker) return {demo_end};
    // The streams' read positions and run counters are the game flow's words
    // (demo_play points them at the demonstration's recordings).
    PlayerWords& words = game_state.player_words;
    GameFlowWords& flow = game_state.flow;
    SoundPadState& pads = game_state.sound_pads;
    for (int i = 0; i < 3; ++i) {
        // A stream entry is two bytes, count and buttons. A count of 3 is loaded on one frame,
        // goes to 2 and 1 on the next two and reaches 0 on the fourth, where the next entry is
        // read.
        if (--flow.demo_runs[i] == 0) {
            const uint8_t* entry = flow.demo_input[i];
            // A missing stream ends the demonstration, as its end word does.
            if (entry == nullptr || (entry[0] == 0xFF && entry[1] == 0xFF)) return {demo_end};
            flow.demo_runs[i] = entry[0];
            words.demo_buttons[i] = entry[1];
            flow.demo_input[i] = entry + 2;
        }
        pads.control_previous[i] = pads.control_current[i];
        pads.control_current[i] = words.demo_buttons[i];
        // Only newly pressed bits count: 0x01 followed by 0x11 gives 0x10. The previous value must
        // be saved before the current one is replaced.
        pads.control_presses[i] = static_cast<uint8_t>(pads.control_current[i] & ~pads.control_previous[i]);
    }
    return {player_update};
}

ChainStep player_update() {
    for (PlayerState& p : game_state.players) {
        if (p.invuln_timer) --p.invuln_timer;
        if (p.crash_timer) --p.crash_timer;
    }
    for (int i = 0; i < 3; ++i) {
        PlayerState& p = game_state.players[i];
        // Riders in seat 0 are stepped first whatever their player number, so the walkers and the
        // riders in other seats come after them in the second pass.
        if (p.head.state == kPlayerOut || !riding(p) || p.seat != 0) continue;
        set_blockers_others(p);
        copy_buttons(p, i);
        ride_step(p, player_shots(i));
    }
    for (int i = 0; i < 3; ++i) {
        PlayerState& p = game_state.players[i];
        if (p.head.state == kPlayerOut) continue;
        TextCursor cells[3];
        player_bar_cells(i, cells);
        hud_life_bar_step(p, cells);
        set_blockers_others(p);
        // States below normal take no new input here; their handlers clear the button words when
        // they start.
        if (p.head.state >= kPlayerNormal) {
            copy_buttons(p, i);
            if (!riding(p))
                player_walk(p, player_shots(i));
            else if (p.seat != 0)
                ride_step(p, player_shots(i));
        } else {
            player_hurt_step(p, player_shots(i));
        }
    }
    if (game_state.flow.chain_stop) return {nullptr};
    // The display takes the plane's movement off the players' positions, so it has to come after
    // the camera step.
    camera_step();
    players_display();
    crash_flash_step();
    return shot_run_all();
}

void player_walk(PlayerState& p, PlayerShot* shots) {
    // The pose holds the player still, but the move step still runs because the weapon and the
    // crash check hang on it.
    if (p.crash_pose) {
        p.vx = p.vy = 0;
        player_move_clamp(p, shots);
        return;
    }
    const uint8_t index = p.buttons & 0x0F;
    if (index != 0) {
        p.last_direction = p.direction;
        p.standing = 0;
        p.direction = pad_direction(index);
    } else {
        p.standing = kGameTrue;
        // Walking then starts again from the first step of the cycle.
        p.anim_step = 0;
        p.vx = p.vy = 0;
    }
    p.probe_dx = -18;
    p.probe_dy = 0;
    uint8_t out = 0;
    map_block_at(player_object(p), out);
    p.in_water = out;
    if (out) {
        // Set up only on entering the water; doing it every frame would hold the splash on its
        // first frame. The countdown of 1 makes the display load that frame at once.
        if (p.splash.state != kSplashOn) {
            p.splash.state = kSplashOn;
            p.splash.layer = kSplashLayer;
            p.splash.frames_standing = kSplashStanding;
            p.splash.frames_walking = kSplashWalking;
            p.splash.frame_countdown = 1;
            p.splash.work1[0] = 0;
        }
    } else {
        splash_off(p);
    }
    // The full velocity is set anew every frame, so a component cleared by a wall returns as soon
    // as the wall is gone.
    if (index != 0) player_walk_velocity(p.speed_class, out != 0, p.direction, p.vx, p.vy);
    player_walk_probe(p, shots);
}

void player_walk_probe(PlayerState& p, PlayerShot* shots) {
    if (p.head.state != kPlayerDying) player_direction_probe(p, (p.direction >> 2) & 7);
    player_move_clamp(p, shots);
}

void player_direction_probe(PlayerState& p, int group) {
    const ProbeGroup& g = kProbes[group & 7];
    for (int i = 0; i < g.first_count; ++i)
        if (probe_at(p, g.first[i][0], g.first[i][1])) {
            clear_component(p, g.first_clears);
            break;
        }
    // This point is tested whether or not the first one blocked, so in a corner both components
    // can be cleared.
    if (g.second_clears != kNone && probe_at(p, g.second[0], g.second[1])) clear_component(p, g.second_clears);
}

void player_move_clamp(PlayerState& p, PlayerShot* shots) {
    // Velocities are in 1/256 pixel and positions in 1/65536, hence the factor: 256 * 256 is one
    // whole pixel.
    p.head.x += p.vx * 256;
    p.head.y += p.vy * 256;
    // While dying, the death position is clamped instead and the scroll is not pushed.
    if (p.head.state != kPlayerDying)
        clamp_to_area(p, p.head.x, p.head.y, true);
    else
        clamp_to_area(p, p.death_x, p.death_y, false);
    player_weapon_step(p, shots);
    mega_crash_check(p);
}

void player_aim_turn(PlayerState& p) {
    if (p.aim_hold) {
        --p.aim_hold;
        return;
    }
    const int diff = (p.direction - p.aim) & 31;
    if (diff == 0) return;
    // Turns one step of 32 the shorter way. Aim 2 towards direction 28 has a difference of 26, so
    // it goes down through 0 and 31 to 28. An exact opposite, 16, also turns downwards.
    p.aim = static_cast<uint8_t>((p.aim + ((diff & 16) ? 31 : 1)) & 31);
}

void player_aim_fire(PlayerState& p) {
    const int diff = (p.direction - p.aim) & 31;
    const int distance = diff > 16 ? 32 - diff : diff;
    // More than a quarter turn snaps at once: aim 0 with direction 12 becomes 12, while with
    // direction 8 it is left to turn gradually.
    if (distance > 8) p.aim = p.direction;
}

void player_hurt_step(PlayerState& p, PlayerShot* shots) {
    // Dying is tested first because hurt_kind is still set then and picks the death script.
    if (p.head.state == kPlayerDying)
        player_dying(p, shots);
    else if (p.hurt_kind == 1)
        player_light_hurt(p, shots);
    else
        player_knockback(p, shots);
}

void player_light_hurt(PlayerState& p, PlayerShot* shots) {
    if (p.state_timer == 0) {
        p.buttons = p.pressed = 0;
        p.state_timer = kLightHurtFrames;
        p.anim_step = 0;
        p.vx = p.vy = 0;
        p.crash_pose = 0;
        sound_request(53);
        vibrate_player(&p, 0, 3);
    }
    // The first frame counts as the knock-back's does: 9 frames in all.
    if (--p.state_timer == 0) {
        p.head.state = kPlayerNormal;
        p.invuln_timer = kProtectFrames;
        p.vx = p.vy = 0;
    }
    if (riding(p))
        ride_step(p, shots);
    else
        player_move_clamp(p, shots);
}

void player_knockback(PlayerState& p, PlayerShot* shots) {
    if (p.state_timer == 0) {
        const Knock& k = kKnockback[side_of_hurt(p)];
        p.vx = k.vx;
        p.vy = k.vy;
        // The direction follows the throw, since player_walk_probe picks its points by direction
        // and must look where the player is going.
        p.direction = k.direction;
        splash_off(p);
        p.state_timer = kKnockbackFrames;
        p.anim_step = 0;
        p.crash_pose = 0;
        vibrate_player(&p, 0, 3);
        sound_request(61);
    }
    player_walk_probe(p, shots);
    // Ends early when a probe has cleared either component. Unhindered, it lasts 25 frames, about
    // 53 pixels on each axis.
    if (p.vx != 0 && p.vy != 0 && --p.state_timer != 0) return;
    p.state_timer = 0;
    p.head.state = kPlayerNormal;
    p.invuln_timer = kProtectFrames;
    p.direction = 0;
    p.vx = p.vy = 0;
    player_unstick(p);
}

// Tests the probe point in force (after a knock-back, its last probe).
void player_unstick(PlayerState& p) {
    const int32_t x0 = p.head.x, y0 = p.head.y;
    // Distance 0 comes first, so a free player does not move. The search then widens a pixel at a
    // time up to 31, testing the map but not other bodies; if nothing is free, the old position is
    // put back.
    for (int i = 0; i < 32; ++i)
        for (const auto& step : kUnstickSteps) {
            p.head.x = x0 + step[0] * i * kPixel;
            p.head.y = y0 + step[1] * i * kPixel;
            uint8_t out = 0;
            if (map_block_at(player_object(p), out) != kGameTrue) return;
        }
    p.head.x = x0;
    p.head.y = y0;
}

void player_dying(PlayerState& p, PlayerShot* shots) {
    // The timer is set to this value below and not counted down here, so it marks the start as
    // done. A count left from another hurt state still lets the start run.
    if (p.state_timer != kDeathFrames) {
        PlayerWords& words = game_state.player_words;
        words.entry_x = whole_pixels(p.head.x);
        words.entry_y = whole_pixels(p.head.y);
        p.death_x = p.head.x;
        p.death_y = p.head.y;
        p.buttons = p.pressed = 0;
        p.anim_step = 0;
        p.vx = p.vy = 0;
        p.touch_w = p.touch_h = 0;
        p.shot_w = p.shot_h = 0;
        p.crash_pose = 0;
        p.state_timer = kDeathFrames;
        splash_off(p);
        const PlayerFrameSet* set = player_frame_set(p.anim_set[0]);
        if (!set) set = &player_frame_sets[0];
        if (p.hurt_kind == 1) {
            // The script is chosen by the facing at the moment of the hit; the other branch
            // replaces the direction with that of the throw.
            p.anim_set[2] = set->death_light[p.in_water ? 1 : 0][(p.direction >> 2) & 7];
            sound_request(51);
        } else {
            const int side = side_of_hurt(p);
            p.direction = kKnockback[side].direction;
            p.anim_set[2] = set->death_side[side];
            p.layer = 2;
            sound_request(54);
        }
        // Makes the display step read the first script record this frame instead of waiting out
        // the timer of the previous animation.
        p.anim_timer = 1;
        vibrate_player(&p, 0, 4);
    }
    player_move_clamp(p, shots);
}

void players_display() {
    for (PlayerState& p : game_state.players)
        if (p.head.state != kPlayerOut) player_display(p);
    for (GameObject& shadow : game_state.player_words.shadows)
        if (shadow.head.state != kObjFree) obj_run(shadow);
}

void player_display(PlayerState& p) {
    if (!game_state.stage.scroll_scripted_b) {
        const WorldWords& w = game_state.world;
        const PlanePosition& plane = w.bg_scroll_hold ? w.plane_b : w.plane_a;
        const int32_t dx = plane.x - plane.prev_x, dy = plane.y - plane.prev_y;
        // Positions are relative to the screen: when the plane advances 2 pixels, the player moves
        // back 2 and so keeps his place on the map.
        p.head.x -= dx;
        p.head.y -= dy;
        p.death_x -= dx;
        p.death_y -= dy;
    }
    const PlayerFrameSet* set = player_frame_set(p.anim_set[0]);
    const PlayerHurtSet* hurt = player_hurt_set(p.anim_set[1]);
    if (!set) set = &player_frame_sets[0];
    if (!hurt) hurt = &player_hurt_sets[0];
    const int d = (p.direction >> 2) & 7;
    // The order is the priority: death, then a covered rider, then a running hurt timer, then the
    // crash pose, and standing or walking last.
    if (p.head.state == kPlayerDying && !riding(p)) {
        death_script_step(p);
    } else if (riding(p) && !p.ride_exposed) {
        rider_frame_show(p);
    } else if (p.state_timer != 0) {
        if (p.hurt_kind == 1)
            show(p, hurt->light[d].sprite, hurt->light[d].attr);
        else
            timed_list_step(p, hurt->knockback, true);
    } else if (p.crash_pose) {
        // The pose ends when its list does. The last frame stays up for this frame, and
        // player_walk takes input again on the next.
        if (!timed_list_step(p, set->crash_pose, false)) p.crash_pose = 0;
    } else if (p.standing) {
        const FrameCell& f = set->standing[p.in_water ? 1 : 0][d];
        show(p, f.sprite, f.attr);
    } else {
        walk_cycle_step(p, set->walk);
    }
    // The state is tested again because the death script may just have put the player out. During
    // protection the odd counts are not drawn, which makes the player flicker.
    if (p.head.state != kPlayerOut && (p.invuln_timer & 1) == 0) obj_draw_add(player_object(p));
    if (p.splash.state) player_splash_display(p);
}

void player_splash_display(PlayerState& p) {
    SplashRecord& s = p.splash;
    const TimedFrame* list = splash_frames(p.standing ? s.frames_standing : s.frames_walking);
    if (list && --s.frame_countdown == 0) {
        const int count = timed_count(list);
        // The standing and walking lists share this index, so it may lie past the end of the list
        // just switched to.
        if (s.work1[0] >= count) s.work1[0] = 0;
        if (count > 0) {
            const TimedFrame& f = list[s.work1[0]++];
            s.sprite = f.sprite;
            s.frame_attr = f.attr;
            s.frame_countdown = static_cast<uint8_t>(f.duration);
        }
    }
    s.x = p.head.x - kPixel;
    s.y = p.head.y;
    record_draw_add(&s, s.layer, s.frame_attr);
}

// The players' script calls free any object that is not a player's record
// instead of taking it for one.
void script_pick_ground_frames(GameObject& o, ScriptPos pos) {
    PlayerState* p = player_of(o);
    if (!p) {
        obj_free(o);
        return;
    }
    // With the probe on the player's own point, he is first moved to a free spot, so the land or
    // water test below reads the ground where he ends up.
    p->probe_dx = p->probe_dy = 0;
    player_unstick(*p);
    const int16_t* w = script_words_at(pos, (kScriptCommandBytes + 8) / 2);
    // Clearing the position makes death_script_step leave its loop and put the player out.
    if (!w) {
        p->anim_set[2] = 0;
        return;
    }
    uint8_t out = 0;
    map_block_at(o, out);
    // Two script positions follow the call's three words: the one for land at w[3], the one for
    // water at w[5].
    p->anim_set[2] = script_long_at(w + (out ? 5 : 3));
    p->layer = 4;
}

void script_player_out(GameObject& o, ScriptPos) {
    PlayerState* p = player_of(o);
    if (!p) {
        obj_free(o);
        return;
    }
    // For an exposed rider the entry point becomes the vehicle's position, when there is one,
    // instead of the one stored as the death began.
    if (riding(*p) && p->ride_exposed) {
        int16_t x, y;
        if (ridden_vehicle_position(*p, &x, &y)) {
            game_state.player_words.entry_x = x;
            game_state.player_words.entry_y = y;
        }
    }
    p->head.state = kPlayerOut;
    if (p->player_index < 3) game_state.flow.continue_state[p->player_index] = kOutMarker;
    p->anim_set[2] = 0;
}

void script_scene_slot_release(GameObject& o, ScriptPos pos) {
    PlayerState* p = player_of(o);
    if (!p) {
        obj_free(o);
        return;
    }
    if (p->player_index < kSceneSlots) obj_free(scene_slots(game_state.objects)[p->player_index]);
    // Steps past this call; without it the script would read the same call again.
    p->anim_set[2] = pos + kScriptCommandBytes;
}

}  // namespace mira2
