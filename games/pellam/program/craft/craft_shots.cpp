// The craft shots' actions 0..3: launch, flight, end display, free.
#include "games/pellam/program/craft/craft_shots.h"

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"

namespace pellam {

namespace {

constexpr int kLaunchX = 34;     // 16-bit world X at launch
constexpr int kEndCounter = 36;  // frames of the end display
constexpr int kEndScript = 7;    // the end script's place after the flight script
constexpr uint8_t kViewEnd = 240;

void set_action(uint8_t* s, uint8_t action, uint8_t step) {
    s[obj::kAction] = action;
    s[obj::kAction + 1] = step;
}

void begin_script(uint8_t* s, const uint8_t* script) {
    set_ref_field(s + obj::kAnim, script);
    s[obj::kAnimDelay] = 0;
    cpu.x = s;
    tr_anim_step();
}

void anim_step(uint8_t* s) {
    cpu.x = s;
    tr_anim_step();
}

// Action 0: the launch; the flight's first step at once.
void shot_launch() {
    uint8_t* s = cpu.x;
    uint8_t* owner = cpu.y;
    owner[craft::kShotsFree] = static_cast<uint8_t>(owner[craft::kShotsFree] - 1);
    s[kLaunchX] = s[obj::kX];
    s[kLaunchX + 1] = s[obj::kX + 1];
    begin_script(s, shot_scripts);
    set_ref_field(s + obj::kMotion, shot_motion);
    set_action(s, 1, 0);
    cpu.x = s;
    tr_shot_fly();
}

// Action 2: the end display starts.
void shot_end() {
    uint8_t* s = cpu.x;
    begin_script(s, shot_scripts + kEndScript);
    s[kEndCounter] = 4;
    set_action(s, 3, 0);
    anim_step(s);
}

// Action 3: the end display, then the slot goes back to the craft.
void shot_free() {
    uint8_t* s = cpu.x;
    if (--s[kEndCounter] != 0) {
        anim_step(s);
        return;
    }
    cpu.y[craft::kShotsFree] = static_cast<uint8_t>(cpu.y[craft::kShotsFree] + 1);
    s[obj::kState] = 0;
    set_action(s, 0, 0);
}

const Routine kShotActions[] = {shot_launch, tr_shot_fly, shot_end, shot_free};

void update_slot(uint8_t* s, uint8_t* owner) {
    cpu.x = s;
    cpu.y = owner;
    tr_shot_update();
}

}  // namespace

const uint8_t shot_motion[kShotHeadings * 3] = {
    0x00, 0x00, 0x00,  // 0
    0x00, 0x06, 0x00,  // 1: +6 pixels
    0x00, 0x00, 0x00,  // 2
    0xFF, 0xFA, 0x00,  // 3: -6 pixels
};

// Our own art: the flight (codes 0x08, 0x09) and the end (0x0A, 0x0B), each
// {code, attr, 1}, {code, attr, 0x81, 6}.
const uint8_t shot_scripts[14] = {
    0x08, 0xC3, 1, 0x09, 0xC3, 0x81, 6,
    0x0A, 0xC3, 1, 0x0B, 0xC3, 0x81, 6,
};

void tr_shots_frame() {
    update_slot(mem.shots_p1, mem.craft_p1);
    update_slot(mem.shots_p1 + kObjectRecordSize, mem.craft_p1);
    update_slot(mem.shots_p2, mem.craft_p2);
    update_slot(mem.shots_p2 + kObjectRecordSize, mem.craft_p2);
}

void tr_shot_update() {
    uint8_t* s = cpu.x;
    if (s[obj::kState] == 0) return;
    cpu.b = s[obj::kAction + 1];
    tr_dispatch(kShotActions, s[obj::kAction]);
    cpu.x = s;
}

void tr_shot_fly() {
    uint8_t* s = cpu.x;
    tr_shot_view_check();
    const uint8_t h = s[obj::kHeading];
    if (h < kShotHeadings) {
        const uint8_t* step = ref_field(s + obj::kMotion);
        if (step == nullptr) step = shot_motion;
        step += 3 * h;
        const unsigned low = be16(s + obj::kX + 1) + be16(step + 1);
        set_be16(s + obj::kX + 1, static_cast<uint16_t>(low));
        s[obj::kX] = static_cast<uint8_t>(s[obj::kX] + step[0] + (low >> 16));
    }
    const int16_t d = static_cast<int16_t>(be16(s + obj::kX) - be16(s + kLaunchX));
    if (d < kShotRangeBack || d > kShotRangeAhead) {
        set_action(s, 2, 0);
        return;
    }
    anim_step(s);
    cpu.x = s;
}

void tr_shot_view_check() {
    uint8_t* s = cpu.x;
    const uint8_t r = static_cast<uint8_t>(be16(s + obj::kX) - be16(mem.camera_x));
    if (r < kViewEnd) return;
    s[obj::kAction] = 0;
    s[obj::kAction + 1] = 0;
    s[obj::kState] = 0;
    cpu.y[craft::kShotsFree] = static_cast<uint8_t>(cpu.y[craft::kShotsFree] + 1);
}

}  // namespace pellam
