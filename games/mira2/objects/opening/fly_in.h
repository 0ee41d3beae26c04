// The fly-in before the first stage of a game: both planes follow scripted
// speed lists while the transport aircraft flies in with the players aboard
// and drops them; fire or mega crash skips it. Then the first stage is loaded
// and the players take their start points. Also the earthquake, a stage
// object that shakes plane B and, at its end, rewrites plane A's map.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

void opening_demo_run();
void opening_objects_init();

// A speed list: (frame count, pixels a frame) pairs; a count of -1 ends it.
struct FlyInSpeed {
    int16_t frames, speed;
};
extern const FlyInSpeed fly_in_speeds_a[], fly_in_speeds_b[];
// Start points: by the present-player combination (1 for player 1, + 3 for
// player 2, + 5 for player 3), a point for each player.
struct StartPoint {
    int16_t x, y;
};
extern const StartPoint start_points[10][3];
int32_t present_combination();
bool player_present(int32_t player);

// The fly-in's objects, in fixed slots of pool A: the aircraft, its nine
// parts, the door, the cockpit, the tail; the dropped figures after them;
// eight drifting pieces in pool B.
constexpr int kAircraftSlot = 0, kPartSlots = 1, kPartCount = 9, kDoorSlot = 10, kCockpitSlot = 11, kTailSlot = 12,
              kFigureSlots = 13, kPieceCount = 8;
// Work bytes: the aircraft's and the pieces' drift byte (the aircraft's pose
// is drift / 4), the door's open flag, a part's shown flag.
constexpr int kWorkDrift = 0, kWorkDoorOpen = 0, kWorkShown = 0;

int aircraft_step(GameObject& o);
int tail_step(GameObject& o);
int door_step(GameObject& o);
int piece_drift_step(GameObject& o);
int figure_follow_step(GameObject& o);
int part_visibility_step(GameObject& o);
// Script calls: drop_call_n drops player n's figure (n 1-8 by the scripts'
// order, player (n - 1) mod 3); the pose call steps the aircraft's pose;
// layer_call_k puts the aircraft and its parts on layer k; the rest switch
// the parts off, the pieces' drift off, the door open and shut.
template <int N>
void opening_drop_call(GameObject& o, ScriptPos pos);
void opening_pose_call(GameObject& o, ScriptPos pos);
template <int K>
void opening_layer_call(GameObject& o, ScriptPos pos);
void opening_layer_off_call(GameObject& o, ScriptPos pos);
void opening_drift_off_call(GameObject& o, ScriptPos pos);
void opening_door_on_call(GameObject& o, ScriptPos pos);
void opening_door_off_call(GameObject& o, ScriptPos pos);

// The earthquake.
void quake_spawn(const uint8_t* record);
int quake_wait(GameObject& o);
int quake_shake(GameObject& o);
void quake_end(GameObject& o, ScriptPos pos);
// Work of the earthquake: its map position (16 bits each), the shake byte,
// the armed byte.
constexpr int kWorkQuakeMapX = 0, kWorkQuakeMapY = 2, kWorkQuakeShake = 4, kWorkQuakeArmed = 5;
extern const MapStampBlock after_quake_stamp;

}  // namespace mira2
