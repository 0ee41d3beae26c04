// The final carrier's two turrets: they play the script the body names,
// absorb every shot, and fall off, thrown to the left and upward, when
// their hull is destroyed.
#include "games/mira2/objects/carrier/final_carrier.h"

#include <algorithm>

#include "games/mira2/objects/carrier/final_carrier_scripts.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/carrier_ids.h"

namespace mira2 {

namespace {

// Runs the carrier's two turrets as followers of the body object found through their work block's
// owner. Each step reads the body's words: a lost hull switches the turret to falling in that same
// frame, and a changed turret_frame starts another script. Without a valid body the turret just
// goes on animating.
void turret_step(GameObject& turret, int side) {
    GameObject* body = final_carrier_work(turret).owner.get();
    if (!body || final_carrier_part(*body, kFcPartBody) != body) {
        obj_anim_step(turret);
        return;
    }
    const FinalCarrierWork& bw = final_carrier_work(*body);
    if ((side == 0 ? bw.front_lost : bw.rear_lost) != 0) {
        turret.handler_active = carrier_id(kFcTurretFall);
        carrier_turret_fall(turret);
        return;
    }
    FinalCarrierWork& tw = final_carrier_work(turret);
    // The script starts again only on a change; executing it each frame would hold it at its first
    // command.
    if (bw.turret_frame != tw.turret_copy) {
        tw.turret_copy = bw.turret_frame;
        obj_script_exec(turret, final_carrier_scripts.turret[side][bw.turret_frame % kCarrierTurretScripts]);
    }
    obj_anim_step(turret);
}

}  // namespace

void carrier_front_turret_step(GameObject& turret) { turret_step(turret, 0); }
void carrier_rear_turret_step(GameObject& turret) { turret_step(turret, 1); }

// Moves on even steps only, so each table pair lasts two frames: steps 0 and 1 use pair 0, steps 2
// and 3 pair 1. At the end mark the step stays put and the movement stops.
void carrier_turret_fall(GameObject& turret) {
    if ((turret.head.x >> 16) + 64 < 0) {
        obj_script_exec(turret, final_carrier_scripts.remove);
        return;
    }
    uint8_t& step = final_carrier_work(turret).fall_step;
    if (step & 1) {
        ++step;
    } else {
        const OffsetPair& d = carrier_fall_table[std::min(step / 2, kCarrierFallPairs)];
        if (d.x != kCarrierFallEnd) {
            turret.head.x += d.x * 65536;
            turret.head.y += d.y * 65536;
            ++step;
        }
    }
    obj_anim_step(turret);
}

void carrier_turret_hit(GameObject& turret) {
    turret.head.state = kObjActive;
    turret.hp = 1;
    obj_anim_step(turret);
}

}  // namespace mira2
