/*
 * Answers script calls by starting another script instead of going on behind the call, which is
 * why the call's position is ignored. The walking scripts end in a walk call, so ground and
 * direction are looked at again after every two steps.
 */
#include "games/mira2/objects/bunker/script_calls.h"

#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/objects/world/outside_calls.h"

namespace mira2 {

namespace {

ScriptPos shared(uint32_t offset) { return script_pos(world_id(kWorldSharedScripts), offset); }

void walk_call(GameObject& o, uint32_t table) {
    o.layer = 4;
    o.probe_dx = o.probe_dy = 0;
    uint8_t out = 0;
    world_outside().block_at(o, out);
    if (out != 0) {
        // The wading script loops on itself and holds no walk call, so it does not lead back here.
        obj_script_exec(o, shared(kWadingScript));
        return;
    }
    // Table 1 and direction 20 give entry 8 + 5 = 13, at byte 338.
    const uint32_t entry = table * kWalkDirections + (o.direction & 31) / 4;
    obj_script_exec(o, script_pos(world_id(kWorldWalkScripts), entry * kWalkScriptBytes));
}

void sound39_call(GameObject& o, int script) {
    sound_request(39);
    obj_script_exec(o, shared(kSound39Script[script]));
}

}  // namespace

void walk_script_call_a(GameObject& o, ScriptPos) { walk_call(o, 0); }
void walk_script_call_b(GameObject& o, ScriptPos) { walk_call(o, 1); }
void walk_script_call_c(GameObject& o, ScriptPos) { walk_call(o, 2); }
void sound39_script_call_a(GameObject& o, ScriptPos) { sound39_call(o, 0); }
void sound39_script_call_b(GameObject& o, ScriptPos) { sound39_call(o, 1); }

}  // namespace mira2
