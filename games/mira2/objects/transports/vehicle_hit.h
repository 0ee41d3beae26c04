// The hit of a vehicle body that carries its own hit points (the raider, the
// armed transports): destroyed, it stops its handlers, loses its contact box,
// starts its blast and plays its wreck; otherwise a hit sound, back to 128
// and the frame's animation.
#pragma once

#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

constexpr int kSoundVehicleBodyHit = 47;

inline void vehicle_body_hit(GameObject& body, void (*blast)(GameObject&), ScriptPos wreck) {
    if (body.head.state == kObjDestroyed) {
        body.handler_active = body.handler_other = kHandlerAnimStep;
        body.touch_w = body.touch_h = 0;
        blast(body);
        obj_script_exec(body, wreck);
        return;
    }
    sound_request(kSoundVehicleBodyHit);
    body.head.state = kObjActive;
    obj_anim_step(body);
}

}  // namespace mira2
