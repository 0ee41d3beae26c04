// Stage 14: the stage manager that reserves the stage's ten 16-slot records
// and builds the pyramid of six crates (effect type 166), the hook that hands
// the crates' verdicts on the fighters over each frame (167), the crates
// (16-slot type 5) and the items riding on four of them (16-slot type 4).
#include <cstdlib>

#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/anim/object_frames.h"
#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/bonus/bonus_works.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

constexpr uint8_t kItemType = 4, kCrateType = 5, kReservedType = 11;
constexpr int kCrates = 6, kItems = 4, kFirstCrate = 4;
constexpr int16_t kWidth = 58, kHeight = 72, kFloor = 40;
constexpr int16_t kBg2Rubble = 560;
constexpr int32_t kCrateSound = 59;
// Direction bits of a crate contact. crate_collide returns them for crates that rest, and
// crate_supports_find uses the two side bits for the half of the base that is held; kBothSupports
// is 0x8000 and 0x2000 together.
constexpr uint16_t kVerticalHit = 0x4000, kRestedOn = 0x1000, kSideRight = 0x8000, kSideLeft = 0x2000;
constexpr uint16_t kBothSupports = 0xA000;

struct LayoutRow {
    int16_t x, y;
    uint8_t support_a, support_b, active, item;
};
// A support number of 6 lies outside the six crates and becomes null. Item numbers count from 1,
// with 0 for none. Crate 0 at y 184 stands on crates 1 and 2 at 112, one height of 72 lower, and
// crates 3 to 5 stand on the floor at 40.
constexpr LayoutRow kLayout[kCrates] = {
    {448, 184, 1, 2, 1, 0}, {416, 112, 6, 4, 1, 1}, {480, 112, 4, 6, 1, 2},
    {384, 40, 6, 6, 1, 3},  {448, 40, 6, 6, 1, 0},  {512, 40, 6, 6, 1, 4},
};
constexpr int16_t kCrateVitality[16] = {0, 0, 0, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1, 1, 2, 2};
constexpr int16_t kJitter[16] = {-32, -16, -16, 0, 0, 16, 16, 32, -32, -32, -16, 0, 0, 16, 32, 32};
constexpr uint8_t kItemSequence[19] = {1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 255};
constexpr int16_t kHidingTimes[16] = {100, 120, 140, 120, 100, 120, 140, 100,
                                      100, 120, 140, 120, 140, 120, 140, 100};

// Body box and attack box (entry 1 of tables 0 and 4): the crate is 58 wide
// and 72 tall over its base; an item strikes what it touches (our data: a
// medium blow of sound 44).
constexpr int8_t kCrateBody[8] = {0, 0, 0, 0, 0, 36, 29, 36};
constexpr uint8_t kCrateAttack[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 36, 29, 36, 0, 1, 45, 0, 1, 0, 0, 0};
constexpr int8_t kItemBody[8] = {0, 0, 0, 0, 0, 12, 12, 12};
constexpr uint8_t kItemAttack[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 12, 12, 12, 0, 1, 44, 0, 1, 0, 0, 0};

// The damage looks: frame 0 before the crate is in play, 1-3 the looks a
// blow wears through (the blow that takes look 3 splits the crate in
// halves: low byte 2), 4 broken apart (a bit of 0xFF00). Every frame lasts
// one step. An item: hidden, then three frames of coming out.
struct CrateAnims {
    ObjectFrame crate[5];
    ObjectFrame item[4][2];
    constexpr CrateAnims() : crate{}, item{} {
        for (int i = 0; i < 5; ++i) {
            // Looks 0 to 4 use images 0, 0, 1, 2 and 3, so entering play does not change the
            // picture.
            crate[i].head = AnimFrame8{1, 0, uint16_t(kImgCrate + (i == 0 ? 0 : i - 1 > 3 ? 3 : i - 1)), 0};
            crate[i].body[0] = 1;
            crate[i].attack = 1;
        }
        crate[3].head.attribute = 2;
        crate[4].head.attribute = 0x100;
        for (int a = 0; a < 4; ++a)
            for (int f = 0; f < 2; ++f) {
                // The second frame's attribute is negative, which item_out reads as the end of the
                // look. Look 0, the hidden one, gets no body or attack entry.
                item[a][f].head = AnimFrame8{2, int16_t(f == 1 ? -0x8000 : 0), uint16_t(kImgItem + a), 0};
                if (a != 0) {
                    item[a][f].body[0] = 1;
                    item[a][f].attack = 1;
                }
            }
    }
};
constexpr CrateAnims kAnims{};

// Stage 14's tile-patch animation: its background stands still in our data.
const TilePatchFrame* hook_patch() {
    static TilePatchFrame frame{};
    // The frame follows itself, so stepping the animation never runs off its end.
    frame.duration = 60;
    frame.next = &frame;
    return &frame;
}

EffectObject* crate_of(int i) { return crate_table[kFirstCrate + i].get(); }

// Already true on the clock's last tick, so a blow on that tick no longer damages a crate.
bool time_is_out() { return (round_work.round_clock == 0 && round_work.clock_ticks == 1) || round_work.time_over; }

void registered(EffectObject* c) { obj_draw_register(c); }

// The layer follows the height in whole crates above the floor: y 40 is row 0 and layer 1, y 112
// and 184 are rows 1 and 2 and layer 0, y 256 is row 3 and layer 2.
void crate_layer(EffectObject* c) {
    const uint16_t row = uint16_t(uint16_t(c->y_px() - kFloor) / kHeight);
    c->layer = row == 0 ? 1 : row <= 2 ? 0 : uint8_t(row ^ 1);
}

// Item n takes table slot n - 1. State 0 makes crate_item_run set the record up on its next run,
// and has_item is what makes the crate carry the item and later release it.
void item_attach(EffectObject* c, int n) {
    EffectObject* item = crate_table[n - 1].get();
    if (item == nullptr) return;
    item->in_use = 1;
    item->type = kItemType;
    item->bank = kStageSpriteBank;
    item->state = item->sub_state = item->step = 0;
    item->link = c;
    crate_work(c).item = item;
    crate_work(c).has_item = 1;
    item->set_x_px(c->x_px());
    item->set_y_px(c->y_px() + 64);
}

void item_follow(EffectObject* c) {
    CrateWork& w = crate_work(c);
    if (!w.has_item) return;
    EffectObject* item = w.item.get();
    item->set_x_px(c->x_px());
    item->set_y_px(c->y_px() + 64);
}

// State 2 sends the item to the freeing branch of crate_item_run. Clearing has_item keeps the
// crate from moving a record that has gone back to the pool.
void item_release(EffectObject* c) {
    CrateWork& w = crate_work(c);
    if (!w.has_item) return;
    w.item->state = 2;
    w.has_item = 0;
}

// Returns 0 for no blow, 1 for a blow the crate outlasts and -1 once it is broken apart. A blow
// shows as a difference between vitality and vitality_seen, so each path that handles one makes
// them equal again; otherwise the same blow would count on the next frame too.
int32_t crate_hit_check(EffectObject* c) {
    if (c->vitality >= 0 && c->vitality == c->vitality_seen) return 0;
    if (time_is_out()) {
        // After time the damage is taken back and only the sound remains.
        c->vitality = c->vitality_seen;
        sound_play_forward(sound_source(c), kCrateSound, 0);
        return 0;
    }
    if (c->vitality >= 0) {
        c->hit_stop = 10;
        c->vitality_seen = c->vitality;
        c->facing = uint8_t(c->hit_dir ^ 1);
        sound_play_forward(sound_source(c), kCrateSound, 0);
        return 1;
    }
    item_pieces(c);
    // Vitality below 0 costs one look, and a new vitality is drawn for the next. From look 1 the
    // steps lead to looks 2, 3 and 4; look 4 carries attribute 0x100, so the third such loss
    // returns -1.
    c->vitality = c->vitality_seen = random_pick(kCrateVitality);
    obj_frames_step(c);
    c->facing = uint8_t(c->hit_dir ^ 1);
    sound_play_forward(sound_source(c), kCrateSound, 0);
    return (c->attr & 0xFF00) ? -1 : 1;
}

void crate_settle(EffectObject* c) {
    c->sub_state = 0;
    // Step 1 skips the wait in crate_resting, so the crate answers to its supports and to blows
    // from its next run.
    c->step = 1;
    effect_hit_bytes(c).knock = 0;
    c->vx = c->vy = c->ax = c->ay = 0;
    crate_layer(c);
    sound_play_forward(sound_source(c), kCrateSound, 0);
    registered(c);
}

void crate_bounce(EffectObject* c) {
    CrateWork& w = crate_work(c);
    // The count includes the call that ends it: from 5, four calls bounce and the fifth settles if
    // a support was found. Without one the count goes back to 1, so the next call asks again.
    if (--w.bounces == 0) {
        if (w.support_a || w.support_b) {
            crate_settle(c);
            return;
        }
        w.bounces = 1;
    }
    c->sub_state = 1;
    c->step = 0;
    w.support_a = w.support_b = nullptr;
    c->vy = 512;
    sound_play_forward(sound_source(c), kCrateSound, 0);
    registered(c);
}

void crate_land(EffectObject* c) {
    // Downward speed is negative: a landing at -1281 bounces, one at -1280 or slower settles.
    if (c->vy < -1280) crate_bounce(c);
    else crate_settle(c);
}

// A broken crate keeps its table entry, so it has to be left out by its sub_state of 2.
bool other_crate(const EffectObject* c, const EffectObject* q) {
    return q != nullptr && q->in_use && q->sub_type != c->sub_type && q->sub_state != 2;
}

// Tests only a crate that is moving down. It is pushed out of each crate it overlaps, but only
// resting ones add bits to the result, so landing on a crate still in motion does not end the
// fall. A push changes the position the remaining crates are tested against.
uint16_t crate_collide(EffectObject* c) {
    if (c->vy >= 0) return 0;
    uint16_t code = 0;
    for (int i = kCrates - 1; i >= 0; --i) {
        EffectObject* q = crate_of(i);
        if (!other_crate(c, q)) continue;
        // One unsigned compare covers both ends: offsets -58 to 57 become 0 to 115 and pass, while
        // anything lower wraps to a large number.
        if (uint16_t(q->x_px() - c->x_px() + kWidth) >= 2 * kWidth) continue;
        if (uint16_t(q->y_px() - c->y_px() + kHeight) >= 2 * kHeight) continue;
        uint16_t hit;
        const int16_t dy = int16_t(q->y_px() - c->y_px());
        // From 36 pixels, half a crate's height, the contact is from above or below. Up to 35 it
        // is from the side, and vx turns round.
        if (std::abs(dy) > 35) {
            if (dy >= 0) {
                hit = kVerticalHit;
                c->set_y_px(q->y_px() - kHeight);
            } else {
                hit = kRestedOn;
                c->set_y_px(q->y_px() + kHeight);
            }
        } else {
            if (q->x_px() >= c->x_px()) {
                hit = kSideRight;
                c->set_x_px(q->x_px() - kWidth);
            } else {
                hit = kSideLeft;
                c->set_x_px(q->x_px() + kWidth);
            }
            c->vx = int16_t(-c->vx);
        }
        if (q->sub_state == 0) code |= hit;
    }
    return code;
}

// Here a crate to the right goes into support_a and one to the left into support_b; one within 28
// pixels of the centre holds both halves. At x 416 over crates at 384 and 448, the offsets -32 and
// 32 give 0x2000 and 0x8000, which together end the search.
void crate_supports_find(EffectObject* c) {
    CrateWork& w = crate_work(c);
    w.support_a = w.support_b = nullptr;
    uint16_t found = 0;
    for (int i = kCrates - 1; i >= 0 && found != kBothSupports; --i) {
        EffectObject* q = crate_of(i);
        if (!other_crate(c, q) || q->sub_state != 0) continue;
        // An exact match is enough because crate_collide places a crate exactly 72 above the one
        // it came to rest on.
        if (c->y_px() - q->y_px() != kHeight) continue;
        const int32_t d = q->x_px() - c->x_px();
        if (d < -kWidth || d > kWidth - 1) continue;
        uint16_t bits;
        if (d < 0) bits = -d > 28 ? kSideLeft : kBothSupports;
        else bits = d > 28 ? kSideRight : kBothSupports;
        if (bits & kSideRight) w.support_a = q;
        if (bits & kSideLeft) w.support_b = q;
        found |= bits;
    }
}

void crate_move(EffectObject* c) {
    obj_move_accel(c);
    crate_clamp(c);
    crate_layer(c);
    // A crate beneath is looked for before the floor. Step 1 or 2 only notes the contact;
    // crate_moving handles the landing on its next run. The item is moved last so that it gets the
    // corrected position.
    const uint16_t code = crate_collide(c);
    if (code & kRestedOn) {
        c->step = 1;
    } else if (c->y_px() < kFloor) {
        c->step = 2;
        c->set_y_px(kFloor);
    }
    item_follow(c);
    registered(c);
}

// The jitter is added to the vx the caller has set, so the 128 from crate_resting becomes 96 to
// 160.
void crate_fall_start(EffectObject* c) {
    CrateWork& w = crate_work(c);
    w.bounces = 5;
    c->sub_state = 1;
    c->step = 0;
    w.support_a = w.support_b = nullptr;
    c->vy = 1536;
    c->ax = 0;
    c->ay = 48;
    const uint8_t r = random_byte();
    // One random byte serves both speeds: bits 1 to 4 pick from all sixteen entries for vx, bits 5
    // to 7 from the first eight for vy. 0xF2 picks entries 9 and 7, which add -32 to vx and raise
    // vy to 1568.
    c->vx = int16_t(c->vx + kJitter[(r & 30) / 2]);
    c->vy = int16_t(c->vy + kJitter[((r >> 4) & 14) / 2]);
    registered(c);
}

void over_solid_check(EffectObject* c, FighterRecord& f) {
    if (c->y_px() < f.y_px()) f.over_solid = 1;
}

// Moves a fighter out of the crate along the axis of the smaller overlap. Each crate in turn
// clears object_contact, so the push code is kept in the crate's own contact entry, from which the
// stage manager copies it back.
void crate_push_fighter(EffectObject* c, FighterRecord& f) {
    if (!f.active()) return;
    f.object_contact = 0;
    uint8_t& contact = crate_work(c).contact[f.side & 1];
    contact = 0;
    const int32_t w = f.half_width + 29;
    const int32_t d = f.x_px() - c->x_px();
    if (uint16_t(d + w) > uint16_t(2 * w)) return;
    const int32_t dy = f.y_px() - c->y_px();
    if (uint16_t(dy + kHeight) > 2 * kHeight) {
        over_solid_check(c, f);
        return;
    }
    // With half_width 20, w is 49. A fighter 30 pixels to the side and 60 above overlaps by 19
    // across and 12 in height, so it is set on top.
    const int32_t a = w - std::abs(d), e = kHeight - std::abs(dy);
    if (e < a) {
        if (dy >= 0) {
            f.set_y_px(c->y_px() + kHeight);
            f.on_solid_next = 1;
            over_solid_check(c, f);
            return;
        }
        // The fighter is under the crate. It is set one height below; if that is beneath the
        // floor, it goes on the floor and is pushed out sideways as well. An overlap above 24 also
        // stops its vertical speed and asks for the jump lock. An airborne fighter with less is
        // only pushed sideways.
        const bool pressed = a > 24 || f.airborne == 0;
        if (pressed) {
            if (a > 24) {
                f.jump_lock_next = 1;
                f.vy = 0;
            }
            f.set_y_px(c->y_px() - kHeight);
            if (f.y_px() >= kFloor) return;
            f.set_y_px(kFloor);
        }
    }
    const int16_t before = f.x_px();
    uint8_t code;
    if (f.x_px() >= c->x_px()) {
        f.set_x_px(c->x_px() + w);
        code = 1;
    } else {
        f.set_x_px(c->x_px() - w);
        code = 2;
    }
    // A code is left only if the push really changed x.
    if (f.x_px() != before) contact = code;
    // True for x below 256 or above 640: a fighter pushed past those limits is raised by a crate's
    // height.
    if (uint16_t(f.x_px() - 256) > 384) f.set_y_px(f.y_px() + kHeight);
}

// The gap only shrinks here, so the nearest crate decides it in whatever order they run. It is
// measured edge to edge: centres 100 apart with half_width 20 leave 100 - 20 - 29 = 51.
void crate_gap_update(EffectObject* c, FighterRecord& f) {
    if (!f.active()) return;
    const int32_t g = std::abs(c->x_px() - f.x_px()) - f.half_width - 29;
    if (g < 0) f.gap = 0;
    else if (g < f.gap) f.gap = int16_t(g);
}

void crate_start(EffectObject* c) {
    CrateWork& w = crate_work(c);
    c->state = 1;
    c->step = 0;
    c->vitality = c->vitality_seen = random_pick(kCrateVitality);
    c->bank = kStageSpriteBank;
    c->box_tables[0] = console::Ref32<const int8_t>(kCrateBody).raw();
    c->box_tables[4] = console::Ref32<const uint8_t>(kCrateAttack).raw();
    c->layer = 1;
    c->scroll_layer = 0;
    c->facing = prop_param(c);
    obj_frames_set(c, &kAnims.crate[0]);
    const LayoutRow& row = kLayout[c->sub_type % kCrates];
    c->set_x_px(row.x);
    c->set_y_px(row.y);
    w.support_a = row.support_a < kCrates ? crate_of(row.support_a) : nullptr;
    w.support_b = row.support_b < kCrates ? crate_of(row.support_b) : nullptr;
    w.crate_active = row.active;
    w.has_item = 0;
    w.item = nullptr;
    w.contact[0] = w.contact[1] = 0;
    effect_hit_bytes(c).knock = 0;
    // A crate in play leaves look 0 at once and skips the waiting step of crate_resting.
    if (w.crate_active) {
        obj_frames_step(c);
        ++c->step;
    }
    if (row.item != 0 && row.item <= kItems) item_attach(c, row.item);
    crate_layer(c);
    registered(c);
}

// Any sub_state but 0 counts, so a broken support brings down the crate above just as a falling
// one does.
bool support_moving(const console::Ref32<EffectObject>& s) { return s && s->sub_state != 0; }

void crate_resting(EffectObject* c) {
    CrateWork& w = crate_work(c);
    if (c->step == 0) {
        if (!w.crate_active) return;
        obj_frames_step(c);
        c->step = 1;
        return;
    }
    if (support_moving(w.support_a) || support_moving(w.support_b)) {
        c->vx = 128;
        crate_fall_start(c);
    }
    // The start of a fall does not end the frame: a blow that breaks the crate now replaces
    // sub_state 1 with 2.
    if (crate_hit_check(c) == -1) {
        c->sub_state = 2;
        return;
    }
    for (FighterRecord& f : fighters) crate_push_fighter(c, f);
    registered(c);
}

void crate_moving(EffectObject* c) {
    CrateWork& w = crate_work(c);
    switch (c->step) {
    case 0: {
        effect_hit_bytes(c).knock = 1;
        const int32_t hit = crate_hit_check(c);
        if (hit == -1) {
            c->sub_state = 2;
            return;
        }
        // A blow in mid-air throws the crate up again with its full five bounces.
        if (hit == 1) {
            w.bounces = 5;
            c->vy = 1024;
            c->ax = 0;
            c->vx = int16_t(c->hit_dir ? 128 : -128);
        }
        crate_move(c);
        return;
    }
    case 1:
        // Only a crate held on both halves may settle by its speed. With one support or none it
        // bounces with vx 0, and it can settle on a single support only when its bounces run out.
        // A crate below the floor goes on to the floor case.
        if (c->y_px() >= kFloor) {
            crate_supports_find(c);
            if (w.support_a && w.support_b) crate_land(c);
            else {
                c->vx = 0;
                crate_bounce(c);
            }
            return;
        }
        [[fallthrough]];
    default:
        c->set_y_px(kFloor);
        crate_land(c);
        return;
    }
}

void crate_removed(EffectObject* c) {
    c->in_use = 0;
    item_release(c);
    --crates_left;
    CrateWork& w = crate_work(c);
    // The stage manager goes on reading this record through crate_table, so a code left here would
    // keep reporting a push.
    w.contact[0] = w.contact[1] = 0;
}

// Plays the looks of kItemSequence in turn. When one has ended the loop goes round again, so the
// next starts in the same frame. The index lives in the item's own work area, not in its crate's.
void item_out(EffectObject* item) {
    CrateWork& w = crate_work(item);
    for (;;) {
        if (item->step == 0) {
            item->step = 1;
            const uint8_t a = kItemSequence[w.seq_index < 18 ? w.seq_index : 18];
            // At 255 the item goes back into hiding without being drawn, for a random 100 to 140
            // runs.
            if (a == 255) {
                item->sub_state = 0;
                item->step = 0;
                effect_fields(item).timer = kHidingTimes[(random_byte() & 30) / 2];
                obj_frames_set(item, &kAnims.item[0][0]);
                return;
            }
            obj_frames_set(item, &kAnims.item[a][0]);
            obj_draw_register(item);
            return;
        }
        if (item->attr < 0) {
            item->step = 0;
            ++w.seq_index;
            continue;
        }
        obj_frames_step(item);
        obj_draw_register(item);
        return;
    }
}

}  // namespace

void crate_clamp(EffectObject* crate) {
    if (crate->x_px() < 286) crate->set_x_px(285);
    else if (crate->x_px() > 610) crate->set_x_px(611);
}

// Reserves the ten records, turns six into crates on the next run, then watches them until none is
// left. The reservation is all or nothing: if the pool runs out, the records taken are given back
// and the next run tries again.
void crate_stage_manager_run() {
    EffectObject* m = current_effect();
    if (prop_ended(m)) return;
    if (m->state == 0 && m->sub_state == 0) {
        for (auto& e : crate_table) e = nullptr;
        int got = 0;
        while (got < kCrateTableEntries) {
            EffectObject* r = obj_alloc16();
            if (r == nullptr) break;
            r->in_use = 1;
            r->type = kReservedType;
            int at = got++;
            // Insertion by address gives a fixed order however the pool hands the records out: the
            // four lowest become the items, the six highest the crates.
            while (at > 0 && crate_table[at - 1].raw() > console::Ref32<EffectObject>(r).raw()) {
                crate_table[at] = crate_table[at - 1];
                --at;
            }
            crate_table[at] = r;
        }
        if (got == kCrateTableEntries) {
            m->sub_state = 1;
            return;
        }
        for (auto& e : crate_table)
            if (e) e->in_use = 0;
        for (auto& e : crate_table) e = nullptr;
        return;
    }
    if (m->state == 0) {
        for (int i = 0; i < kCrates; ++i) {
            EffectObject* c = crate_of(i);
            // The four item records keep the reserved type until a crate's start attaches them.
            c->type = kCrateType;
            c->sub_type = uint8_t(i);
            c->bank = kStageSpriteBank;
            c->state = 0;
            c->link = m;
        }
        m->state = 1;
        m->sub_state = 0;
        crates_left = kCrates;
        bg2_scroll.set_y_px(kBg2Rubble);
        return;
    }
    if (m->sub_state == 0) {
        // Restores the push codes the crates cleared from the fighters. If two crates push the
        // same fighter, the higher-numbered one's code stays.
        for (int i = 0; i < kCrates; ++i) {
            EffectObject* c = crate_of(i);
            for (int s = 0; s < 2; ++s)
                if (crate_work(c).contact[s] != 0) fighters[s].object_contact = crate_work(c).contact[s];
        }
        if (crates_left <= 0) {
            m->sub_state = 1;
            effect_fields(m).count = 1;
        }
        EffectObject* c0 = crate_of(0);
        // While crate 0 rests, crates 1 and 2 depend on crate 4 alone. Once it moves they also
        // depend on crates 3 and 5, and one of those already broken brings them down then. The
        // step makes this happen once.
        if (m->step == 0 && c0->state == 1 && c0->sub_state != 0) {
            m->step = 1;
            crate_work(crate_of(1)).support_a = crate_of(3);
            crate_work(crate_of(2)).support_b = crate_of(5);
        }
        return;
    }
    // The count of 1 set with the last crate gone runs out on the next run, so both flags are
    // raised once and the count then stays 0.
    if (effect_fields(m).count != 0 && --effect_fields(m).count == 0) {
        round_work.stage_cleared = 1;
        scene_event_flag = 1;
    }
}

void crate_stage_hook_run() {
    EffectObject* h = current_effect();
    if (prop_ended(h)) return;
    if (h->state == 0) {
        h->state = 1;
        tile_patch_anim_set(hook_patch(), h);
        return;
    }
    if (hot_state().current_fighter) player_edge_clamp();
    // A flag raised by a crate becomes current here and its request is cleared, so it lapses at
    // the next hand-over unless a crate asks again.
    for (FighterRecord& f : fighters) {
        f.jump_lock = f.jump_lock_next;
        f.jump_lock_next = 0;
        f.on_solid = f.on_solid_next;
        f.on_solid_next = 0;
    }
    tile_patch_anim_step(h);
}

void crate_run() {
    EffectObject* c = current_effect();
    switch (c->state) {
    case 0: crate_start(c); return;
    case 1:
        effect_attack_check();
        if (c->sub_state == 0) crate_resting(c);
        else if (c->sub_state == 1) crate_moving(c);
        else crate_removed(c);
        // Also runs for the crate just removed, on its last frame.
        for (FighterRecord& f : fighters) crate_gap_update(c, f);
        return;
    default: obj_free16(c); return;
    }
}

void crate_item_run() {
    EffectObject* item = current_effect();
    switch (item->state) {
    case 0:
        item->state = 1;
        // The item starts by coming out; hiding follows its first appearance.
        item->sub_state = 1;
        item->box_tables[0] = console::Ref32<const int8_t>(kItemBody).raw();
        item->box_tables[4] = console::Ref32<const uint8_t>(kItemAttack).raw();
        item->layer = 0;
        crate_work(item).seq_index = 0;
        item->step = 0;
        item->hit_dir = item->x_px() >= 448 ? 1 : 0;
        return;
    case 1:
        // 448 is the middle of the pyramid, the x of crates 0 and 4.
        item->hit_dir = item->x_px() >= 448 ? 1 : 0;
        if (item->sub_state == 0) {
            // A hidden item makes no attack check and is not drawn.
            if (--effect_fields(item).timer <= 0) {
                item->sub_state = 1;
                crate_work(item).seq_index = 0;
            }
            return;
        }
        effect_attack_check();
        item_out(item);
        return;
    default: obj_free16(item); return;
    }
}

}  // namespace galvo
