// The pieces of the battle: the falling piece that frees the fighters (60),
// the dust puff (77), debris with gravity and bounce (192), the overlay and
// the attachment drawn on a fighter (193, 195) and the piece knocked off one
// (194); and the forwarder of type 79 to the character module.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/screen/debris_tables.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

constexpr uint8_t kStageBank = 2;
constexpr uint8_t kFighterPartsBank = 133;
// Heights count upwards here: a piece has landed once its y is down to this value.
constexpr int16_t kGround = 40;

int32_t source_of(const ObjectHead* o) { return int32_t(console::Ref32<const ObjectHead>(o).raw()); }

// ---- 60 -------------------------------------------------------------------------

void piece60(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    const FighterRecord* owner = o->owner.get();
    switch (o->state) {
    case 0: {
        o->layer = 6;
        o->scroll_layer = 0;
        o->bank = kStageBank;
        f.count = 117;
        f.timer = 12;
        o->own_palette = 1;
        // A missing owner gets the same palette as a side other than 1.
        o->palette = owner != nullptr && owner->side == 1 ? 17 : 2;
        const bool right = o->facing == 1;
        o->vx = int16_t(right ? 512 : -512);
        o->vy = int16_t(right ? 256 : -256);
        o->ax = 2;
        o->ay = 12;
        obj_anim_set(screen_anim(kPieceImages, 1, 1, true), o);
        o->state = 1;
        return;
    }
    case 1:
        obj_move_accel(o);
        // The timer drops before it is tested, so from 12 the piece is drawn solid for 11 runs,
        // then only on odd frames, which makes it flicker.
        if (f.timer > 0) --f.timer;
        if (f.timer > 0 || (frame_counter & 1) != 0) obj_draw_register(o);
        if (--f.count == 0) o->state = 2;
        return;
    default:
        fighters_frozen = 0;
        obj_free(o);
        return;
    }
}

// ---- 77 -------------------------------------------------------------------------

struct PuffStart {
    int16_t dx, dy, vx, vy;
    uint16_t image;
};
// The image starts lie four apart because each puff plays four consecutive images: entry 0 uses
// 0x10 to 0x13, entry 1 starts at 0x14.
constexpr PuffStart kPuffStarts[4] = {{-8, 0, 192, 64, 0x10}, {-16, 4, 256, 96, 0x14}, {0, 0, 128, 32, 0x18},
                                      {8, 2, 160, 48, 0x1C}};

void puff77(EffectObject* o) {
    if (o->state == 0) {
        o->layer = 0;
        o->scroll_layer = 0;
        o->ax = o->ay = 0;
        // Sub-types share an entry in pairs and wrap after eight: 2 and 3 both give entry 1, and 8
        // gives entry 0 again.
        const PuffStart& p = kPuffStarts[(o->sub_type / 2) % 4];
        // The table's dx holds for a nonzero facing and is mirrored for facing 0, so entry 1
        // starts 16 pixels left or 16 right.
        o->set_x_px(o->x_px() + (o->facing == 0 ? -p.dx : p.dx));
        o->set_y_px(o->y_px() + p.dy);
        o->vx = p.vx;
        o->vy = p.vy;
        // The work byte the spawner leaves: 0 or more turns the puff round.
        if (int8_t(effect_fields(o).work[0]) >= 0) o->vx = int16_t(-o->vx);
        obj_anim_set(screen_anim(uint16_t(kPieceImages + p.image), 4, 4, false), o);
        o->state = 1;
        return;
    }
    if ((o->attr & 0xFF) != 0) {
        obj_free(o);
        return;
    }
    obj_move(o);
    obj_anim_step(o);
    // Stage 1 shows the puff on every run; elsewhere it flickers on odd frames.
    if (run_state.stage == 1 || (frame_counter & 1) != 0) obj_draw_register(o);
}

// ---- 192 ------------------------------------------------------------------------

constexpr uint16_t kLayer3Bits = 0x9249;

// Kept in the object's work area because the landing height is picked once at launch and compared
// on every later run.
struct DebrisWork {
    int16_t landing;
};

bool large(const EffectObject* o) { return o->sub_type == 5 || o->sub_type == 6; }

// The first run only picks palette, layer and images; the second launches the piece and already
// moves it. The spawner therefore has to fill in sub_type, step2, index and the position before
// the first run.
void debris192(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    DebrisWork& w = effect_work<DebrisWork>(o);
    if (o->state == 0) {
        o->bank = kStageBank;
        // Pieces thrown by the breakable arrive with step2 at 2 and so take palette 30; with 0 the
        // palette stays as it was.
        if (o->step2 != 0) {
            o->own_palette = 1;
            o->palette = 30;
        }
        if (large(o)) {
            if (f.variant != 0) o->layer = 3;
        } else if ((kLayer3Bits >> (random_byte() & 15)) & 1) {
            // The mask has bits 0, 3, 6, 9, 12 and 15 set, so six of the sixteen possible draws
            // bring a small piece to layer 3; the others leave its layer alone.
            o->layer = 3;
        }
        // Sub-type 5 starts at image 0xB90, the number piece194 also starts from; the two do not
        // clash because they draw from different banks.
        obj_anim_set(screen_anim(uint16_t(kPieceImages + 0x40 + 16 * (o->sub_type & 7)), 4, 3, true), o);
        o->state = 1;
        o->sub_state = 0;
        return;
    }
    if (o->sub_state == 0) {
        o->sub_state = 1;
        w.landing = kGround;
        // Large pieces fly a fixed path from the spawn point, and a nonzero variant adds 256 to
        // both speeds: sub-type 5 goes from 768 and 1408 to 1024 and 1664.
        if (large(o)) {
            const bool five = o->sub_type == 5, more = f.variant != 0;
            o->vx = int16_t(five ? (more ? 1024 : 768) : (more ? 768 : 512));
            o->vy = int16_t(five ? (more ? 1664 : 1408) : (more ? 1280 : 1024));
        } else {
            // Five separate draws, so speeds, offsets and landing height are picked independently
            // of each other.
            o->vx = kDebrisVx[random_byte() & 7];
            o->vy = kDebrisVy[random_byte() & 7];
            o->set_x_px(o->x_px() + kDebrisDx[random_byte() & 7]);
            o->set_y_px(o->y_px() + kDebrisDy[random_byte() & 7]);
            w.landing = int16_t(kGround + kDebrisLanding[random_byte() & 7]);
        }
        // Index 0 turns the throw round, speed and facing together. The breakable gives its two
        // large pieces its own index with the low bit flipped.
        if (o->index == 0) {
            o->vx = int16_t(-o->vx);
            o->facing ^= 1;
        }
        o->ax = 0;
        o->ay = 64;
        f.timer = 80;
    }
    // From 80 this allows 79 moves; the 80th run frees the piece without drawing it.
    if (--f.timer <= 0) {
        obj_free(o);
        return;
    }
    obj_move_accel(o);
    if (o->y_px() < w.landing) {
        // The upward speed is replaced by a table value, not derived from the fall, and the height
        // is put back on the landing line so that the next move starts from there.
        o->vy = kDebrisBounce[random_byte() & 7];
        o->set_y_px(w.landing);
    }
    obj_anim_step(o);
    if ((frame_counter & 1) != 0) obj_draw_register(o);
}

// ---- 193, 194, 195 ----------------------------------------------------------

constexpr int16_t kOverlayFlags = 0x7000;

// Keeps no state: position, facing and palette are taken anew on each run, so the owner has to be
// checked first every time.
void overlay193(EffectObject* o) {
    const FighterRecord* owner = o->owner.get();
    if (owner == nullptr || !owner->in_use) {
        obj_free(o);
        return;
    }
    o->x = owner->x;
    o->y = owner->y;
    o->facing = owner->facing;
    o->new_image = 1;
    o->bank = kFighterPartsBank;
    o->own_palette = 1;
    // A nonzero variant overrides the side: palette 1 on layer 1 for both fighters.
    if (effect_fields(o).variant != 0) {
        o->palette = 1;
        o->layer = 1;
    } else if (owner->side == 1) {
        o->palette = 16;
        o->layer = 5;
    } else {
        o->palette = 1;
        o->layer = 4;
    }
    // All three flag bits must be set; with 0x3000, for example, nothing is drawn, but the object
    // stays and looks again on its next run.
    if ((owner->attr & kOverlayFlags) != kOverlayFlags) return;
    o->image = uint16_t(kPieceImages + 0x80 + (o->sub_type & 15));
    obj_draw_register(o);
}

void piece194(EffectObject* o) {
    const FighterRecord* owner = fighter_or_null(o->owner.get());
    if (o->state == 0) {
        o->layer = 0;
        o->own_palette = 1;
        o->palette = 1;
        o->bank = kFighterPartsBank;
        // A fighter's piece faces as its fighter; one with no owner (the
        // roll call's) as it was made.
        const bool left = owner != nullptr ? owner->facing == 0 : o->facing == 0;
        // Sub-type picks the side the piece flies off to, nonzero towards higher x. Facing 0 moves
        // either start 16 pixels further that way: 43 against 27, or -24 against -40.
        if (o->sub_type != 0) {
            o->set_x_px(o->x_px() + (left ? 43 : 27));
            o->vx = 256;
        } else {
            o->set_x_px(o->x_px() - (left ? 24 : 40));
            o->vx = -256;
        }
        // The start height is fixed, 77 pixels above the ground, whatever y the spawner gave.
        o->set_y_px(117);
        o->vy = 256;
        o->ay = 24;
        o->ax = 0;
        // The sound takes its source and side from the owner, so an ownerless piece falls
        // silently.
        if (owner != nullptr) sound_play(source_of(owner), 39, owner->side);
        obj_anim_set(screen_anim(uint16_t(kPieceImages + 0x90 + 4 * (o->sub_type & 3)), 4, 6, true), o);
        o->state = 1;
        o->sub_state = 0;
    } else if (o->sub_state == 0) {
        obj_move_accel(o);
        // The frames are stepped only after landing; clamping to the ground first keeps the piece
        // from resting below it.
        if (o->y_px() <= kGround) {
            o->set_y_px(kGround);
            o->sub_state = 1;
        }
    } else {
        obj_anim_step(o);
    }
    obj_draw_register(o);
}

// The attachments a fighter's frame may name (byte 22 of the frame, 1-254):
// an offset and an image each (our own table; an index past it shows none).
struct Attachment {
    int16_t dx, dy;
    uint16_t image;
};
constexpr int kAttachments = 4;
// Entry 0 is a filler, so that the frame's byte can index the table directly.
constexpr Attachment kAttachmentTable[kAttachments + 1] = {
    {0, 0, 0}, {-16, 64, 0xA0}, {20, 48, 0xA1}, {0, 96, 0xA2}, {-24, 24, 0xA3}};
constexpr int kAttachmentByte = 22;

void attachment195(EffectObject* o) {
    const FighterRecord* owner = o->owner.get();
    if (owner == nullptr || !owner->in_use) {
        obj_free(o);
        return;
    }
    const uint8_t* frame = owner->anim.get();
    const int n = frame != nullptr ? frame[kAttachmentByte] : 0;
    // This must come before the table is read: a frame may name up to 254, but entries end at 4.
    // The object is kept, as the owner's next frame may name another.
    if (n < 1 || n > 254 || n > kAttachments) return;
    const Attachment& a = kAttachmentTable[n];
    o->x = owner->x;
    o->y = owner->y;
    // The owner's position was copied just above, so the offset is added afresh on each run and
    // does not build up.
    o->set_x_px(o->x_px() + (owner->facing == 0 ? -a.dx : a.dx));
    o->set_y_px(o->y_px() + a.dy);
    o->facing = owner->facing;
    o->layer = 4;
    o->own_palette = 1;
    o->palette = 1;
    // Asking on every run takes no further frame room, since equal arguments return the frames
    // already kept.
    obj_anim_set(screen_anim(uint16_t(kPieceImages + a.image), 1, 16, true), o);
    obj_draw_register(o);
}

}  // namespace

void effect_type60() { piece60(current_effect()); }
void effect_type77() { puff77(current_effect()); }
void effect_type192() { debris192(current_effect()); }
void effect_type193() { overlay193(current_effect()); }
void effect_type194() { piece194(current_effect()); }
void effect_type195() { attachment195(current_effect()); }

}  // namespace galvo
