/*
 * Counts frames for six streams and spawns a soldier at a random edge point when a stream's
 * counter reaches its cadence. ambient_spawn_update gates the streams, stream_step keeps each
 * one's table position and counter in game_state.stage, and ambient_spawn hands the chosen point
 * to the spawner through spawn_x and spawn_y. A spawn refused by the enemy counts is not retried,
 * because the counter has already restarted.
 */
#include "games/mira2/objects/events/ambient.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/world/outside_calls.h"

namespace mira2 {

namespace {

constexpr uint8_t kLimitedEnemies = 3;

#define MIRA2_CADENCE(n) {n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n}

// One stream's step: its counter reaching its cadence entry spawns a soldier.
void stream_step(int stream, void (*spawn_at)(SpawnRoutine)) {
    uint8_t* c = game_state.stage.ambient_cadence[stream];
    uint8_t& position = c[0];
    uint8_t& counter = c[1];
    ++counter;
    // The match is on equality, so a counter already past its entry would run on through 255 and
    // wrap before it fires.
    if (counter != ambient_cadence_tables[stream][position & (kAmbientCadence - 1)]) return;
    position = static_cast<uint8_t>((position + 1) % kAmbientCadence);
    counter = 0;
    spawn_at(world_outside().soldier_enter[stream % 3]);
}

// The point of the edge table that the random word's high byte picks.
void ambient_spawn(SpawnRoutine spawn, const int16_t (*points)[2], int mask) {
    const ObjectArea& a = game_state.objects;
    if (game_state.stage.ambient_limited != 0 && a.enemy_count >= kLimitedEnemies) return;
    if (a.enemy_count >= a.enemy_limit) return;
    rand_next();
    // The mask must be a power of two less one, matching the table's length: a random word of
    // 0x2C00 gives 11, the front point (352, 256).
    const int i = (game_state.random >> 8 >> 2) & mask;
    game_state.world.spawn_x = points[i][0];
    game_state.world.spawn_y = points[i][1];
    game_state.objects.spawn_tag = 0;
    if (spawn) spawn(nullptr);
}

}  // namespace

const uint8_t ambient_cadence_tables[6][kAmbientCadence] = {
    MIRA2_CADENCE(30), MIRA2_CADENCE(31), MIRA2_CADENCE(33),
    MIRA2_CADENCE(29), MIRA2_CADENCE(35), MIRA2_CADENCE(23),
};
#undef MIRA2_CADENCE

const int16_t ambient_front_points[16][2] = {
    {224, 0},   {256, 0},   {288, 0},   {320, 0},   {352, 0},   {400, 48},  {400, 80},  {400, 112},
    {400, 144}, {400, 176}, {400, 208}, {352, 256}, {320, 256}, {288, 256}, {256, 256}, {224, 256},
};
const int16_t ambient_rear_points[8][2] = {
    {64, 0}, {-16, 48}, {-16, 80}, {-16, 112}, {-16, 144}, {-16, 176}, {-16, 208}, {64, 256},
};

void ambient_spawn_front(SpawnRoutine spawn) { ambient_spawn(spawn, ambient_front_points, 15); }
void ambient_spawn_rear(SpawnRoutine spawn) { ambient_spawn(spawn, ambient_rear_points, 7); }

void ambient_spawn_update() {
    StageWords& s = game_state.stage;
    if (s.ambient_off != 0) return;
    // The mask turns 32767 + 1 into 0 instead of a negative count, so after a very long stand the
    // rear streams pause for another 180 frames.
    s.still_frames = static_cast<int16_t>((s.still_frames + 1) & 0x7FFF);
    if (game_state.world.scroll_vel_x != 0) s.still_frames = 0;
    for (int stream = 0; stream < 3; ++stream) stream_step(stream, ambient_spawn_front);
    // The rear counters are held here, not cleared, so they resume where they stopped.
    if (s.still_frames < kAmbientRearStill) return;
    for (int stream = 3; stream < 6; ++stream) stream_step(stream, ambient_spawn_rear);
}

}  // namespace mira2
