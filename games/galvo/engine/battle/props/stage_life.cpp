// The stages' moving life: the hovering creatures of stage 0 and their
// spawner, the fliers of stage 5, the performers of stage 7 with their
// leader, the thrower of stage 1 and its thrown pieces, the dropping figures
// of stage 1 and the sparks of stage 10.
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/loop/engine_loop.h"

namespace galvo {

namespace {

constexpr uint8_t kHoverType = 17, kFlierType = 2, kPerformerType = 7, kThrownType = 14;

// Type 17's work: the spawner's creatures alive; a creature's horizontal
// step and downward speed (16.16) and its phase.
struct HoverWork {
    int32_t step_x;
    int32_t down;
    int16_t alive;
    uint8_t phase;
};
struct HoverPhase {
    int32_t down;
    uint8_t frames;
    bool moves;
};
// Durations count frames and down is subtracted from y. The creature sinks 8, 8 and 24 pixels,
// hovers for 128 frames, then rises 16, 8 and 8. That takes 240 frames and ends 8 pixels below its
// start. The first row must match the values hover_creature sets at its start.
constexpr HoverPhase kHoverPhases[7] = {{0x4000, 32, true},    {0x8000, 16, true},   {0x10000, 24, true},
                                        {0, 128, false},        {-0x10000, 16, true}, {-0x10000, 8, true},
                                        {-0x8000, 16, true}};
constexpr int16_t kHoverPlaces[8][2] = {{672, 168}, {672, 208}, {688, 192}, {720, 184},
                                        {752, 208}, {784, 160}, {800, 216}, {832, 176}};

HoverWork& hover(EffectObject* o) { return effect_work<HoverWork>(o); }

// A record's work is what its last user left: the spawner's first frame
// starts its count at 0 (its first check 256 frames on) and none alive.
void hover_spawner(EffectObject* o) {
    uint8_t& count = effect_fields(o).count;
    if (o->state == 0) {
        o->state = 1;
        count = 0;
        hover(o).alive = 0;
    }
    if (--count != 0) return;
    // After the first long wait the spawner checks every 30 frames.
    count = 30;
    // One check in four spawns while fewer than three are alive. The random byte is not drawn when
    // the group is full, so swapping the two tests would change how many draws are used.
    if (hover(o).alive >= 3 || (random_byte() & 3) != 0) return;
    EffectObject* c = prop_spawn(kHoverType, 1, o->x_px(), o->y_px());
    if (c == nullptr) return;
    // The row and layer given here last, whereas the position and scroll layer are replaced in the
    // creature's first frame.
    c->row = o->row;
    c->scroll_layer = 0;
    c->layer = 3;
    // The creature gives its place back through this link. Without it the count would stay at
    // three and spawning would stop.
    c->link = o;
    ++hover(o).alive;
}

void hover_creature(EffectObject* o) {
    HoverWork& w = hover(o);
    uint8_t& count = effect_fields(o).count;
    if (o->state == 0) {
        o->state = 1;
        o->scroll_layer = 2;
        count = 32;
        o->quake = 1;
        // The sideways step stays 0, so the path is purely vertical.
        w.step_x = 0;
        w.down = 0x4000;
        w.phase = 0;
        const auto& p = kHoverPlaces[(random_byte() & 0x1C) / 4];
        o->set_x_px(p[0]);
        o->set_y_px(p[1]);
        obj_anim_set(prop_anim(kImgCritter, 2), o);
        return;
    }
    if (o->state >= 2) {
        // The count must go down before the record is freed, and the link may be empty by then.
        if (EffectObject* s = o->link.get()) --hover(s).alive;
        obj_free(o);
        return;
    }
    if (kHoverPhases[w.phase].moves) {
        o->x += w.step_x;
        o->y -= w.down;
    }
    obj_anim_step(o);
    obj_draw_register(o);
    if (--count != 0) return;
    // When the seventh phase runs out, the creature is retired before the table is read again,
    // which keeps the index inside its seven rows. It is freed on its next run.
    if (++w.phase >= 7) {
        o->state = 2;
        return;
    }
    w.down = kHoverPhases[w.phase].down;
    count = kHoverPhases[w.phase].frames;
}

// Type 2's work: the spawner's fliers alive and its wait; the leader's
// companion.
struct FlierWork {
    uint8_t alive;
    uint8_t spare[3];
    console::Ref32<EffectObject> companion;
    int16_t wait;
};
FlierWork& flier(EffectObject* o) { return effect_work<FlierWork>(o); }
constexpr uint8_t kFlierPalettes[8] = {29, 30, 31, 29, 30, 31, 29, 30};
// Indexed by the param's low bit, which also decides the side the pair enters from.
constexpr MotionStep kFlierMotion[2] = {{-512, 0}, {512, 0}};

void flier_draw(EffectObject* o) {
    // One unsigned comparison covers both sides: the flier is drawn from 144 pixels left of the
    // camera's x to 528 right of it. At 145 to the left the sum is -1, which becomes 65535 and
    // fails.
    if (uint16_t(o->x_px() - camera.x_px() + 144) > 672) {
        o->visible = 0;
        return;
    }
    draw_list_add8(o);
}

void flier_start(EffectObject* o) {
    o->state = 1;
    o->layer = 3;
    o->scroll_layer = 0;
    o->facing = prop_param(o);
    o->row = 32;
    o->set_y_px(64);
    // Both starting places, -128 and 512 from the camera, lie outside a 384-pixel view yet inside
    // the range the leader tests, so a new flier is not retired on arrival.
    o->set_x_px(prop_param(o) == 1 ? camera.x_px() - 128 : camera.x_px() + 512);
    o->bank = kStageSpriteBank;
    // Sub-type 255 marks the companion, which takes one of eight images; the leader has the
    // two-frame animation.
    if (o->sub_type == 255) obj_anim_set(prop_anim(uint16_t(kImgCritter + 4 + (random_byte() & 7))), o);
    else obj_anim_set(prop_anim(uint16_t(kImgCritter + 2), 2), o);
}

void flier_end(EffectObject* o) {
    // The leader alone settles the spawner's count and sends the companion to its end state. The
    // companion skips this, so a pair is counted off once.
    if (o->sub_type != 255) {
        if (EffectObject* s = o->link.get()) --flier(s).alive;
        if (EffectObject* c = flier(o).companion.get()) c->state = 2;
    }
    obj_free(o);
}

void flier_leader(EffectObject* o) {
    // The range is tested every eighth frame, and adding the pool slot spreads the tests of
    // different leaders over different frames. The limits are 144 pixels left to 528 right of the
    // camera's x, and 96 below to 480 above its y.
    if (((frame_counter + uint32_t(o - effect_pool)) & 7) == 0 &&
        (uint16_t(o->x_px() - (camera.x_px() - 144)) > 672 || uint16_t(o->y_px() - (camera.y_px() - 96)) > 576)) {
        o->state = 2;
        return;
    }
    obj_move_table_apply(o, kFlierMotion, int8_t(prop_param(o) & 1));
    // The companion has no movement of its own. It is placed from the leader each frame, 8 pixels
    // to the side and 64 higher.
    if (EffectObject* c = flier(o).companion.get()) {
        c->set_x_px(o->x_px() + (prop_param(o) == 1 ? 8 : -8));
        c->set_y_px(o->y_px() + 64);
    }
    obj_anim_step(o);
}

// Type 7's work: the leader's performers; a performer's busy and request
// bytes.
struct PerformerWork {
    uint8_t busy, request;
    uint8_t spare[2];
    console::Ref32<EffectObject> performers[4];
    int16_t wait;
};
PerformerWork& perf(EffectObject* o) { return effect_work<PerformerWork>(o); }
constexpr int16_t kLeaderWaits[8] = {60, 120, 180, 60, 120, 60, 180, 120};
constexpr int16_t kPerformerPlaces[4][2] = {{456, 184}, {728, 184}, {352, 176}, {736, 176}};
constexpr int32_t kPerformerSound = 57;

const TilePatchFrame* performer_patch(uint8_t sub_type, int which) {
    // Each sub-type owns four consecutive keys. The shown values of which are 0 for the pose at
    // rest, 1 for the act and 2 for the end of the round; sub-type 1 at the end gives 0x706.
    return prop_patch(uint16_t(0x700 + 4 * sub_type + which), 2, 8);
}

// Spawns the four performers, then asks a random one to act after each random wait. On the victory
// pose it lets running acts finish, moves the performers to their end animation and frees itself.
void leader(EffectObject* o) {
    PerformerWork& w = perf(o);
    if (o->state == 0) {
        o->state = 1;
        // Cleared first because the spawning loop may stop early, and the later passes test every
        // entry for null.
        for (auto& p : w.performers) p = nullptr;
        int n = 0;
        for (uint8_t s : {uint8_t(4), uint8_t(3), uint8_t(2), uint8_t(1)}) {
            EffectObject* p = prop_spawn(kPerformerType, s, 0, 0);
            if (p == nullptr) break;
            p->layer = 1;
            w.performers[n++] = p;
        }
        return;
    }
    if (o->state == 1) {
        if (win_pose_flag) {
            o->state = 2;
            return;
        }
        if (o->sub_state == 0) {
            w.wait = kLeaderWaits[(random_byte() & 14) / 2];
            o->sub_state = 1;
        } else if (--w.wait <= 0) {
            EffectObject* p = w.performers[random_byte() & 3].get();
            // A performer already in its act is left alone. The turn is then lost and a new wait
            // is drawn, so a request is not queued.
            if (p != nullptr && perf(p).busy == 0) perf(p).request = 1;
            o->sub_state = 0;
        }
        return;
    }
    // One busy performer holds everybody back, so the end animation starts for all of them on the
    // same pass.
    for (auto& p : w.performers)
        if (p && perf(p.get()).busy) return;
    for (auto& p : w.performers)
        if (p) p->sub_state = 2;
    obj_free(o);
}

void performer(EffectObject* o) {
    PerformerWork& w = perf(o);
    const uint8_t s = o->sub_type;
    if (o->state == 0) {
        o->state = 1;
        // Sub-types run from 1 to 4, so 1 is taken off to index the table: sub-type 3 stands at
        // (352, 176).
        const auto& place = kPerformerPlaces[(s - 1) & 3];
        o->set_x_px(place[0]);
        o->set_y_px(place[1]);
        o->scroll_layer = s <= 2 ? 0 : 2;
        w.busy = w.request = 0;
        // Undoes the option that sub-type 1 raises in its end animation, so that it starts each
        // stage switched off.
        fg_scroll.option[1] = 0;
        return;
    }
    switch (o->sub_state) {
    case 0:
        // Set again on every idle frame, which holds the animation at its first frame until a
        // request comes.
        tile_patch_anim_set(performer_patch(s, 0), o);
        if (w.request) {
            w.request = 0;
            w.busy = 1;
            tile_patch_anim_set(performer_patch(s, 1), o);
            // The act lasts 112 frames. Busy stays up for all of them and falls together with the
            // return to sub-state 0.
            w.wait = 112;
            o->sub_state = 1;
            sound_play_forward(sound_source(o), kPerformerSound, 0);
        }
        return;
    case 1:
        if (--w.wait <= 0) {
            o->sub_state = 0;
            w.busy = 0;
        }
        tile_patch_anim_step(o);
        return;
    // This sub-state is entered from outside: the leader writes it into each performer just before
    // freeing itself.
    case 2:
        tile_patch_anim_set(performer_patch(s, 2), o);
        if (s == 1) sound_play_forward(sound_source(o), kPerformerSound, 0);
        o->sub_state = 3;
        return;
    default:
        tile_patch_anim_step(o);
        // Sub-type 1 alone drives the foreground. Bit 0 of its frame's attr switches option 0
        // between 248 and 0, while option 1 stays at 1 once raised.
        if (s == 1) {
            if (o->attr & 1) {
                fg_scroll.option[0] = 248;
                fg_scroll.option[1] = 1;
            } else {
                fg_scroll.option[0] = 0;
            }
        }
        return;
    }
}

// Type 9's work: the last frame nibble, the change flag, the throw latch.
struct ThrowerWork {
    int16_t nibble, changed;
    uint8_t latch;
    uint8_t spare;
    int16_t wait;
};
constexpr int16_t kThrowWaits[8] = {60, 120, 60, 120, 120, 60, 180, 120};
// The ten places along the thrower where a piece can appear, as offsets from its position; the two
// tables share their index.
constexpr int16_t kThrowDx[10] = {32, 67, 82, 93, 123, 159, 212, 225, 238, 287};
constexpr int16_t kThrowDy[10] = {-20, -16, -19, -20, -16, -20, -17, -20, -21, -21};
// The thrower's arm: its frames' low nibbles count up to the throw (6).
constexpr int16_t kThrowerFlags[2] = {2, 6};
constexpr int16_t kPieceFlags[2] = {0, 1};
constexpr int16_t kDropperFlags[2] = {1, 2};

// Reads the low nibble of the current frame's attr for two jobs: a volley on reaching 6, and the
// pose byte once the nibble has settled.
void throws(EffectObject* o) {
    ThrowerWork& w = effect_work<ThrowerWork>(o);
    const int16_t nibble = int16_t(o->attr & 15);
    if (nibble == 6) {
        // The frame marked 6 stays up for several runs. The latch lets one volley out and opens
        // again when the nibble leaves 6.
        if (!w.latch) {
            w.latch = 1;
            for (int i = 9; i >= 0; --i) {
                // The mask has every odd bit set, so each place has an even chance of a piece: a
                // draw of 5 throws, a draw of 4 skips. A volley can hold from none to ten pieces.
                if (((0xAAAA >> (random_byte() & 15)) & 1) == 0) continue;
                EffectObject* p = prop_spawn(kThrownType, 0, o->x_px() + kThrowDx[i], o->y_px() + kThrowDy[i]);
                if (p == nullptr) break;
                p->row = o->row;
            }
        }
    } else {
        w.latch = 0;
    }
    // The pose is published one run after the change, when the same nibble is seen a second time.
    // Going from 2 to 6, the first run notes the change and the second sets the pose to 3.
    if (nibble != w.nibble) {
        w.nibble = nibble;
        w.changed = 1;
    } else if (w.changed) {
        w.changed = 0;
        thrower_pose = uint8_t(nibble / 2);
    }
}

// The rest height is where the figure starts and returns to; landing is the height at which its
// fall stops.
struct DropperWork {
    int16_t wait, spare[2];
    int16_t landing, rest;
};

}  // namespace

EffectObject* flier_pair_spawn(EffectObject* spawner) {
    // Free records are counted before anything is spawned, so a pool with a single free record
    // does not yield a leader without its companion.
    int free_records = 0;
    for (const EffectObject& e : effect_pool) free_records += e.in_use == 0;
    if (free_records < 2) return nullptr;
    EffectObject* lead = prop_spawn(kFlierType, 1, 0, 0);
    EffectObject* mate = prop_spawn(kFlierType, 255, 0, 0);
    if (lead == nullptr || mate == nullptr) return nullptr;
    const uint8_t param = (random_byte() & 1) ? 1 : 0;
    const uint8_t palette = kFlierPalettes[random_byte() & 7];
    // Both get the same param and palette, so the two enter from the same side and match in
    // colour.
    for (EffectObject* o : {lead, mate}) {
        o->link = spawner;
        prop_param(o) = param;
        o->own_palette = 1;
        o->palette = palette;
    }
    flier(lead).companion = mate;
    // The count goes up once for the pair, matching the single decrement in flier_end.
    ++flier(spawner).alive;
    return lead;
}

uint8_t& flier_alive(EffectObject* spawner) { return flier(spawner).alive; }
int16_t& flier_wait(EffectObject* spawner) { return flier(spawner).wait; }

void flier_pair_spawner_with(EffectObject* o, uint8_t at_most) {
    // The index runs from 0 to 7, so 60 frames comes up once in eight, 300 three times and 420
    // four times.
    static constexpr int16_t kFlierWaits[8] = {60, 300, 300, 420, 420, 420, 420, 300};
    int16_t& wait = flier_wait(o);
    if (o->sub_state == 0) {
        wait = kFlierWaits[(random_byte() & 14) / 2];
        o->sub_state = 1;
        return;
    }
    if (--wait > 0) return;
    // The limit is checked when the wait ends, not during it. When too many fly, or the pool is
    // short, this turn passes and a new wait is drawn.
    if (flier_alive(o) < at_most) flier_pair_spawn(o);
    o->sub_state = 0;
}

void hover_creature_run() {
    EffectObject* o = current_effect();
    if (o->sub_type == 0) hover_spawner(o);
    else hover_creature(o);
}

void flier_run() {
    EffectObject* o = current_effect();
    if (o->sub_type == 0) {
        if (o->state == 0) {
            o->state = 1;
            // Starting from sub-state 0 makes the spawner draw a wait before it counts one down,
            // so a wait left in the record by another user is never read.
            o->sub_state = 0;
            flier(o).alive = 0;
        }
        flier_pair_spawner(o);
        return;
    }
    switch (o->state) {
    case 0: flier_start(o); break;
    case 1:
        if (o->sub_type != 255) flier_leader(o);
        // The leader may have just retired itself. It is then not drawn, and the next run frees it
        // through flier_end.
        if (o->state != 1) return;
        break;
    default: flier_end(o); return;
    }
    flier_draw(o);
}

void performers_run() {
    EffectObject* o = current_effect();
    if (o->sub_type == 0) leader(o);
    else performer(o);
}

void thrower_run() {
    EffectObject* o = current_effect();
    if (o->sub_type != 0) return;
    ThrowerWork& w = effect_work<ThrowerWork>(o);
    if (o->state == 0) {
        o->state = 1;
        o->layer = 3;
        o->bank = kStageSpriteBank;
        w.nibble = w.changed = 0;
        w.latch = 0;
        obj_anim_set(prop_anim_flags(kImgThrower, kThrowerFlags, 2, 20), o);
        return;
    }
    switch (o->sub_state) {
    case 0:
        // The thrower stands still for 60 to 180 frames, plays its throw for 50 and begins again.
        // The animation is stepped in the last sub-state alone.
        w.wait = kThrowWaits[(random_byte() & 14) / 2];
        o->sub_state = 1;
        break;
    case 1:
        if (--w.wait <= 0) {
            w.wait = 50;
            o->sub_state = 2;
        }
        break;
    default:
        obj_anim_step(o);
        if (--w.wait <= 0) {
            // Rewound after the 50 frames so the next wait shows the first frame, whose nibble of
            // 2 also reopens the throw latch.
            obj_anim_set(prop_anim_flags(kImgThrower, kThrowerFlags, 2, 20), o);
            o->sub_state = 0;
        }
        break;
    }
    obj_draw_register(o);
    // Called after the step, so the nibble read is that of the frame just drawn. It also runs
    // while the thrower waits, which lets a late pose change come through.
    throws(o);
}

void thrown_piece_run() {
    EffectObject* o = current_effect();
    int16_t& wait = effect_fields(o).timer;
    int16_t& landing = effect_fields(o).step;
    switch (o->state) {
    case 0:
        o->state = 1;
        o->layer = 3;
        o->bank = kStageSpriteBank;
        obj_anim_set(prop_anim_flags(uint16_t(kImgThrower + 2), kPieceFlags, 2, 4), o);
        break;
    case 1:
        switch (o->sub_state) {
        case 0:
            obj_anim_step(o);
            // The piece hangs until its animation reaches the frame flagged 1, then waits another
            // 1 to 8 frames so that pieces of one volley fall apart in time.
            if (o->attr != 0) {
                o->vy = -128;
                wait = int16_t((random_byte() & 7) + 1);
                o->sub_state = 1;
            }
            break;
        case 1:
            if (--wait <= 0) {
                // Each piece stops at its own height between 60 and 63, which keeps the landed
                // pieces off a single straight line.
                landing = int16_t(63 - (random_byte() & 3));
                o->sub_state = 2;
            }
            break;
        case 2:
            // The speed was set to -128 earlier and grows before it is used, so the first falling
            // frame moves 160/256 of a pixel.
            o->vy = int16_t(o->vy - 32);
            o->y += int32_t(o->vy) << 8;
            if (o->y_px() <= landing) {
                // The last step can overshoot, so the piece is set back exactly on its landing
                // height before the 15-frame landing animation.
                o->set_y_px(landing);
                wait = 15;
                obj_anim_set(prop_anim(uint16_t(kImgThrower + 4)), o);
                o->sub_state = 3;
            }
            break;
        default:
            obj_anim_step(o);
            if (--wait <= 0) {
                o->state = 2;
                return;
            }
            break;
        }
        break;
    default: obj_free(o); return;
    }
    obj_draw_register(o);
}

void dropper_run() {
    EffectObject* o = current_effect();
    DropperWork& w = effect_work<DropperWork>(o);
    if (prop_ended(o)) return;
    if (o->state == 0) {
        o->state = 1;
        o->bank = kStageSpriteBank;
        // The param is the length of the drop: a figure at 200 with param 80 lands at 120.
        w.landing = int16_t(o->y_px() - prop_param(o));
        w.rest = o->y_px();
        // A landing below the ground line is raised by 4 pixels and moves the figure to layer 0;
        // otherwise it is on layer 3.
        if (w.landing < ground_line) {
            w.landing = int16_t(w.landing + 4);
            o->layer = 0;
        } else {
            o->layer = 3;
        }
        // There is no return after this, so the first run goes on to set the animation and draws
        // the figure at once.
        o->sub_state = 0;
    }
    switch (o->sub_state) {
    case 0:
        // Each round begins here, putting the figure back at its rest height after the last fall.
        o->set_y_px(w.rest);
        o->row = w.rest;
        obj_anim_set(prop_anim_flags(kImgDropper, kDropperFlags, 2, 30), o);
        o->sub_state = 1;
        break;
    case 1:
        obj_anim_step(o);
        // Flag 1 marks the frame to freeze on: the animation is not stepped during the wait, then
        // goes on in sub-state 3 until flag 2 starts the fall.
        if ((o->attr & 0xFF) == 1) {
            static constexpr int16_t kWaits[8] = {60, 120, 180, 240, 240, 180, 120, 60};
            w.wait = kWaits[(random_byte() & 14) / 2];
            o->sub_state = 2;
        }
        break;
    case 2:
        if (--w.wait <= 0) {
            o->vy = 0;
            o->sub_state = 3;
        }
        break;
    case 3:
        obj_anim_step(o);
        if ((o->attr & 0xFF) == 2) o->sub_state = 4;
        break;
    case 4:
        // The fall gains 24 a frame and is capped at 1024, four pixels a frame. From rest the cap
        // is reached on the 43rd frame, where 1032 is cut to 1024.
        o->vy = int16_t(o->vy - 24 < -1024 ? -1024 : o->vy - 24);
        o->y += int32_t(o->vy) << 8;
        if (o->y_px() <= w.landing) {
            o->set_y_px(w.landing);
            // The landing animation has one frame, which takes the second flag, 2. The last
            // sub-state waits for a non-zero flag to send the figure back up.
            obj_anim_set(prop_anim_flags(uint16_t(kImgDropper + 1), kDropperFlags + 1, 1, 20), o);
            o->sub_state = 5;
        }
        break;
    default:
        obj_anim_step(o);
        if ((o->attr & 0xFF) != 0) o->sub_state = 0;
        break;
    }
    obj_draw_register(o);
}

void spark_run() {
    EffectObject* o = current_effect();
    int16_t& front = effect_fields(o).timer;
    int16_t& life = effect_fields(o).step;
    switch (o->state) {
    case 0:
        // The first run does nothing but mark itself; the look is chosen on the second and the
        // movement begins on the third.
        if (o->sub_state == 0) {
            o->sub_state = 1;
            return;
        }
        o->layer = 2;
        o->bank = kStageSpriteBank;
        // The draw goes up to 31 but the mask's set bits are the even ones below 16. That gives
        // the first image 8 draws in 32 and the second image the other 24.
        obj_anim_set(prop_anim(uint16_t(kImgSpark + (((0x5555 >> (random_byte() & 31)) & 1) ? 0 : 1))), o);
        {
            static constexpr int16_t kFront[8] = {10, 6, 4, 6, 8, 12, 20, 10};
            front = kFront[random_byte() & 7];
        }
        o->state = 1;
        o->sub_state = 0;
        return;
    case 1: {
        if (o->sub_state == 0) {
            static constexpr int16_t kLife[8] = {60, 40, 90, 40, 40, 60, 20, 70};
            static constexpr int16_t kVx[8] = {-256, -288, -80, -384, -160, -192, -512, -544};
            static constexpr int16_t kVy[8] = {64, 99, 40, 128, 96, 35, 136, 88};
            static constexpr int16_t kAx[8] = {-2, -4, 8, 4, -4, 2, -4, -8};
            static constexpr int16_t kAy[8] = {5, 6, 7, 8, 10, 16, 17, 18};
            o->sub_state = 1;
            // Each value has its own draw, so the tables are not read as rows: any life can meet
            // any speed and any acceleration.
            life = kLife[random_byte() & 7];
            o->vx = kVx[random_byte() & 7];
            o->vy = kVy[random_byte() & 7];
            o->ax = kAx[random_byte() & 7];
            o->ay = kAy[random_byte() & 7];
        }
        obj_move_accel(o);
        // The spark starts on layer 2 and drops to layer 0 after 4 to 20 frames. The test for a
        // positive value keeps the finished counter from running below zero.
        if (front > 0 && --front == 0) o->layer = 0;
        // A spark lives 20 to 90 frames. On its last one it moves but is not drawn, and the next
        // run frees it.
        if (--life <= 0) {
            o->state = 2;
            return;
        }
        obj_anim_step(o);
        obj_draw_register(o);
        return;
    }
    default: obj_free(o); return;
    }
}

}  // namespace galvo
