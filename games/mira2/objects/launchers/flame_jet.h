// The flame jet: a chain of flame segments that grows from a weapon one
// segment a script pass, follows the weapon while it is there and burns out
// after its life. The short jet (3 segments, 14 frames) never touches
// players; the long one (9 segments, 60 frames) does.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamFlameSegment = 526;
constexpr uint8_t kFlameShortLife = 14, kFlameShortSegments = 3;
constexpr uint8_t kFlameLongLife = 60, kFlameLongSegments = 9;
constexpr int kSoundFlameLong = 86;
constexpr int kFlameSegmentReach = 12;  // pixels between segments along the direction

struct [[gnu::may_alias]] FlameSegmentWork {
    uint8_t life;
    uint8_t segment;
    uint8_t segments;
    uint8_t extra_flags;
    console::Ref32<GameObject> owner;
};

extern const ObjectDescriptor flame_segment_kind;
FlameSegmentWork& flame_segment_work(GameObject& o);

// The first segment (pool C; none when it is full). The second argument is
// not used.
void flame_burst_short(int direction, int unused, GameObject& owner);
void flame_burst_long(int direction, int unused, GameObject& owner);
// The segment after `previous` (pool C, else pool A); the new one or null.
GameObject* flame_segment_next(int segment, int unused, GameObject& previous);
void flame_segment_init(GameObject& o, int direction, const FlameSegmentWork& fields);

void flame_jet_segment_step(GameObject& o);
void flame_segment_orphan_step(GameObject& o);
void flame_segment_end(GameObject& o);
void flame_segment_hit(GameObject& o);
void flame_grow_call(GameObject& o, ScriptPos pos);

}  // namespace mira2
