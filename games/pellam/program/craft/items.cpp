// Item actions, the item carrier and their scripts.
#include "games/pellam/program/craft/items.h"

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

// Heading 0 still, heading 1 +0x140 (1.25 pixels) a frame to the right.
const uint8_t kCarrierMotion[10] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x40, 0x00, 0x00};

namespace {

// The award digits: per digit one single-frame script for player 1 (attribute
// 0xC4) and one for player 2 (0xC3); digits 0..5 are codes 0x35..0x3A, digit
// 6 is 0x2F. A frame never runs out while the award shows.
constexpr uint8_t kAwardHold = 0x7F;
const uint8_t kAwardScripts[kAwardDigits * 6] = {
    0x35, 0xC4, kAwardHold, 0x35, 0xC3, kAwardHold,  //
    0x36, 0xC4, kAwardHold, 0x36, 0xC3, kAwardHold,  //
    0x37, 0xC4, kAwardHold, 0x37, 0xC3, kAwardHold,  //
    0x38, 0xC4, kAwardHold, 0x38, 0xC3, kAwardHold,  //
    0x39, 0xC4, kAwardHold, 0x39, 0xC3, kAwardHold,  //
    0x3A, 0xC4, kAwardHold, 0x3A, 0xC3, kAwardHold,  //
    0x2F, 0xC4, kAwardHold, 0x2F, 0xC3, kAwardHold,
};

// The carrier's two scripts, four calls a frame, looping.
const uint8_t kCarrierScriptLow[] = {0x92, 0xF8, 3, 0x98, 0xF8, 3, 0x99, 0xF8, 3, 0x9A, 0xF8, 0x83, 12};
const uint8_t kCarrierScriptHigh[] = {0xBA, 0x89, 3, 0xBB, 0x89, 3, 0xBC, 0x89, 3, 0xBD, 0x89, 3,
                                      0xBE, 0x89, 3, 0xBF, 0x89, 0x83, 18};

uint16_t world_x(const uint8_t* r) { return be16(r + obj::kX); }
uint16_t screen_x(const uint8_t* r) { return static_cast<uint16_t>(world_x(r) - be16(mem.camera_x)); }

// The item the carrier carries: one of the item records, or null when its
// reference holds anything else (only damaged stored state can).
uint8_t* carried_item(const uint8_t* c) {
    uint8_t* it = ref_field(c + carrier::kItem);
    const uint8_t* first = mem.items;
    if (it < first || it >= first + kItems * kObjectRecordSize || (it - first) % kObjectRecordSize != 0)
        return nullptr;
    return it;
}

void set_action(uint8_t* r, uint8_t action, uint8_t step) {
    r[obj::kAction] = action;
    r[obj::kAction + 1] = step;
}

void start_script(uint8_t* r, const uint8_t* script) {
    set_ref_field(r + obj::kAnim, script);
    r[obj::kAnimDelay] = 0;
    tr_anim_step();
}

// Action 0: enter at the right edge, then wait 32 frames.
void item_enter() {
    uint8_t* r = cpu.x;
    r[obj::kY] = static_cast<uint8_t>(8 * r[item::kHeightSlot]);
    set_be16(r + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + 248));
    r[item::kCounter] = 32;
    r[obj::kAction + 1] = 1;
    tr_destroyed_script();
}

void item_enter_wait() {
    uint8_t* r = cpu.x;
    if (--r[item::kCounter] == 0) set_action(r, 2, 0);
}

// Action 1: the award of a taken item for 96 frames.
void item_award_count() {
    uint8_t* r = cpu.x;
    tr_item_view_check();
    if (--r[item::kCounter] == 0) set_action(r, 3, 0);
}

void item_award_start() {
    uint8_t* r = cpu.x;
    if (r[item::kKind] == kItemKindLevelled) {
        // A damaged stored level must not reach past the award scripts.
        const int digit = r[item::kLevel] < kAwardDigits ? r[item::kLevel] : kAwardDigits - 1;
        start_script(r, kAwardScripts + 6 * digit + 3 * (r[item::kOwner] != 0));
    } else {
        tr_anim_step();
        if (r[item::kOwner] != 0) r[obj::kSpriteAttr] = 0xC3;
    }
    r[item::kCounter] = 96;
    r[obj::kAction + 1] = 1;
    item_award_count();
}

const Routine kEnterSteps[] = {item_enter, item_enter_wait};
const Routine kAwardSteps[] = {item_award_start, item_award_count};

void item_action_enter() { tr_dispatch(kEnterSteps, cpu.x[obj::kAction + 1]); }
void item_action_award() { tr_dispatch(kAwardSteps, cpu.x[obj::kAction + 1]); }

// Action 2: carried by the scroll; the kinds with bit 7 set animate.
void item_action_float() {
    if (cpu.x[item::kKind] & 0x80) tr_anim_step();
    tr_item_view_check();
}

// Action 3: freed.
void item_action_free() {
    uint8_t* r = cpu.x;
    r[obj::kState] = 0;
    r[obj::kAction] = 0;
    r[obj::kAction + 1] = 0;
}

const Routine kItemActions[] = {item_action_enter, item_action_award, item_action_float, item_action_free};

// Carrier action 0: enter at the left edge at the item's height.
void carrier_enter() {
    uint8_t* c = cpu.x;
    const uint8_t* it = carried_item(c);
    if (it == nullptr) {
        c[obj::kState] = 0;
        return;
    }
    c[obj::kState] = 1;
    set_ref_field(c + obj::kMotion, kCarrierMotion);
    uint8_t h = it[obj::kY];
    const uint8_t* script = kCarrierScriptLow;
    if (c[carrier::kHigh] != 0) {
        script = kCarrierScriptHigh;
        h = static_cast<uint8_t>(h + 16);
    }
    c[obj::kY] = h;
    start_script(c, script);
    set_be16(c + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) - 8));
    c[obj::kHeading] = 1;
    set_action(c, 1, 0);
}

void carrier_fly_on() {
    uint8_t* c = cpu.x;
    tr_carrier_move();
    tr_anim_step();
    if (static_cast<uint8_t>(screen_x(c)) > 248) set_action(c, 2, 0);
}

void carrier_fly_in() {
    uint8_t* c = cpu.x;
    tr_carrier_move();
    if (--c[carrier::kCounter] != 0) {
        tr_anim_step();
        return;
    }
    c[obj::kAction + 1] = 2;
    carrier_fly_on();
}

void carrier_fly_start() {
    cpu.x[carrier::kCounter] = 16;
    cpu.x[obj::kAction + 1] = 1;
    carrier_fly_in();
}

const Routine kFlySteps[] = {carrier_fly_start, carrier_fly_in, carrier_fly_on};
void carrier_fly() { tr_dispatch(kFlySteps, cpu.x[obj::kAction + 1]); }

// Carrier action 2: the item is launched again from the carrier's place.
void carrier_release() {
    uint8_t* c = cpu.x;
    uint8_t* it = carried_item(c);
    if (it == nullptr) {
        c[obj::kState] = 0;
        set_action(c, 0, 0);
        return;
    }
    it[obj::kState] = 1;
    it[obj::kX] = c[obj::kX];
    it[obj::kX + 1] = c[obj::kX + 1];
    set_action(it, 0, 0);
    c[obj::kState] = 0;
    set_action(c, 0, 0);
}

const Routine kCarrierActions[] = {carrier_enter, carrier_fly, carrier_release};

}  // namespace

void tr_items_frame() {
    uint8_t* const saved = cpu.x;
    for (int i = 0; i < kItems; ++i) {
        cpu.x = mem.items + i * kObjectRecordSize;
        if (cpu.x[obj::kState] == 0) continue;
        tr_dispatch(kItemActions, cpu.x[obj::kAction]);
    }
    cpu.x = saved;
}

void tr_item_view_check() {
    if (screen_x(cpu.x) < 248) return;
    tr_push_ref(cpu.u);
    tr_item_call_carrier();
    cpu.u = tr_pull_ref();
    set_action(cpu.x, 3, 0);
}

void tr_item_call_carrier() {
    uint8_t* r = cpu.x;
    if (r[item::kCarried] != 0 || r[item::kKind] > 9 || r[obj::kAnimDelay] != 0) return;
    r[item::kCarried] = 1;
    uint8_t* c = mem.special_carrier;
    set_ref_field(c + carrier::kItem, r);
    c[carrier::kHigh] = r[item::kKind] == 9 ? 1 : 0;
    set_action(c, 0, 0);
    c[obj::kState] = 1;
    r[item::kKind] = static_cast<uint8_t>(r[item::kKind] >> 1);
}

void tr_carrier_frame() {
    uint8_t* const saved = cpu.x;
    cpu.x = mem.special_carrier;
    if (cpu.x[obj::kState] != 0) tr_dispatch(kCarrierActions, cpu.x[obj::kAction]);
    cpu.x = saved;
}

void tr_carrier_move() { tr_velocity_step(); }

}  // namespace pellam
