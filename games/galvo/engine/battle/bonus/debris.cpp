// What flies off the special stages' objects: the debris bursts and chunks of
// the stage-12 target (effect types 26 and 65), a knocked-out creature's
// pieces (61), a struck crate's pieces and halves (68) and an item's halves
// (69). None of them meets anything; each blinks out or leaves the screen
// and frees itself.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/bonus/bonus_works.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/loop/engine_loop.h"

namespace galvo {

// Arguments for debris_burst, to be set before each call: the burst counts debris_count down, and
// a debris_x of 0 means the hit point is used and debris_y ignored.
int16_t debris_x, debris_y, debris_count;
int32_t debris_palette_mode, debris_kind, debris_set;

namespace {

constexpr uint8_t kDebrisType = 26, kChunkType = 65, kCratePieceType = 68, kItemPieceType = 69;

// life is the number of moving runs, delay how many of them are drawn solid before the blinking.
// {40, 3} draws three runs solid and then the even counts; {13, 13} never blinks.
struct Life {
    uint8_t life, delay;
};
constexpr Life kLives[16] = {{40, 3},  {20, 5}, {17, 2}, {69, 8}, {22, 7},  {25, 2}, {10, 3}, {50, 5},
                             {43, 6},  {13, 13}, {40, 6}, {11, 7}, {13, 3}, {35, 6}, {23, 4}, {36, 17}};
constexpr int16_t kOffsets[16] = {-4, 2, -3, -2, 3, 0, 2, 1, -2, 2, 4, 2, 2, -2, -2, -1};
struct Velocity {
    int16_t vx, vy, ay;
};
// Three sets of eight, picked by velocity_set and a random byte. Positive vy is up and ay is the
// pull against it.
constexpr Velocity kVelocities[3][8] = {
    {{32, 560, 88}, {-50, 384, 72}, {64, 384, 96}, {-49, 400, 16},
     {37, 400, 88}, {-16, 512, 72}, {34, 528, 80}, {-18, 704, 80}},
    {{256, 1024, 98}, {272, 1344, 83}, {-352, 816, 66}, {-288, 304, 83},
     {288, 1024, 69}, {288, 1328, 99}, {-277, 832, 83}, {-304, 1328, 67}},
    {{547, 1536, 82}, {-352, 1152, 64}, {387, 1152, 64}, {-448, 1536, 69},
     {547, 1536, 84}, {-816, 1152, 80}, {323, 1152, 64}, {-560, 1536, 100}},
};

struct DebrisWork {
    int8_t palette_mode, kind, velocity_set;
};

// A step of a destroyed part's choreography: a burst (x, y; x -1: 482 when
// the blow struck body box 1 or 2, else 395) or a chunk (its sub-type and
// param; a facing of -1 leaves it, a param of -1 takes the target's
// `hit_dir`; `timer` 3 when `flights`).
struct Step {
    bool chunk;
    int16_t x, y;
    // For a burst these are the count, palette mode, kind and velocity set in that order; for a
    // chunk only n is used, as its sub-type.
    int8_t n, m, k, s;
    int8_t param, facing;
    bool flights;
};
constexpr Step B(int16_t x, int16_t y, int8_t n, int8_t m, int8_t k, int8_t s) {
    return Step{false, x, y, n, m, k, s, 0, -1, false};
}
constexpr Step C(int8_t t, int8_t p = 0, int8_t facing = -1, bool flights = false) {
    return Step{true, 0, 0, t, 0, 0, 0, p, facing, flights};
}
// A step that is no chunk and has a count of 0 ends the row. Chunks are exempt, since sub-type 0
// is a real chunk.
constexpr Step kEnd{false, 0, 0, 0, 0, 0, 0, 0, -1, false};
// The last row has fifteen steps and no kEnd; the sixteenth is filled with zeros, which reads as
// an end too. A row of sixteen real steps would simply run out.
constexpr int kMaxSteps = 16;

// By the destroyed-part count 1-14, the choreography of a destroying blow.
constexpr Step kDestroyed[14][kMaxSteps] = {
    {B(-1, 116, 10, -1, 0, 1), kEnd},
    {B(-1, 116, 10, -1, 0, 1), kEnd},
    {B(-1, 116, 10, -1, 0, 1), kEnd},
    {B(411, 113, 12, -1, 2, 2), B(438, 102, 12, -1, 1, 1), B(483, 88, 10, 1, 2, 2), C(0), C(8, 0), C(8, 1), kEnd},
    {B(424, 107, 7, 0, 0, 1), kEnd},
    {B(357, 84, 5, 1, 2, 2), B(377, 106, 3, 0, 2, 2), B(405, 109, 4, -1, 1, 1), B(428, 105, 4, -1, 1, 1), kEnd},
    {B(493, 84, 5, 1, 1, 1), B(445, 96, 4, 1, 1, 1), B(473, 85, 4, 1, 1, 1), kEnd},
    {B(513, 94, 5, 1, 1, 1), B(403, 103, 5, 1, 1, 1), B(440, 90, 4, 1, 1, 1), kEnd},
    {B(418, 98, 5, 1, 1, 1), B(448, 96, 4, 1, 1, 1), B(505, 85, 4, 1, 1, 1), kEnd},
    {B(404, 97, 5, 1, 1, 1), B(434, 93, 5, 1, 1, 1), B(469, 93, 4, 1, 1, 1), B(513, 93, 4, 1, 1, 1), C(1, -1), kEnd},
    {B(459, 80, 5, 1, 1, 1), B(431, 100, 5, 1, 1, 1), B(417, 89, 4, 1, 1, 1), B(513, 93, 4, 1, 1, 1), C(3),
     C(2, 0, 0), C(2, 1, 1), kEnd},
    {B(459, 80, 5, 1, 1, 1), B(434, 93, 5, 1, 1, 1), B(469, 93, 4, 1, 1, 1), B(513, 93, 4, 1, 1, 1), kEnd},
    {B(384, 87, 5, 1, 1, 1), B(417, 71, 5, 1, 1, 1), B(474, 61, 4, 1, 1, 1), B(513, 74, 4, 1, 1, 1), C(4), kEnd},
    {C(7, 0, -1, true), C(7, 1, -1, true), C(6, 0, -1, true), C(6, 1, -1, true), C(6, 2, -1, true),
     C(5, 0, -1, true), C(5, 1, -1, true), C(5, 2, -1, true), C(5, 3, -1, true), B(359, 86, 5, 1, 2, 2),
     B(410, 107, 2, 0, 0, 2), B(390, 81, 5, 1, 2, 2), B(431, 88, 5, 1, 2, 2), B(475, 88, 3, 1, 1, 2),
     B(515, 99, 2, 1, 2, 2)},
};

// The chunks' start: x, y, vx, vy, ay by sub-type and param.
struct ChunkStart {
    int16_t x, y, vx, vy, ay;
};
// Rows with fewer than four starts are filled up with zeros, and kChunkParams gives the number of
// real ones so that chunk_start stays within them.
constexpr ChunkStart kChunkStarts[9][4] = {
    {{432, 132, 0, 1152, 64}},
    {{463, 90, -768, 1536, 64}, {463, 90, 768, 1536, 64}},
    {{425, 79, -512, 512, 64}, {512, 79, 512, 384, 64}},
    {{476, 60, 0, 384, 64}},
    {{460, 64, 0, 640, 64}},
    {{165, 99, 0, 896, 48}, {187, 89, 0, 512, 48}, {205, 97, 0, 768, 48}, {224, 90, 0, 1152, 48}},
    {{384, 64, -512, 1024, 64}, {352, 74, -512, 1024, 64}, {528, 62, 640, 896, 64}},
    {{482, 72, 0, 0, 0}, {424, 91, 0, 0, 0}},
    {{396, 126, -768, 512, 64}, {480, 131, 768, 512, 64}},
};
constexpr uint8_t kChunkParams[9] = {1, 2, 2, 1, 1, 4, 3, 2, 2};
constexpr int16_t kHoldTimes[8] = {3, 13, 5, 15, 7, 11, 9, 3};

// Shared by the chunk routines and, through blink_of, by the crate pieces. An odd blink hides the
// object for that run, so 0 means drawn.
struct ChunkWork {
    uint8_t blink, wait, hidden;
};

constexpr int16_t kPieceDx[8] = {2, -1, 3, -2, 0, -3, 1, -2};
constexpr int16_t kPieceDy[8] = {3, -2, 4, -1, 0, -3, 1, 2};
constexpr int16_t kPieceVx[8] = {512, 32, 128, 256, 64, 384, 320, 352};
constexpr int16_t kPieceVy[8] = {200, 152, 180, 146, 212, 157, 195, 176};
constexpr int16_t kHalfVx[2] = {768, 640}, kHalfVy[2] = {1536, 896};

// For the six variant 1 pieces: 2.5 or 4 in 16.16 pixels. creature_piece_run uses the whole part
// only.
constexpr int32_t kCreaturePieceSpeed[2] = {0x28000, 0x40000};
constexpr uint8_t kCreaturePieceLooks[16] = {9, 8, 7, 6, 0, 4, 3, 2, 1, 0, 2, 4, 6, 5, 8, 9};
struct CreaturePieceWork {
    int32_t vy32, ay32, vx32;
};

// All in 16.16. The two tracks are separate x positions that one object visits by turns.
struct ItemPieceWork {
    int32_t spread, rise, fall_accel, track_left, track_right;
};
constexpr int32_t kItemSpread[2] = {0x30000, 0x20000}, kItemRise[2] = {0x30000, 0x40000};

uint8_t& blink_of(EffectObject* o) { return effect_work<ChunkWork>(o).blink; }

// Entries lie two images apart: 0 to 2 for the first palette mode and 3 to 5 for the other.
const AnimFrameLinked* debris_anim(int entry) { return prop_anim(uint16_t(kImgDebris + 2 * entry), 2, 4); }
// The second animation starts at image 9 whatever the entry is; only the lingering chunk asks for
// it.
const AnimFrameLinked* chunk_anim(int entry, bool second = false) {
    return second ? prop_anim(uint16_t(kImgChunk + 9), 2, 6, false) : prop_anim(uint16_t(kImgChunk + entry), 2, 6, false);
}

// Sets every argument global before the call, so nothing is left over from an earlier burst that
// was cut short.
void burst(int16_t x, int16_t y, int16_t n, int32_t m, int32_t k, int32_t s) {
    debris_x = x, debris_y = y, debris_count = n;
    debris_palette_mode = m, debris_kind = k, debris_set = s;
    debris_burst();
}

// If no object can be had, the chunk is left out and the remaining steps still run.
void chunk(EffectObject* target, const Step& st) {
    EffectObject* c = obj_alloc();
    if (c == nullptr) return;
    c->in_use = 1;
    c->type = kChunkType;
    c->sub_type = uint8_t(st.n);
    c->bank = kStageSpriteBank;
    c->state = 0;
    // A negative param takes the direction of the blow, which lets chunk 1 fly to either side.
    prop_param(c) = st.param < 0 ? target->hit_dir : uint8_t(st.param);
    if (st.facing >= 0) c->facing = uint8_t(st.facing);
    if (st.flights) effect_fields(c).timer = 3;
}

// The sub-type must be 0 to 8, which target_chunk_run sees to. For sub-type 1 any nonzero
// direction counts as 1; a param past the end takes the last real start, so sub-type 6 with param
// 3 uses start 2.
const ChunkStart& chunk_start(EffectObject* c) {
    const int t = c->sub_type;
    int p = prop_param(c);
    if (t == 1) p = p != 0 ? 1 : 0;
    if (p >= kChunkParams[t]) p = kChunkParams[t] - 1;
    return kChunkStarts[t][p];
}

void chunk_place(EffectObject* c) {
    const ChunkStart& s = chunk_start(c);
    c->set_x_px(s.x);
    c->set_y_px(s.y);
    // Dropping the fraction puts the chunk on a whole pixel, so each repeat flight of a fountain
    // starts from exactly the same place.
    c->x &= ~0xFFFF;
    c->y &= ~0xFFFF;
    c->vx = s.vx;
    c->vy = s.vy;
    c->ax = 0;
    c->ay = s.ay;
}

// Serves the sub-types other than 5 and 7. After a setup run without drawing, the chunk moves
// solid for 20 runs and blinking for 20 more, then goes to state 2.
void chunk_falling(EffectObject* c) {
    ChunkWork& w = effect_work<ChunkWork>(c);
    int16_t& timer = effect_fields(c).timer;
    if (c->state == 0) {
        c->state = 1;
        c->sub_state = 0;
        c->layer = 0;
        w.blink = 0;
        chunk_place(c);
        timer = 20;
        // Sub-type 2 looks different by param: param 0 uses entry 2, any other borrows entry 3.
        obj_anim_set(chunk_anim(c->sub_type == 2 && prop_param(c) != 0 ? 3 : c->sub_type), c);
        return;
    }
    if (c->sub_state == 0) {
        if (--timer == 0) {
            c->sub_state = 1;
            w.blink = 20;
        }
    } else if (--w.blink == 0) {
        c->state = 2;
        c->sub_state = 0;
    }
    obj_move_accel(c);
    if ((w.blink & 1) == 0) obj_draw_register(c);
}

// Throws the same chunk up three times, hiding it between flights. flights is the number still to
// do, including the current one.
void chunk_fountain(EffectObject* c) {
    ChunkWork& w = effect_work<ChunkWork>(c);
    int16_t& flights = effect_fields(c).timer;
    uint8_t& count = effect_fields(c).count;
    if (c->state == 0) {
        c->state = 1;
        c->sub_state = 0;
        c->layer = 0;
        w.wait = w.hidden = 0;
        c->scroll_layer = 255;
        chunk_place(c);
        flights = 3;
        count = 0;
        obj_anim_set(chunk_anim(5), c);
        return;
    }
    if (c->sub_state == 0) {
        obj_move_accel(c);
        // The starts have both vy and ay positive, so a negative vy marks the top of the flight;
        // the chunk is hidden there and is not seen falling.
        if (c->vy < 0) {
            c->sub_state = 1;
            w.hidden = 1;
            w.wait = 30;
        }
    } else if (int8_t(--w.wait) < 0) {
        // Compared before the decrement: 3 and 2 start another flight, 1 ends the chunk.
        if (flights-- != 1) {
            c->sub_state = 0;
            w.wait = w.hidden = 0;
            chunk_place(c);
            obj_anim_set(chunk_anim(5), c);
        } else {
            c->state = 3;
            c->sub_state = 0;
            w.hidden = 1;
        }
    }
    if (c->state == 1) obj_anim_step(c);
    // Skips drawing on each third run, a steady flicker that goes on through all the flights.
    // Returning early is fine because only the drawing is left.
    if (++count == 3) {
        count = 0;
        return;
    }
    if (!w.hidden) obj_draw_register(c);
}

// Stays in place, since both its starts have zero speed, and plays two animations by turns.
// Nothing here ends it; that is left to prop_ended in target_chunk_run.
void chunk_lingering(EffectObject* c) {
    uint8_t& count = effect_fields(c).count;
    if (c->state == 0) {
        c->state = 1;
        c->sub_state = 0;
        c->layer = 0;
        blink_of(c) = 0;
        chunk_place(c);
        if (prop_param(c) != 0) {
            c->own_palette = 1;
            c->palette = 15;
        }
        count = 0;
        obj_anim_set(chunk_anim(7), c);
        return;
    }
    // A negative attr marks the end of the current animation and switches to the other one.
    if (c->attr < 0) {
        if (c->sub_state == 0) {
            c->sub_state = 1;
            obj_anim_set(chunk_anim(7, true), c);
            // Written after obj_anim_set so that this random hold, 3 to 15, is the one that
            // stands.
            c->timer = uint16_t(kHoldTimes[random_byte() & 7]);
        } else {
            c->sub_state = 0;
            obj_anim_set(chunk_anim(7), c);
        }
    }
    obj_anim_step(c);
    obj_move_accel(c);
    // Tested before the increment, so counts 0 and 1 are drawn and 2 is skipped: two runs out of
    // three, as with the fountain.
    if (count++ == 2) {
        count = 0;
        return;
    }
    obj_draw_register(c);
}

// Variant 0 is a small piece and gets its speed later, in crate_piece_step; variants 1 and 2 are
// the halves and get theirs here.
void crate_piece_start(EffectObject* p) {
    p->state = 1;
    blink_of(p) = 0;
    p->layer = 0;
    p->bank = kStageSpriteBank;
    const int v = prop_variant(p);
    if (v == 0) {
        // One draw serves both axes, so the offsets stay in pairs: a random byte of 4 gives k 2
        // and the offset (3, 4).
        const int k = (random_byte() & 14) / 2;
        p->set_x_px(p->x_px() + kPieceDx[k]);
        p->set_y_px(p->y_px() + kPieceDy[k]);
        p->sub_type = random_byte() & 1;
        obj_anim_set(prop_anim(uint16_t(kImgCratePiece + p->sub_type), 1), p);
        return;
    }
    effect_fields(p).count = 20;
    // For the halves a facing of 1 means negative x. The small pieces go the other way round:
    // theirs is negative when facing is 0.
    p->vx = int16_t(p->facing == 1 ? -kHalfVx[v - 1] : kHalfVx[v - 1]);
    p->vy = kHalfVy[v - 1];
    p->ay = 64;
    p->ax = 0;
    obj_anim_set(prop_anim(uint16_t(kImgCrateHalf + v - 1), 1), p);
}

void crate_piece_step(EffectObject* p) {
    uint8_t& count = effect_fields(p).count;
    uint8_t& blink = blink_of(p);
    const int v = prop_variant(p);
    if (v == 0) {
        switch (p->sub_state) {
        // This run only sets speed and count. Then come 10 moves drawn solid and 15 with blink
        // falling to 0, the even values drawn.
        case 0:
            p->sub_state = 1;
            p->vx = kPieceVx[(random_byte() & 14) / 2];
            if (p->facing == 0) p->vx = int16_t(-p->vx);
            p->vy = kPieceVy[(random_byte() & 14) / 2];
            p->ax = 0;
            p->ay = 32;
            count = 10;
            break;
        case 1:
            if (--count == 0) {
                p->sub_state = 2;
                blink = 15;
            }
            obj_move_accel(p);
            break;
        default:
            if (--blink == 0) {
                p->state = 2;
                p->sub_state = 0;
            }
            obj_move_accel(p);
            break;
        }
    } else if (p->sub_state == 0) {
        // The first half starts blinking after 20 runs. The second waits until it comes down below
        // 40, is put back at 40 and bounces up once at 768.
        if (v == 1) {
            if (--count == 0) {
                p->sub_state = 1;
                blink = 25;
            }
        } else if (p->vy < 0 && p->y_px() < 40) {
            p->sub_state = 1;
            blink = 25;
            p->vy = 768;
            p->set_y_px(40);
        }
        obj_move_accel(p);
    } else {
        // Read as signed, so from 25 the half lasts 26 runs. On the last the byte is 255, which is
        // odd, and nothing is drawn.
        if (int8_t(--blink) < 0) {
            p->state = 2;
            p->sub_state = 0;
        }
        obj_move_accel(p);
    }
    obj_anim_step(p);
    if ((blink & 1) == 0) obj_draw_register(p);
}

}  // namespace

// Returns the last piece made. If a spawn fails it returns null, although earlier pieces may
// already be flying, and debris_count keeps the number not made. A count of 0 or less makes
// nothing and returns null.
EffectObject* debris_burst() {
    EffectObject* last = nullptr;
    while (debris_count > 0) {
        EffectObject* d = prop_spawn(kDebrisType, 0, hit_point_x, hit_point_y);
        if (d == nullptr) return nullptr;
        DebrisWork& w = effect_work<DebrisWork>(d);
        w.palette_mode = int8_t(debris_palette_mode);
        w.kind = int8_t(debris_kind);
        w.velocity_set = int8_t(debris_set);
        // One test covers both coordinates, so a burst cannot be placed at x 0.
        if (debris_x != 0) {
            d->set_x_px(debris_x);
            d->set_y_px(debris_y);
        }
        --debris_count;
        last = d;
    }
    return last;
}

void debris_small() { burst(0, 0, 3, 1, 0, 0); }

// Needs destroyed to be updated before the call, as it picks the row: count 4 reads kDestroyed[3],
// three bursts with 34 pieces in all and three chunks. Counts outside 1 to 14 are turned away
// before they can index the table.
void target_debris_spawn(EffectObject* target, int32_t survived) {
    const int count = effect_hit_bytes(target).destroyed;
    if (count < 1 || count > 14) return;
    // A blow that destroys nothing throws three pieces: palette mode 0 for counts 1 to 3, mode 1
    // from 7 up, and none at all for 4 to 6.
    if (survived) {
        if (count <= 3) burst(0, 0, 3, 0, 0, 0);
        else if (count >= 7) debris_small();
        return;
    }
    for (const Step& st : kDestroyed[count - 1]) {
        if (!st.chunk && st.n == 0) break;
        if (st.chunk) chunk(target, st);
        else burst(st.x < 0 ? int16_t(hit_box != 0 ? 482 : 395) : st.x, st.y, st.n, st.m, st.k, st.s);
    }
}

// Each of the five is tried even if one before it failed. They start from the hit point, while the
// halves start from the crate's own position.
void crate_pieces_spawn(EffectObject* crate) {
    for (int i = 0; i < 5; ++i) {
        EffectObject* p = prop_spawn(kCratePieceType, 0, hit_point_x, hit_point_y);
        if (p == nullptr) continue;
        prop_variant(p) = 0;
        p->facing = uint8_t(crate->hit_dir ^ 1);
    }
}

void crate_halves_spawn(EffectObject* crate) {
    for (int v = 1; v <= 2; ++v) {
        EffectObject* p = prop_spawn(kCratePieceType, 0, crate->x_px(), crate->y_px());
        if (p == nullptr) continue;
        prop_variant(p) = int8_t(v);
        // Opposite facings send the halves apart: with hit_dir 1 the first goes to negative x and
        // the second to positive x.
        p->facing = uint8_t(v == 1 ? crate->hit_dir : crate->hit_dir ^ 1);
    }
}

// Does nothing without an item or while the item's sub_state is 0. The sub-type, 0 or 1, selects
// the image and speeds of each half.
void item_pieces(EffectObject* crate) {
    CrateWork& w = crate_work(crate);
    EffectObject* item = w.has_item ? w.item.get() : nullptr;
    if (item == nullptr || item->sub_state == 0) return;
    for (uint8_t s = 0; s < 2; ++s)
        if (prop_spawn(kItemPieceType, s, item->x_px(), item->y_px()) == nullptr) return;
}

void crate_struck(EffectObject* crate) {
    // Both conditions are needed for the halves: a crate below zero vitality with another low byte
    // in attr still gives the five small pieces.
    if (crate->vitality < 0 && (crate->attr & 0xFF) == 2) crate_halves_spawn(crate);
    else crate_pieces_spawn(crate);
}

void effect_struck_routine(EffectObject* prop) {
    if (prop->type == 5) crate_struck(prop);
}

void debris_piece_run() {
    EffectObject* d = current_effect();
    int16_t& delay = effect_fields(d).timer;
    uint8_t& count = effect_fields(d).count;
    if (prop_ended(d)) return;
    if (d->state == 0) {
        const DebrisWork w = effect_work<DebrisWork>(d);
        d->state = 1;
        const Life& l = kLives[(random_byte() & 30) / 2];
        count = l.life;
        delay = l.delay;
        d->set_x_px(d->x_px() + kOffsets[random_byte() & 15]);
        d->set_y_px(d->y_px() + kOffsets[random_byte() & 15]);
        // Masking and then taking the remainder keeps any value in 0 to 2: set 3 wraps to 0, and
        // so does -1.
        const Velocity& v = kVelocities[(w.velocity_set & 3) % 3][random_byte() & 7];
        d->vx = v.vx, d->ax = 0, d->vy = v.vy, d->ay = v.ay;
        int32_t m = w.palette_mode;
        // A negative mode is decided piece by piece at even odds, as the mask keeps only odd bit
        // numbers: a draw of 5 leaves 0x20 and selects entries 3 to 5, a draw of 4 leaves 0 and
        // selects 0 to 2.
        if (m < 0) m = (1 << (random_byte() & 15)) & 0xAAAA;
        obj_anim_set(debris_anim((m != 0 ? 3 : 0) + (w.kind & 3) % 3), d);
        return;
    }
    obj_move_accel(d);
    if (--count == 0) d->state = 2;
    obj_anim_step(d);
    // The solid runs come first; after them the parity of the life count makes the piece blink.
    if (delay != 0) {
        --delay;
        obj_draw_register(d);
    } else if ((count & 1) == 0) {
        obj_draw_register(d);
    }
}

void creature_piece_run() {
    EffectObject* p = current_effect();
    CreaturePieceWork& w = effect_work<CreaturePieceWork>(p);
    switch (p->state) {
    case 0:
        p->state = 1;
        w.ay32 = -0x4000;
        w.vx32 = 0x30000;
        w.vy32 = 0x30000;
        if (prop_variant(p) != 0) w.vx32 = kCreaturePieceSpeed[(random_byte() >> 4) & 1];
        // Inverts the bits instead of negating. With only the upper half used below, 0x30000 moves
        // 3 pixels right but its inverse moves 4 left, and 0x28000 gives 2 right or 3 left.
        if (prop_param(p) == 0) w.vx32 = ~w.vx32;
        if (prop_variant(p) != 0) {
            p->set_y_px(p->y_px() + 40);
            obj_anim_set(prop_anim(uint16_t(kImgCreaturePiece + kCreaturePieceLooks[random_byte() & 15])), p);
        } else {
            obj_anim_set(prop_anim(uint16_t(kImgCreaturePiece + 10 + (random_byte() & 1))), p);
        }
        obj_draw_register(p);
        return;
    case 1:
        if (!p->visible) {
            p->state = 2;
            return;
        }
        p->set_x_px(p->x_px() + int16_t(uint32_t(w.vx32) >> 16));
        p->y += w.vy32;
        w.vy32 += w.ay32;
        // Tied to the shared frame counter, so all the pieces of a creature blink in step.
        if (frame_counter & 1) obj_draw_register(p);
        // Clearing visible makes the next run set state 2, and the run after that frees the piece.
        if (p->y_px() < -80) p->visible = 0;
        return;
    default: obj_free(p); return;
    }
}

void target_chunk_run() {
    EffectObject* c = current_effect();
    if (prop_ended(c)) return;
    switch (c->sub_type) {
    case 5: chunk_fountain(c); return;
    case 7: chunk_lingering(c); return;
    default:
        // Has to come before chunk_falling, whose tables hold only sub-types 0 to 8.
        if (c->sub_type > 8) {
            c->state = 2;
            return;
        }
        chunk_falling(c);
        return;
    }
}

void crate_piece_run() {
    EffectObject* p = current_effect();
    if (prop_ended(p)) return;
    if (p->state == 0) crate_piece_start(p);
    else crate_piece_step(p);
}

// One object passes for two: even counts draw it on the right track and odd ones on the left, each
// moving outward by spread.
void item_piece_run() {
    EffectObject* p = current_effect();
    ItemPieceWork& w = effect_work<ItemPieceWork>(p);
    uint8_t& count = effect_fields(p).count;
    switch (p->state) {
    case 0: {
        const int s = p->sub_type & 1;
        count = 48;
        p->state = 1;
        w.fall_accel = -0x4000;
        w.track_left = w.track_right = p->x;
        w.spread = kItemSpread[s];
        w.rise = kItemRise[s];
        p->bank = kStageSpriteBank;
        obj_anim_set(prop_anim(uint16_t(kImgItemHalf + s)), p);
        return;
    }
    case 1: {
        // The old count decides. Sub-type 0 starting at x 100 shows at 103 for 48, 97 for 47 and
        // 106 for 46; it moves 47 times and ends when the old count is 1.
        const uint8_t before = count--;
        if (before == 1) {
            p->state = 2;
            return;
        }
        if (before & 1) {
            w.track_left -= w.spread;
            p->x = w.track_left;
        } else {
            w.track_right += w.spread;
            p->x = w.track_right;
        }
        // The height is common to both tracks and changes each run, so the two images follow one
        // arc.
        p->y += w.rise;
        w.rise += w.fall_accel;
        obj_anim_step(p);
        obj_draw_register(p);
        return;
    }
    default: obj_free(p); return;
    }
}

}  // namespace galvo
