// Type 54, the screen shake: for 64 frames the scroll records that the stage
// names move 3 pixels up and back every frame, and objects that follow the
// quake offset with them; at the end every record is back where it was.
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

// Shakes the picture by rewriting the scroll records' y from a saved copy on every run. The start
// saves all three records and loads two nested counters; the run puts the saved values back, then
// adds the shift on odd timer values to the records in the stage's mask. Bit 0 of a mask is the
// foreground, bit 1 the camera, bit 2 the second background, in the order of kRecords.
constexpr uint8_t kAll = 7, kCameraBg2 = 6, kFgCamera = 3;
const uint8_t kShakeRecords[kShakeStages] = {kAll, kAll,       kCameraBg2, kAll,       kAll,       kAll,
                                             kFgCamera, kAll,  kAll,       kAll,       kCameraBg2, kAll,
                                             kAll, kCameraBg2, kCameraBg2, kAll};

namespace {

constexpr uint8_t kCycles = 8;
constexpr int8_t kTimerReload = 7;

ScrollRecord* const kRecords[3] = {&fg_scroll, &camera, &bg2_scroll};

int8_t timer_byte(EffectObject* o) { return int8_t(effect_fields(o).timer & 0xFF); }
// Only the low byte is the countdown; the high byte of the timer is kept.
void set_timer_byte(EffectObject* o, int8_t v) {
    int16_t& t = effect_fields(o).timer;
    t = int16_t((t & 0xFF00) | uint8_t(v));
}

void restore(EffectObject* o) {
    const ShakeWork& w = effect_work<ShakeWork>(o);
    for (int i = 0; i < 3; ++i) kRecords[i]->y = w.saved_y[i];
}

void shake_start(EffectObject* o) {
    effect_fields(o).count = kCycles;
    set_timer_byte(o, kTimerReload);
    ShakeWork& w = effect_work<ShakeWork>(o);
    for (int i = 0; i < 3; ++i) w.saved_y[i] = kRecords[i]->y;
    ++o->state;
}

// The timer passes 6 to 0, then reloads to 7 in the call where it drops below zero, so a cycle is
// eight runs. Eight cycles make 64, and the last of those only restores.
void shake_run(EffectObject* o) {
    const int8_t t = int8_t(timer_byte(o) - 1);
    set_timer_byte(o, t);
    if (t < 0) {
        EffectFields& e = effect_fields(o);
        if (e.count-- == 1) {
            o->state = 2;
            restore(o);
            quake_offset = 0;
            return;
        }
        set_timer_byte(o, kTimerReload);
    }
    // Starting from the saved values keeps the shifts from adding up. It also overwrites whatever
    // else has changed these y values since the shake began.
    restore(o);
    if ((timer_byte(o) & 1) == 0) {
        quake_offset = 0;
        return;
    }
    quake_offset = kShakePixels;
    // A stage past the table shakes all three records.
    const uint8_t records = run_state.stage < kShakeStages ? kShakeRecords[run_state.stage] : kAll;
    for (int i = 0; i < 3; ++i)
        if (records & (1 << i)) kRecords[i]->y += kShakePixels << 16;
}

// Both end states clear the flag before freeing.
void shake_end(EffectObject* o) {
    // The flag stays set until this call, one state after the records were restored.
    shake_active = 0;
    obj_free(o);
}

}  // namespace

void effect_type54() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0: shake_start(o); return;
    case 1: shake_run(o); return;
    default: shake_end(o); return;
    }
}

}  // namespace galvo
