// The mega crash: each player's screen-clearing bomb. Two crash records blast
// every object in play, then hit everything in a huge box; the scroll planes
// blank for a moment and shake; the player is protected for 100 frames.
// Only one mega crash is under way at a time, whoever fires it.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

extern const ShotTemplate crash_template;

// The shake: vertical offsets of both planes, one a frame, to the end mark.
constexpr int kShakeWords = 28;
constexpr uint16_t kShakeEnd = 0xFF00;
extern const int16_t crash_shake_list[kShakeWords + 1];

// Damage of each crash record: 20, 17, 14 for one, two, three players.
uint8_t crash_damage();

// After each on-foot or riding move: the crash button with crashes left.
void mega_crash_check(PlayerState& p);
void mega_crash_start(PlayerState& p);
// The flash and shake, once a frame from the players' update.
void crash_flash_step();
// Non-zero while a flash and its shake run; starts them (the flash counter,
// the shake at its list's start, the scroll planes hidden), as the mega
// crash and a player's entry blast do.
int32_t crash_flash_active();
void crash_flash_start();

// Step-list calls of the crash records.
void crash_blast(PlayerShot& s, ScriptPos pos);
void crash_shift(PlayerShot& s, ScriptPos pos);
void crash_box_on(PlayerShot& s, ScriptPos pos);
void crash_box_off(PlayerShot& s, ScriptPos pos);

// Writes the player's crash count into its status cells of the three text
// planes.
void crash_count_show(const PlayerState& p);

}  // namespace mira2
