/*
 * Takes a single pool object from closed box through three damage pictures to sliding and then
 * resting item, changing its handlers, flags and script in place. The spawn routines give
 * box_spawn a parameter and a kind, and it stores the kind and both scripts in the work area,
 * which the item goes on using. item_box_hit counts the stages and calls box_release after the
 * last. item_slide then runs until the velocity is fully reversed and leaves the object to the
 * drift handler.
 */
#include "games/mira2/objects/item_boxes/item_boxes.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/vehicles.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor box_kind() {
    return ObjectKind(4, kObjFollowsMap | kObjKeptOffscreen, vehicles_handler(kVhItemDrift),
                      vehicles_handler(kVhItemBoxHit), vehicles_script(kVsBoxIntact)).hp(kBoxStageHp).boxes(24, 20)
        .class_b(1);
}

// The three test flags keep the burst out of contacts, shots and crash records, so it is display
// only.
constexpr ObjectDescriptor burst_kind() {
    return ObjectKind(4, kObjFollowsMap | kObjNoContact | kObjNoShotTest | kObjNoCrashTest, kHandlerAnimStep,
                      kHandlerAnimStep, vehicles_script(kVsSmallBurst)).class_b(1);
}

// An item in play: follows the map, kept off screen, left out of the shot
// and mega-crash tests; the contact test with the players collects it.
constexpr uint8_t kItemFlags = kObjFollowsMap | kObjKeptOffscreen | kObjNoShotTest | kObjNoCrashTest;
// In bytes: the slide's record is five 16-bit words.
constexpr uint32_t kIdleLoopOffset = 10;  // the record after the slide's

// Indexed by box_rounds after it has been raised, so item_box_hit reads entries 1-3 and not the 0.
constexpr ScriptPos kDamagePictures[kBoxLastRound + 1] = {
    0, vehicles_script(kVsBoxDamaged1), vehicles_script(kVsBoxDamaged2), vehicles_script(kVsBoxDamaged3)};

void box_spawn(int16_t param, int kind) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, item_box_descriptor, param);
    BoxWork& w = box_work(*o);
    w.box_rounds = 0;
    o->head.x = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_x) << 16);
    o->head.y = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_y) << 16);
    w.item_kind = static_cast<uint8_t>(kind);
    w.item_script = item_script_of(kind);
    w.score_script = score_script_of(kind);
}

// The box bursts and becomes its item.
void box_release(GameObject& o) {
    // The burst is optional: with the pool full the box still turns into its item.
    if (GameObject* burst = obj_alloc()) {
        game_state.objects.spawn_tag = 0;
        obj_init(*burst, box_burst_descriptor, kBoxBurstParam);
        burst->head.x = o.head.x;
        burst->head.y = o.head.y;
    }
    BoxWork& w = box_work(o);
    // The object arrives here destroyed, and obj_touch_players tests no contacts in that state, so
    // the item couldn't be collected without this.
    o.head.state = kObjActive;
    o.flags = kItemFlags;
    o.layer = 3;
    // A nonzero is_item makes obj_player_hit treat a contact as a pick-up instead of damage.
    o.is_item = w.item_kind;
    o.block_w = o.block_h = 0;
    o.touch_w = 16;
    o.touch_h = 8;
    o.vx = kItemSlideSpeed;
    o.vy = 0;
    o.handler_other = kHandlerAnimStep;
    o.handler_active = vehicles_handler(kVhItemSlide);
    obj_script_exec(o, w.item_script);
}

}  // namespace

const ObjectDescriptor item_box_descriptor = box_kind();
const ObjectDescriptor box_burst_descriptor = burst_kind();

// The area holds these fields only for objects set up by box_spawn.
BoxWork& box_work(GameObject& o) { return *reinterpret_cast<BoxWork*>(o.area); }

ScriptPos item_script_of(int kind) {
    // A kind outside 1-23 gives 0 instead of a script of some other block.
    return kind >= 1 && kind <= 23 ? vehicles_script(kVsItemPlain + static_cast<uint32_t>(kind - 1)) : 0;
}

ScriptPos score_script_of(int kind) {
    switch (kind) {
        case 4: return vehicles_script(kVsScorePicture + 0);
        case 5: return vehicles_script(kVsScorePicture + 1);
        case 6: return vehicles_script(kVsScorePicture + 2);
        case 7: return vehicles_script(kVsScorePicture + 3);
        case 22: return vehicles_script(kVsScorePicture + 4);
        default: return 0;
    }
}

int item_drift(GameObject& o) {
    // The end script starts once x is below -32: at -33 the sum is -1, while at -32 the item still
    // plays on.
    if (static_cast<int16_t>((o.head.x >> 16) + 32) < 0)
        obj_script_exec(o, vehicles_script(kVsItemEnd));
    else
        obj_anim_step(o);
    return 1;
}

int item_box_hit(GameObject& o) {
    if (o.head.state != kObjDestroyed) {
        // obj_shot_hit left the state at hit; only an active object is tested against shots again.
        o.head.state = kObjActive;
        obj_anim_step(o);
        return 1;
    }
    BoxWork& w = box_work(o);
    // Hit points are refilled for each stage and surplus damage is lost, so even a shot of damage
    // 10 opens one stage only. Rounds 0, 1 and 2 lead to the next picture, and the fourth
    // destruction, at round 3, releases the item.
    if (w.box_rounds < kBoxLastRound) {
        o.hp = kBoxStageHp;
        ++w.box_rounds;
        o.head.state = kObjActive;
        obj_script_exec(o, kDamagePictures[w.box_rounds]);
        return 1;
    }
    box_release(o);
    return 1;
}

int item_slide(GameObject& o) {
    o.vx = static_cast<int16_t>(o.vx - kItemSlideBrake);
    // The velocity falls from 768 by 32 a step and reaches -768 on step 48. The test is for
    // equality, so twice the speed must stay a multiple of the brake or the slide would miss its
    // end. The steps to the right and to the left cancel out, which brings the item back to about
    // where it started.
    if (o.vx == -kItemSlideSpeed) {
        o.layer = 4;
        o.handler_active = vehicles_handler(kVhItemDrift);
        obj_script_exec(o, box_work(o).item_script + kIdleLoopOffset);
        return 1;
    }
    // Shares the drift's left edge test, so an item can also end while it is still sliding.
    return item_drift(o);
}

void item_box_kind1(const uint8_t*) { box_spawn(630, 1); }
void item_box_kind2(const uint8_t*) { box_spawn(631, 2); }
void item_box_kind3(const uint8_t*) { box_spawn(632, 3); }
void item_box_kind4(const uint8_t*) { box_spawn(633, 4); }
// The parameters run on from 630 without a gap, but kinds 22 and 23 stand between 4 and 5, so a
// parameter can't be worked out from the kind.
void item_box_kind22(const uint8_t*) { box_spawn(634, 22); }
void item_box_kind23(const uint8_t*) { box_spawn(635, 23); }
void item_box_kind5(const uint8_t*) { box_spawn(636, 5); }
void item_box_kind6(const uint8_t*) { box_spawn(637, 6); }
void item_box_kind7(const uint8_t*) { box_spawn(638, 7); }
void item_box_kind8(const uint8_t*) { box_spawn(639, 8); }
void item_box_kind9(const uint8_t*) { box_spawn(640, 9); }
void item_box_kind10(const uint8_t*) { box_spawn(641, 10); }
void item_box_kind11(const uint8_t*) { box_spawn(642, 11); }
void item_box_kind12(const uint8_t*) { box_spawn(643, 12); }
void item_box_kind13(const uint8_t*) { box_spawn(644, 13); }

void item_box_random(const uint8_t*) {
    // r 0-3: 500 points, 4-7: 1000, 8-11: 2000, 12-13: 3000, 14-15: 5000.
    static constexpr uint8_t kKinds[16] = {6, 6, 6, 6, 7, 7, 7, 7, 5, 5, 5, 5, 22, 22, 4, 4};
    // The draw is made at spawn, so the content is settled before the box is first shot.
    rand_next();
    box_spawn(645, kKinds[game_state.random & 0xFF & 15]);
}

}  // namespace mira2
