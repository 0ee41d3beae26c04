// The scroll gate: three stacked segments drawn by the scroll plane that bar
// the way while the stage's scroll lock holds the camera. Hits flash all
// three; each segment has two lives of 150 hit points, its tiles turning
// damaged and then broken; a broken segment takes its neighbours with it,
// lifts the scroll locks and restarts the ambient soldiers, and the middle
// one opens the gate. Two gunner-wave columns guard it and a blinking marker
// shows its weak point.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kGateParam[3] = {400, 401, 402};
constexpr int kGateSegmentDy = 64;
constexpr int kGateOpenLine = 336;
constexpr uint32_t kGateDamageMask = 0xFFFF03FFu;

struct ScrollGateWork {
    console::Ref32<GameObject> seg_prev;
    console::Ref32<GameObject> seg_next;
    uint8_t linked_up;
    uint8_t linked_down;
    uint8_t is_middle;
    uint8_t unused;
    console::Ref32<GameObject> seg_head;
    console::Ref32<GameObject> marker;
};
ScrollGateWork& scroll_gate_work(GameObject& segment);

extern const ObjectDescriptor gate_kinds[3];
extern const MapStampBlock gate_damaged_stamp, gate_broken_stamp, gate_upper_joint_stamp, gate_lower_joint_stamp,
    gate_open_stamp;

// The spawn-list routine: the record's first two words are the map
// position. Returns the marker (null when none was made).
GameObject* gate_spawn(const uint8_t* record);
GameObject* gate_free6();

int gate_step(GameObject& segment);
int gate_hit(GameObject& segment);
int gate_hit_final(GameObject& segment);
void gate_flash(GameObject& segment);
void gate_flash_end(GameObject& segment, ScriptPos pos);
void gate_open_check(GameObject& segment, ScriptPos pos);

}  // namespace mira2
