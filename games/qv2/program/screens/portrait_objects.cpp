// The first edition's map markers: the bosses' markers (characters above 7)
// only once the run has reached a boss, character 8's only once stage 8 has
// been reached (until then it waits, not shown); on the next-opponent screen
// every marker counts down (the engine's 180-frame flash) and raises the
// screen's wait byte at its end, 1, or 255 for the last one; character 9's
// raises it at once with the flash flag. During the rounds character 8's
// marker stands in its animation, and at stage 10 the markers of 9 to 11
// stand, the current stage's in its animation.
#include "games/qv2/program/screens/portrait_objects.h"

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/qv2/program/flow/run_flow.h"

namespace galvo {

uint8_t portrait_wait = 0;

namespace {

constexpr uint8_t kMarkerType = 30;
constexpr uint8_t kNextOpponentMarkers = 1;
constexpr uint8_t kLook = 1, kAnimated = 2, kCountdown = 3, kCounting = 4, kStanding = 5;
constexpr uint16_t kRoundsPhase = 2;
constexpr int kFirstBossStage = 10;

int character_of(EffectObject* o) { return uint8_t(effect_fields(o).variant) % kMapLocations; }

}  // namespace

bool portrait_counts(const EffectObject& o) {
    return o.in_use && o.type == kMarkerType && (o.state == kCountdown || o.state == kCounting);
}

void portrait_object_start(EffectObject* o) {
    const int c = character_of(o);
    if (c > 7 && !boss_reached) {
        obj_free(o);
        return;
    }
    if (c == 8 && !run_state.stage8_reached) return;  // waits, not shown
    location_marker_begin(o);
    if (o->sub_type != kNextOpponentMarkers) return;
    o->state = kCountdown;
    if (c == 9) {
        portrait_wait = 1;
        map_flash_done = 1;
        o->state = kLook;
    }
    if (game_flow.phase == kRoundsPhase && c == 8) o->state = kAnimated;
    if (run_state.stage == kFirstBossStage && c >= 9) o->state = c == kFirstBossStage ? kAnimated : kStanding;
}

void portrait_countdown_end(EffectObject* o) {
    o->state = kStanding;
    for (const EffectObject& other : effect_pool)
        if (&other != o && portrait_counts(other)) {
            portrait_wait = 1;
            return;
        }
    portrait_wait = 255;
}

}  // namespace galvo
