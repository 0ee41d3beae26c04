// Trap posts: a destructible post with a pillar beside it in the next pool-A
// slot. While a player stands within 32 pixels of the pillar horizontally the
// post shows its active picture and the pillar shoots up, is a tall harmful
// box for a while and sinks back; shooting the post destroys both. The right
// ('R') and left ('L') forms differ in their pictures and the pillar's side.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kTrapPostParam = 680;
constexpr int16_t kTrapPillarParam = 681;
constexpr int kTrapSideByte = 0;  // the post's work byte: 'R' or 'L'

extern const ObjectDescriptor trap_post_kind;
extern const ObjectDescriptor trap_pillar_kind;

void trap_post_r(const uint8_t* record);
void trap_post_l(const uint8_t* record);
// The post and its pillar in two consecutive pool-A slots, or nothing.
void trap_post_new(uint8_t side);

void trap_watch(GameObject& pillar, ScriptPos pos);
void trap_pillar_arm(GameObject& pillar, ScriptPos pos);
void trap_pillar_disarm(GameObject& pillar, ScriptPos pos);
int trap_pillar_run(GameObject& pillar);
int trap_post_hit(GameObject& post);

}  // namespace mira2
