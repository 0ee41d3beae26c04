/*
 * Plays the opening flight over two scrolling planes, then loads the first stage and puts the
 * players who are present at their start points. opening_demo_run moves the planes from speed
 * lists, one step a frame, while the object task it created runs beside it. The step functions are
 * installed as handlers and place most objects from plane B's position; the script calls change
 * what they show. Both sides meet in fixed pool slots and work bytes, and each script call ends by
 * resuming the script behind its own command.
 */
#include "games/mira2/objects/opening/fly_in.h"

#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/opening/fly_in_data.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/streaming/plane_streaming.h"

namespace mira2 {

namespace {

constexpr int32_t kPx = 65536;
constexpr int32_t kObjectSlot = 1;
constexpr int32_t kFlyInMusic = 1;
constexpr uint8_t kSkipButtons = 0x30;  // fire, mega crash
constexpr int32_t kFirstStage = 1;

GameObject* pool_a() { return game_state.objects.pool_a; }

// Takes the slot without asking whether it is in use; whatever was there is initialised over.
GameObject& fixed(int32_t slot, const ObjectDescriptor& kind, int16_t param, uint32_t handler, ScriptPos script) {
    GameObject& o = pool_a()[slot];
    obj_init(o, kind, param);
    o.handler_active = handler;
    o.script = script;
    return o;
}

// One plane's list: the next pair when the current one's frames are out;
// false once the list has ended.
bool list_step(const FlyInSpeed* list, int32_t which, PlanePosition& plane) {
    ScreenWords& s = game_state.screens;
    // Stored before the list's end is tested, so a plane whose list has ended shows a step of 0
    // and whatever follows it stands still.
    plane.prev_x = plane.x;
    // A loop, so that pairs of 0 frames are skipped. The end marker does not advance fly_pair, so
    // later calls return false again.
    while (s.fly_frames[which] == 0) {
        const FlyInSpeed& p = list[s.fly_pair[which]];
        if (p.frames == -1) return false;
        ++s.fly_pair[which];
        s.fly_frames[which] = p.frames;
    }
    --s.fly_frames[which];
    // fly_pair already points past the current pair, hence the - 1. A pair of 3 frames at speed 2
    // moves the plane 6 pixels over three calls.
    plane.x += list[s.fly_pair[which] - 1].speed * kPx;
    return true;
}

// Buttons of a player who is not present are ignored.
bool skip_pressed() {
    for (int32_t p = 0; p < 3; ++p)
        if (player_present(p) && (game_state.sound_pads.control_presses[p] & kSkipButtons) != 0) return true;
    return false;
}

}  // namespace

bool player_present(int32_t p) {
    const uint8_t c = game_state.flow.continue_state[p];
    return c == kContinueInPlay || c == kContinueJoining;
}

// The weights 1, 3 and 5 give each set of players its own sum: 1, 3 and 5 alone, 4, 6 and 8 for
// pairs, 9 for all three, 0 for none. Sums 2 and 7 do not occur. The sum indexes both start_points
// and figure_drop_scripts, so a change here must be matched in those tables.
int32_t present_combination() {
    return (player_present(0) ? 1 : 0) + (player_present(1) ? 3 : 0) + (player_present(2) ? 5 : 0);
}

// Plane B must have its starting position before this runs, and the parts must be initialised
// before the closing aircraft_step, which reads that position and writes theirs.
void opening_objects_init() {
    GameObject& aircraft = fixed(kAircraftSlot, fly_in_kind, 650, screens_id(kAircraftStep), fly_in_script(kScriptAircraft));
    // In the aircraft this byte is a pose counter; in the pieces below the same byte is an on/off
    // flag.
    aircraft.work[kWorkDrift] = 0;
    for (int32_t k = 0; k < kPartCount; ++k) {
        GameObject& part = fixed(kPartSlots + k, fly_in_kind, 651, screens_id(kPartVisibilityStep),
                                 fly_in_script(kScriptAircraftPart));
        part.work[kWorkShown] = 1;
    }
    GameObject& door = fixed(kDoorSlot, fly_in_kind, 652, screens_id(kDoorStep), fly_in_script(kScriptAircraftPart));
    // The door stays hidden until opening_door_on_call sets this byte.
    door.work[kWorkDoorOpen] = 0;
    fixed(kCockpitSlot, fly_in_kind, 653, screens_id(kPartVisibilityStep), fly_in_script(kScriptAircraftPart))
        .work[kWorkShown] = 1;
    fixed(kTailSlot, fly_in_kind, 654, screens_id(kTailStep), fly_in_script(kScriptAircraftPart));
    GameObject* b = pool_b(game_state.objects);
    for (int32_t k = 0; k < kPieceCount; ++k) {
        GameObject& piece = b[k];
        obj_init(piece, fly_in_kind, 655);
        piece.handler_active = screens_id(kPieceDriftStep);
        piece.script = fly_in_script(kScriptDrift);
        piece.head.x = piece_places[k].x * kPx;
        piece.head.y = piece_places[k].y * kPx;
        piece.work[kWorkDrift] = 1;
    }
    // The parts take their places in the aircraft's first step.
    aircraft_step(aircraft);
}

void opening_demo_run() {
    ScreenWords& s = game_state.screens;
    WorldWords& w = game_state.world;
    // 1. A cut scene with the fly-in's music.
    game_state.game_flags = 0x138E;
    line_offsets_select(-1);
    line_offsets_choose(-1, -1, -1);
    task_create(kObjectSlot, object_task);
    // While this is set, obj_in_visible_area uses no side margin instead of 64 pixels.
    game_state.flow.chain_stop = kGameTrue;
    sound_request(kFlyInMusic);
    // 2. The planes at the fly-in's start, the aircraft.
    w.plane_a = {688 * kPx, 0, 688 * kPx, 0};
    w.plane_b = {768 * kPx, 0, 768 * kPx, 0};
    planes_select_maps();
    // Both words must start at 0: list_step then loads pair 0 before it looks back at the current
    // pair.
    s.fly_pair[0] = s.fly_pair[1] = 0;
    s.fly_frames[0] = s.fly_frames[1] = 0;
    opening_objects_init();
    wait_frame();
    if (display_mode() == 1) side_mask_on();
    palette_fade_in(2);
    // 3. The planes follow their lists until both end or a player skips.
    for (;;) {
        if (skip_pressed()) break;
        // Two separate calls, not one short-circuited condition, so both planes advance on every
        // frame. When one list ends first, its plane rests while the other goes on.
        const bool a = list_step(fly_in_speeds_a, 0, w.plane_a);
        const bool b = list_step(fly_in_speeds_b, 1, w.plane_b);
        if (!a && !b) break;
        map_a_stream();
        map_b_stream();
        wait_frame();
    }
    // 4. The first stage.
    stage_load(kFirstStage);
    sprite_lists_clear();
    w.plane_a = {};
    w.plane_b = {};
    w.scroll_vel_x = w.scroll_vel_y = w.bg_vel_x = w.bg_vel_y = 0;
    planes_refill();
    sound_cmd_242();
    ObjectArea& area = game_state.objects;
    std::memset(area.pool_a, 0, sizeof area.pool_a);
    // One clear covers pools B and C, so it relies on C lying directly behind B in memory.
    std::memset(area.pool_b_run, 0, kPoolBSlots * sizeof(GameObject) + kPoolCSlots * sizeof(GameObject));
    game_state.flow.chain_stop = 0;
    task_kill(kObjectSlot);
    game_state.flow.stage_phase = 0;
    // 5. The players at the combination's start points.
    const int32_t combination = present_combination();
    // Players keep their own column in the combination's row: with players 0 and 2 present, row 6
    // is used at entries 0 and 2. Absent players are left untouched.
    for (int32_t p = 0; p < 3; ++p) {
        if (!player_present(p)) continue;
        s.start_flag[p] = kGameTrue;
        game_state.players[p].head.x = start_points[combination][p].x * kPx;
        game_state.players[p].head.y = start_points[combination][p].y * kPx;
    }
}

// ---- The fly-in's objects -------------------------------------------------------

int aircraft_step(GameObject& o) {
    const PlanePosition& b = game_state.world.plane_b;
    // The aircraft is pinned to a map point, so it crosses the screen as plane B scrolls. Only
    // whole pixels are used and the fraction is 0.
    o.head.x = (kAircraftMapX - whole_pixels(b.x)) * kPx;
    o.head.y = (kAircraftMapY - whole_pixels(b.y)) * kPx;
    // opening_pose_call adds 4, so each call moves on one pose: a counter of 8 gives 2, taken
    // modulo the number of poses.
    const int32_t pose = (o.work[kWorkDrift] / 4) % kAircraftPoses;
    for (int32_t k = 0; k < kPartCount; ++k) {
        GameObject& part = pool_a()[kPartSlots + k];
        // Parts are placed from the position just computed, which keeps them joined to the
        // aircraft in the same frame.
        part.head.x = o.head.x + aircraft_poses[pose][k].x * kPx;
        part.head.y = o.head.y + aircraft_poses[pose][k].y * kPx;
    }
    // The engines glow: two sets of 16 colours in turn.
    o.frame_attr = static_cast<uint16_t>((o.frame_attr & ~0x1F) |
                                         ((game_state.frame_counter & 1) != 0 ? kGlowPaletteOdd : kGlowPaletteEven));
    obj_anim_step(o);
    return 1;
}

namespace {
// An object held at a map point of plane B.
int held_on_plane_b(GameObject& o, int32_t map_x, int32_t map_y) {
    const PlanePosition& b = game_state.world.plane_b;
    // Animated first, so the map position written next overrides any movement the script may make.
    obj_anim_step(o);
    o.head.x = (map_x - whole_pixels(b.x)) * kPx;
    o.head.y = (map_y - whole_pixels(b.y)) * kPx;
    return 1;
}
}  // namespace

int tail_step(GameObject& o) { return held_on_plane_b(o, kTailMapX, kTailMapY); }

int door_step(GameObject& o) {
    // Only the hidden bit changes; the layer's other bits are kept.
    o.layer = static_cast<uint8_t>(o.work[kWorkDoorOpen] != 0 ? (o.layer & ~kLayerHidden) : (o.layer | kLayerHidden));
    return held_on_plane_b(o, kDoorMapX, kDoorMapY);
}

int piece_drift_step(GameObject& o) {
    if (o.work[kWorkDrift] != 0) {
        const PlanePosition& b = game_state.world.plane_b;
        // The plane's full step is taken off, fraction included: plane B going from 768 to 770
        // moves the piece 2 pixels left. With the flag at 0 the piece no longer follows the plane,
        // but its script still runs.
        o.head.x -= b.x - b.prev_x;
        o.head.y -= b.y - b.prev_y;
    }
    obj_anim_step(o);
    return 1;
}

int figure_follow_step(GameObject& o) {
    // Falls by its script from where the aircraft dropped it, carried along
    // with plane B.
    const PlanePosition& b = game_state.world.plane_b;
    o.head.x -= b.x - b.prev_x;
    obj_anim_step(o);
    return 1;
}

int part_visibility_step(GameObject& o) {
    o.layer = static_cast<uint8_t>(o.work[kWorkShown] != 0 ? (o.layer & ~kLayerHidden) : (o.layer | kLayerHidden));
    obj_anim_step(o);
    return 1;
}

template <int N>
void opening_drop_call(GameObject& o, ScriptPos pos) {
    // N runs through the players in turn: 1, 4 and 7 are player 0, 2, 5 and 8 player 1, 3 and 6
    // player 2. So N = 5 drops player 1 with parameter 660. Each player has one figure slot, and a
    // later drop takes over the earlier figure's record. For an absent player nothing is dropped,
    // yet the script still goes on.
    const int32_t player = (N - 1) % 3;
    if (player_present(player)) {
        GameObject& figure = pool_a()[kFigureSlots + player];
        obj_init(figure, fly_in_kind, static_cast<int16_t>(656 + N - 1));
        figure.handler_active = screens_id(kFigureFollowStep);
        figure.script = figure_drop_scripts[present_combination()];
        // Copied once: the figure starts at the door and then moves by its own handler.
        figure.head.x = pool_a()[kDoorSlot].head.x;
        figure.head.y = pool_a()[kDoorSlot].head.y;
    }
    obj_script_exec(o, pos + kScriptCommandBytes);
}
// The template's body is visible only in this source file, so a drop number used elsewhere needs
// its instantiation here.
template void opening_drop_call<1>(GameObject&, ScriptPos);
template void opening_drop_call<2>(GameObject&, ScriptPos);
template void opening_drop_call<3>(GameObject&, ScriptPos);
template void opening_drop_call<4>(GameObject&, ScriptPos);
template void opening_drop_call<5>(GameObject&, ScriptPos);
template void opening_drop_call<6>(GameObject&, ScriptPos);
template void opening_drop_call<7>(GameObject&, ScriptPos);
template void opening_drop_call<8>(GameObject&, ScriptPos);

void opening_pose_call(GameObject& o, ScriptPos pos) {
    o.work[kWorkDrift] = static_cast<uint8_t>(o.work[kWorkDrift] + 4);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

template <int K>
void opening_layer_call(GameObject& o, ScriptPos pos) {
    // Replaces the whole byte, hidden bit included. For the parts, part_visibility_step works that
    // bit out again from kWorkShown, so a part switched off is hidden again once its step has run.
    o.layer = K;
    for (int32_t k = 0; k < kPartCount; ++k) pool_a()[kPartSlots + k].layer = K;
    obj_script_exec(o, pos + kScriptCommandBytes);
}
template void opening_layer_call<0>(GameObject&, ScriptPos);
template void opening_layer_call<1>(GameObject&, ScriptPos);
template void opening_layer_call<2>(GameObject&, ScriptPos);
template void opening_layer_call<3>(GameObject&, ScriptPos);
template void opening_layer_call<4>(GameObject&, ScriptPos);
template void opening_layer_call<5>(GameObject&, ScriptPos);

void opening_layer_off_call(GameObject& o, ScriptPos pos) {
    // Only the flag is cleared; each part hides when its own step next runs. The cockpit uses the
    // same step but has its own slot, so it stays shown.
    for (int32_t k = 0; k < kPartCount; ++k) pool_a()[kPartSlots + k].work[kWorkShown] = 0;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void opening_drift_off_call(GameObject& o, ScriptPos pos) {
    GameObject* b = pool_b(game_state.objects);
    // Releases all pieces from plane B at once; their positions stay as they are.
    for (int32_t k = 0; k < kPieceCount; ++k) b[k].work[kWorkDrift] = 0;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void opening_door_on_call(GameObject& o, ScriptPos pos) {
    // Takes effect in door_step, which clears the hidden bit.
    pool_a()[kDoorSlot].work[kWorkDoorOpen] = 1;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void opening_door_off_call(GameObject& o, ScriptPos pos) {
    pool_a()[kDoorSlot].work[kWorkDoorOpen] = 0;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
