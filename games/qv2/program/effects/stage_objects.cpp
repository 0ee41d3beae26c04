/*
 * Debris and four-part objects are carried here from a spawner's countdown to each piece's last
 * frame. A spawner in state 1 counts its delay byte down, moves on to state 2 so that it fires
 * once, and fills the effect pool through `spawn` until the burst is complete or the pool refuses.
 * The pieces then run as routines on `current_effect`: state 0 sets the layer, state 1 the motion,
 * and a timer frees them. A fixed piece reads its variant in state 0, so the burst has to write it
 * before the piece first runs.
 */
#include "games/qv2/program/effects/stage_objects.h"

#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/screen/debris_tables.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"

namespace qv2 {

using galvo::EffectObject;

// Holds only 7 to 11, so a loose piece never takes the path of the fixed sub-types 5 and 6 in
// `debris_piece28`. The value 9 stands four times and the others three times each.
const uint8_t kDebrisPicks[16] = {7, 11, 9, 10, 7, 8, 10, 9, 8, 11, 10, 9, 7, 8, 11, 9};
const FourPartMotion kFourPartMotion[4] = {{-192, 1280, -8, 70}, {-128, 1024, 0, 54}, {256, 1280, 8, 54}, {160, 1024, 8, 38}};

namespace {

constexpr int kLoosePieces = 18;
constexpr int kDebrisLift = 45;
struct FixedPiece {
    uint8_t sub_type;
    int8_t variant;
    int16_t dy;
};
constexpr FixedPiece kFixedPieces[4] = {{5, 0, 40}, {6, 0, 0}, {5, 1, 56}, {6, 1, 16}};
constexpr int kFixedDx = -16;

// Type 28's tables (speeds, nudges, grounds, bounce speeds) are the engine's
// debris tables.
using galvo::kDebrisBounce;
using galvo::kDebrisDx;
using galvo::kDebrisDy;
using galvo::kDebrisLanding;
using galvo::kDebrisVx;
using galvo::kDebrisVy;
constexpr int kDebrisFrames = 80;

struct DebrisWork {
    int16_t ground;
};

// Counts the delay down; true on the frame it runs out.
bool delay_out(EffectObject* obj) {
    // A delay of 0 counts as run out, so 0 and 1 both fire on the first call; 3 gives false,
    // false, true.
    uint8_t& d = object_delay(obj);
    if (d != 0 && --d != 0) return false;
    return true;
}

EffectObject* spawn(uint8_t type, uint8_t sub_type, const EffectObject* at, int dx, int dy) {
    EffectObject* e = galvo::effect_spawn_at(type, sub_type, at->x_px() + dx, at->y_px() + dy, nullptr);
    if (e == nullptr) return nullptr;
    e->layer = at->layer;
    e->param = at->param;
    e->scroll_layer = at->scroll_layer;
    return e;
}

}  // namespace

uint8_t& object_delay(EffectObject* obj) { return galvo::effect_fields(obj).count; }

int debris_burst(const EffectObject* at, EffectObject* link) {
    int made = 0;
    for (int i = 0; i < kLoosePieces; ++i) {
        // A refusal returns at once, so the fixed pieces are not tried either.
        if (spawn(kDebrisType, kDebrisPicks[galvo::random_byte() & 15], at, 0, kDebrisLift) == nullptr) return made;
        ++made;
    }
    for (const FixedPiece& p : kFixedPieces) {
        EffectObject* e = spawn(kDebrisType, p.sub_type, at, kFixedDx, p.dy);
        if (e == nullptr) return made;
        galvo::effect_fields(e).variant = p.variant;
        e->link = link;
        ++made;
    }
    return made;
}

int four_part_burst(const EffectObject* at) {
    int made = 0;
    // The test reads `s` before the decrement, so the body sees 3, 2, 1, 0 and the unsigned wrap
    // after 0 is never used.
    for (uint8_t s = 4; s-- > 0;) {
        if (spawn(kFourPartType, s, at, 0, 0) == nullptr) break;
        ++made;
    }
    return made;
}

int debris_spawner_run(EffectObject* spawner) {
    if (spawner->state != 1 || !delay_out(spawner)) return 0;
    // The state moves on before the burst, so a burst cut short by a full pool is not tried again.
    ++spawner->state;
    const int made = debris_burst(spawner, spawner);
    // `flag` is cleared only for a complete burst; with 20 pieces made it keeps its value.
    // `cluster_spawner_run` clears it whatever the count.
    if (made == kDebrisBurstPieces) spawner->flag = 0;
    return made;
}

int cluster_spawner_run(EffectObject* spawner) {
    if (spawner->state != 1 || !delay_out(spawner)) return 0;
    ++spawner->state;
    const int made = four_part_burst(spawner);
    spawner->flag = 0;
    return made;
}

void four_part_object() {
    EffectObject* obj = galvo::current_effect();
    const FourPartMotion& m = kFourPartMotion[obj->sub_type & 3];
    galvo::EffectFields& fields = galvo::effect_fields(obj);
    switch (obj->state) {
    case 0:
        obj->layer = 2;
        ++obj->state;
        obj->flag = 0;
        return;
    case 1:
        obj->vx = m.vx;
        obj->vy = m.vy;
        obj->set_x_px(obj->x_px() + m.dx);
        obj->set_y_px(obj->y_px() + m.dy);
        obj->ax = 0;
        obj->ay = 64;
        fields.timer = 1;
        ++obj->state;
        return;
    case 2:
    case 3:
        galvo::obj_move_accel(obj);
        // State 2 lasts one call, as the timer starts at 1, and state 3 lasts 60. The object thus
        // moves 61 times and is freed on the last, returning before the draw.
        if (--fields.timer <= 0) {
            if (obj->state == 2) {
                fields.timer = 60;
                ++obj->state;
            } else {
                obj->state = 4;
                obj->sub_state = 0;
                galvo::obj_free(obj);
                return;
            }
        }
        if (fields.work[0] & 1) galvo::obj_draw_register(obj);
        return;
    default: galvo::obj_free(obj); return;
    }
}

void effect_type20() {
    EffectObject* obj = galvo::current_effect();
    if (obj->state == 0) {
        obj->layer = 2;
        ++obj->state;
        return;
    }
    galvo::obj_draw_register(obj);
}

void debris_piece28() {
    EffectObject* obj = galvo::current_effect();
    galvo::EffectFields& fields = galvo::effect_fields(obj);
    DebrisWork& w = galvo::effect_work<DebrisWork>(obj);
    const bool fixed = obj->sub_type == 5 || obj->sub_type == 6;
    switch (obj->state) {
    case 0:
        // Replaces the layer copied by `spawn`. Fixed pieces go by variant; for loose ones the
        // mask has bits 0, 3, 6, 9, 12 and 15 set, so 6 of the 16 random values give layer 3 and
        // the rest layer 0.
        obj->layer = (fixed ? fields.variant != 0 : ((0x9249u >> (galvo::random_byte() & 15)) & 1) != 0) ? 3 : 0;
        ++obj->state;
        fields.step = 0;
        return;
    case 1:
        // Guards the setup, which happens once, in the same call as the first move.
        if (fields.step == 0) {
            fields.step = 1;
            if (fixed) {
                const bool far = fields.variant != 0;
                obj->vx = obj->sub_type == 5 ? (far ? 1024 : 768) : (far ? 768 : 512);
                obj->vy = obj->sub_type == 5 ? (far ? 1664 : 1408) : (far ? 1280 : 1024);
            } else {
                obj->vx = kDebrisVx[galvo::random_byte() & 7];
                obj->vy = kDebrisVy[galvo::random_byte() & 7];
                obj->set_x_px(obj->x_px() + kDebrisDx[galvo::random_byte() & 7]);
                obj->set_y_px(obj->y_px() + kDebrisDy[galvo::random_byte() & 7]);
            }
            w.ground = int16_t(40 + kDebrisLanding[galvo::random_byte() & 7]);
            if (obj->param == 0) {
                // Mirrors the speed and the facing only: the spawn offset and the random nudge are
                // already in the position and keep their direction.
                obj->vx = int16_t(-obj->vx);
                obj->facing ^= 1;
            }
            obj->ay = 64;
            obj->ax = 0;
            fields.timer = kDebrisFrames;
        }
        galvo::obj_move_accel(obj);
        // Only a falling piece bounces. Without the speed test, a piece still rising from below
        // its ground would be snapped up to it and given a new speed.
        if (obj->vy < 0 && obj->y_px() < w.ground) {
            obj->vy = kDebrisBounce[galvo::random_byte() & 7];
            obj->set_y_px(w.ground);
        }
        if (--fields.timer <= 0) {
            galvo::obj_free(obj);
            return;
        }
        // Drawn on odd frames only, so the debris flickers; the counter is shared, so all pieces
        // show on the same frames.
        if (galvo::frame_counter & 1) galvo::obj_draw_register(obj);
        return;
    default: galvo::obj_free(obj); return;
    }
}

}  // namespace qv2
