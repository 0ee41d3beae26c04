// Player craft control: the control actions 0..5, the standing and riding
// tests, the vertical and horizontal moves and the post-steps.
#include "games/pellam/program/craft/craft.h"

#include "games/pellam/program/craft/craft_loss.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/core/sound_commands.h"

namespace pellam {

namespace {

// Sprite codes and attributes of the crafts (our own art): player 1 uses
// palette 1, player 2 palette 2; attribute bit 6 clear mirrors the sprite so
// that a craft with heading 3 faces towards smaller X.
constexpr uint8_t kCraftCodeA = 0x01, kCraftCodeB = 0x02;

// Two frames of two calls each, looping: {code, attr, 1}, {code, attr, 0x81, 6}.
constexpr uint8_t kP1Right[7] = {kCraftCodeA, 0xC1, 1, kCraftCodeB, 0xC1, 0x81, 6};
constexpr uint8_t kP1Left[7] = {kCraftCodeA, 0x81, 1, kCraftCodeB, 0x81, 0x81, 6};
constexpr uint8_t kP2Right[7] = {kCraftCodeA, 0xC2, 1, kCraftCodeB, 0xC2, 0x81, 6};
constexpr uint8_t kP2Left[7] = {kCraftCodeA, 0x82, 1, kCraftCodeB, 0x82, 0x81, 6};

uint8_t* partner(const uint8_t* c) { return ref_field(c + craft::kPartner); }
// Both conditions are needed: callers dereference partner() right after this test, without a null
// check of their own.
bool carrying(const uint8_t* c) { return c[craft::kCarrying] == 1 && partner(c) != nullptr; }

// One animation step; a record without a script has nothing to show.
void anim_step(uint8_t* c) {
    if (ref_field(c + obj::kAnim) == nullptr) return;
    uint8_t* const saved = cpu.x;
    cpu.x = c;
    tr_anim_step();
    cpu.x = saved;
}

void set_action(uint8_t* c, uint8_t action, uint8_t step) {
    c[obj::kAction] = action;
    c[obj::kAction + 1] = step;
}

// A vertical step of whole pixels (Y larger = higher), for the carried craft too.
void add_y(uint8_t* c, int dy) {
    c[obj::kY] = static_cast<uint8_t>(c[obj::kY] + dy);
    if (carrying(c)) partner(c)[obj::kY] = static_cast<uint8_t>(partner(c)[obj::kY] + dy);
}

// A step of Y and its fraction, for the carried craft too.
void add_y_fine(uint8_t* c, int step) {
    // Y and its fraction form one big-endian 16-bit number, whole pixels in the high byte. The
    // rise step 0x0240 is therefore 2.25 pixels, and the fraction carries over from frame to
    // frame.
    set_be16(c + obj::kY, static_cast<uint16_t>(be16(c + obj::kY) + step));
    if (carrying(c)) {
        uint8_t* p = partner(c);
        set_be16(p + obj::kY, static_cast<uint16_t>(be16(p + obj::kY) + step));
    }
}

// The 24-bit X (+5, +6 and the fraction +7) plus a signed step in 1/256 pixel.
void add_x_fine(uint8_t* c, int step) {
    // A negative step works through unsigned wrap-around, and the cast below drops the excess top
    // bits. X 0x0100 with fraction 0 and step -0x14D gives 0x00FEB3: X 0x00FE, fraction 0xB3.
    const uint32_t v = (uint32_t{be16(c + obj::kX)} << 8 | c[obj::kXFrac]) + static_cast<uint32_t>(step);
    set_be16(c + obj::kX, static_cast<uint16_t>(v >> 8));
    c[obj::kXFrac] = static_cast<uint8_t>(v);
}

void add_x(uint8_t* c, int dx) { set_be16(c + obj::kX, static_cast<uint16_t>(be16(c + obj::kX) + dx)); }

// The speed table entry at `offset` (a null table gives no step).
int speed(const uint8_t* c, int offset) {
    const uint8_t* t = ref_field(c + craft::kSpeed);
    return t == nullptr ? 0 : be16(t + offset);
}

constexpr int kRiseOffset = 14, kFallOffset = 6;

// The terrain probe on the craft: true when inside terrain, b the correction.
bool probe(uint8_t* c) {
    cpu.x = c;
    tr_terrain_probe();
    cpu.x = c;
    return cpu.carry != 0;
}

bool on_partner(uint8_t* c) {
    cpu.x = c;
    tr_craft_on_partner();
    return cpu.carry != 0;
}

bool partner_above(uint8_t* c) {
    cpu.x = c;
    tr_craft_partner_above();
    return cpu.carry != 0;
}

void new_moves(uint8_t* c, uint8_t mask) {
    cpu.x = c;
    cpu.b = mask;
    tr_craft_new_moves();
}

bool steer(uint8_t* c) {
    cpu.x = c;
    tr_craft_steer();
    // The sense is the reverse of the other wrappers: carry clear means a direction was found, so
    // true means the craft is being steered.
    return cpu.carry == 0;
}

void move_x(uint8_t* c) {
    cpu.x = c;
    tr_craft_move_x();
}

void carry_check(uint8_t* c) {
    cpu.x = c;
    tr_craft_carry_check();
}

// Passing the inverse of last frame's input leaves the bits that have just gone down: with 0x10
// before and 0x30 now, 0x20 gets through.
void newly_pressed_moves(uint8_t* c) { new_moves(c, static_cast<uint8_t>(~c[craft::kInputPrev])); }

// Control action 0: the craft takes over.
void control_start() {
    uint8_t* c = cpu.x;
    c[obj::kState] = 1;
    c[craft::kCarrying] = 0;
    set_ref_field(c + craft::kSpeed, craft_speed_table);
    c[obj::kAnimDelay] = 0;
    anim_step(c);
    set_action(c, 1, 0);
}

// The end of action 1: on terrain it settles, on the other craft it rides,
// otherwise it falls.
void standing_test(uint8_t* c) {
    // A terrain hit leaves the action alone, so a rise or drop chosen earlier in the same frame
    // survives. Without terrain the result here replaces that choice.
    if (probe(c)) {
        add_y(c, static_cast<int8_t>(cpu.b));
    } else if (on_partner(c)) {
        set_action(c, 5, 0);
    } else {
        set_action(c, 3, 0);
    }
}

// Control action 1: standing on a terrain level.
void control_stand() {
    uint8_t* c = cpu.x;
    // Sinks the craft one pixel so that the probe in standing_test() can meet the level under it;
    // the correction in b then sets the height again.
    add_y(c, -1);
    newly_pressed_moves(c);
    if (steer(c)) move_x(c);
    standing_test(c);
    carry_check(c);
}

void after_vertical_move(uint8_t* c) {
    // The result is ignored and no X move follows: during a rise or fall the player can turn the
    // craft but not move it sideways.
    steer(c);
    carry_check(c);
}

// Control action 2: the rise, then the settle onto the level reached.
void control_rise() {
    uint8_t* c = cpu.x;
    switch (c[obj::kAction + 1]) {
    case 0:
        // kMoveCount has two uses in this action: the starting Y during steps 0 and 1, then a
        // frame counter in step 2.
        c[craft::kMoveCount] = c[obj::kY];
        // Step 1 has to be stored before the call, because tr_craft_rise_step() adds one to the
        // step when it reaches terrain.
        c[obj::kAction + 1] = 1;
        cpu.x = c;
        tr_craft_rise_step();
        break;
    case 1:
        cpu.x = c;
        tr_craft_rise_step();
        break;
    case 2:
        // Climbs 8 more pixels, one a frame, after the probe first met terrain. Step 3 then sinks
        // until the probe hits again and goes back up one pixel.
        add_y(c, 1);
        if (--c[craft::kMoveCount] == 0) c[obj::kAction + 1] = 3;
        break;
    case 3:
        add_y(c, -1);
        if (probe(c)) {
            add_y(c, 1);
            set_action(c, 1, 0);
            // Takes held buttons, not just new presses, so holding up leads straight into the next
            // rise. It must follow set_action(), which would otherwise overwrite the new action.
            new_moves(c, kCraftUp | kCraftDown);
        }
        break;
    default:
        break;
    }
    after_vertical_move(c);
}

// Control action 3: a short hop up and down, then the fall.
void control_fall() {
    uint8_t* c = cpu.x;
    switch (c[obj::kAction + 1]) {
    case 0:
        // Eight frames up and sixteen down, one pixel each, end 8 pixels below the start. No probe
        // runs during the hop, so the craft does not catch on the level it is leaving; probing
        // begins with step 3.
        c[craft::kMoveCount] = 8;
        c[obj::kAction + 1] = 1;
        [[fallthrough]];
    case 1:
        add_y(c, 1);
        if (--c[craft::kMoveCount] == 0) {
            c[obj::kAction + 1] = 2;
            c[craft::kMoveCount] = 16;
        }
        break;
    case 2:
        add_y(c, -1);
        if (--c[craft::kMoveCount] == 0) c[obj::kAction + 1] = 3;
        break;
    case 3:
        cpu.x = c;
        tr_craft_fall_step();
        break;
    default:
        break;
    }
    after_vertical_move(c);
}

// Control action 4: the record is freed over two frames.
void control_leave() {
    uint8_t* c = cpu.x;
    if (c[obj::kAction + 1] == 0) {
        // 0xFF keeps the record occupied for one more frame while the sprite builder already skips
        // it. The next call frees it and resets the action to 0, so a later use begins with
        // control_start().
        c[obj::kState] = 0xFF;
        c[obj::kAction + 1] = 1;
        return;
    }
    c[obj::kState] = 0;
    set_action(c, 0, 0);
}

// Control action 5: riding on the other craft.
void control_ride() {
    uint8_t* c = cpu.x;
    newly_pressed_moves(c);
    if (steer(c)) move_x(c);
    if (on_partner(c)) {
        // Follows the carrier's height at a fixed 14 pixels above it. That lies inside the 8 to 24
        // pixels tr_craft_on_partner() accepts, so the ride holds on the next frame.
        c[obj::kY] = static_cast<uint8_t>(partner(c)[obj::kY] + 14);
    } else {
        set_action(c, 3, 0);
    }
}

const Routine kControlActions[] = {control_start, control_stand,  control_rise,
                                   control_fall,  control_leave, control_ride};

void frame_for(uint8_t* c, uint8_t now, uint8_t prev, uint8_t player) {
    c[craft::kInput] = now;
    c[craft::kInputPrev] = prev;
    // tr_craft_fire() picks the shot records by this value, so it must be set before the update.
    mem.event_player = player;
    cpu.x = c;
    tr_craft_update();
}

// The signed 16-bit world X difference of this craft minus the other.
int16_t dx_to(const uint8_t* c, const uint8_t* other) {
    // The signed 16-bit result stays right across the wrap of X: 0x0005 minus 0xFFFB is 10.
    return static_cast<int16_t>(be16(c + obj::kX) - be16(other + obj::kX));
}

}  // namespace

// In pixels per frame: heading 1 moves 0x01AA, about 1.66; heading 3 moves 0x014D, about 1.30; the
// fall is 0x02C0, 2.75; the rise is 0x0240, 2.25.
const uint8_t craft_speed_table[kCraftSpeedTableBytes] = {
    0x01, 0xAA, 0x02, 0x00, 0x00, 0x00, 0x02, 0xC0, 0x01, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x02, 0x40,
};

const uint8_t* const craft_heading_scripts[2][4] = {
    {kP1Right, kP1Right, kP1Left, kP1Right},
    {kP2Right, kP2Right, kP2Left, kP2Right},
};

void tr_craft_frame() {
    if (mem.player_out[0] == 0) frame_for(mem.craft_p1, mem.game_input[0], mem.game_input[2], 1);
    if (mem.player_out[1] != 0) return;
    frame_for(mem.craft_p2, mem.game_input[1], mem.game_input[3], 2);
    tr_craft_separate();
}

void tr_craft_update() {
    uint8_t* c = cpu.x;
    if (c[obj::kState] == 0) return;
    if (c[obj::kFlag3] != 0) {
        tr_craft_down();
        cpu.x = c;
        return;
    }
    // Refreshes the carrying flag before any move, since the X and Y helpers use it to decide
    // whether the other craft moves along.
    carry_check(c);
    cpu.x = c;
    cpu.b = c[obj::kAction + 1];
    tr_dispatch(kControlActions, c[obj::kAction]);
    cpu.x = c;
    tr_craft_keep_in_view();
    cpu.x = c;
    tr_craft_fire();
    cpu.x = c;
    tr_craft_drift();
    cpu.x = c;
}

void tr_craft_carry_check() {
    uint8_t* c = cpu.x;
    const uint8_t* p = partner(c);
    c[craft::kCarrying] = (p != nullptr && p[obj::kState] == 1 && p[obj::kAction] == 5) ? 1 : 0;
}

void tr_craft_new_moves() {
    uint8_t* c = cpu.x;
    // Up wins when both bits are present. Down is refused to a riding craft and at Y 40 or lower,
    // where the craft stays on its level.
    const uint8_t m = cpu.b & c[craft::kInput];
    if (m & kCraftUp) {
        set_action(c, 2, 0);
    } else if (c[obj::kAction] != 5 && (m & kCraftDown) && c[obj::kY] > 40) {
        set_action(c, 3, 0);
    }
}

void tr_craft_view_mask() {
    const uint8_t* c = cpu.x;
    const uint8_t r = static_cast<uint8_t>(be16(c + obj::kX) - be16(mem.camera_x));
    uint8_t mask = kCraftLeft | kCraftRight;
    // At 8 pixels or less from the left edge of the view, left is dropped; from 216 on, right is.
    // tr_craft_steer() then treats that button as not pressed.
    if (r < 9) mask &= static_cast<uint8_t>(~kCraftLeft);
    if (r >= 216) mask &= static_cast<uint8_t>(~kCraftRight);
    cpu.b = mask;
}

void tr_craft_steer() {
    uint8_t* c = cpu.x;
    tr_craft_view_mask();
    const uint8_t m = cpu.b & c[craft::kInput];
    uint8_t heading;
    if (m & kCraftLeft) {
        heading = 3;
    } else if (m & kCraftRight) {
        heading = 1;
    } else {
        tr_set_carry();
        return;
    }
    // The script is restarted on a change of heading alone; restarting it every frame would hold
    // the animation on its first picture.
    if (c[obj::kHeading] != heading) {
        c[obj::kHeading] = heading;
        tr_craft_heading_anim();
        cpu.x = c;
    }
    tr_clear_carry();
}

void tr_craft_heading_anim() {
    uint8_t* c = cpu.x;
    const uint8_t h = c[obj::kHeading];
    if (h < 1 || h > 4) return;
    set_ref_field(c + obj::kAnim, craft_heading_scripts[c[obj::kOwner] & 1][h - 1]);
    c[obj::kAnimDelay] = 0;
    anim_step(c);
}

void tr_craft_move_x() {
    uint8_t* c = cpu.x;
    const uint8_t h = c[obj::kHeading];
    if (h < 1 || h > 4) return;
    // Heading 1 reads offset 0 and heading 3 offset 8. Headings 2 and 4 read offsets 4 and 12,
    // which are zero in craft_speed_table, so they give no X movement.
    const int step = speed(c, 4 * (h - 1));
    const int signed_step = h == 3 ? -step : step;
    add_x_fine(c, signed_step);
    if (carrying(c)) add_x_fine(partner(c), signed_step);
    anim_step(c);
}

void tr_craft_on_partner() {
    const uint8_t* c = cpu.x;
    const uint8_t* p = partner(c);
    cpu.b = 0;
    tr_clear_carry();
    if (p == nullptr || p[obj::kState] != 1) return;
    // Unsigned wrap turns a two-sided range into one comparison: 8 to 24 pixels above the partner
    // gives 0 to 16, while 7 gives 255 and fails.
    const uint8_t d = static_cast<uint8_t>(c[obj::kY] - 16 - p[obj::kY] + 8);
    const int16_t dx = dx_to(c, p);
    if (d > 16 || dx < -11 || dx > 10) return;
    // From 20 pixels above, d is 12 and b is -9, which leaves the craft 11 above its partner;
    // control_ride() later sets 14.
    cpu.b = static_cast<uint8_t>(3 - d);
    tr_set_carry();
}

void tr_craft_partner_above() {
    const uint8_t* c = cpu.x;
    const uint8_t* p = partner(c);
    tr_clear_carry();
    if (p == nullptr || p[obj::kState] != 1 || p[obj::kAction] != 1) return;
    // A partner lower than this craft wraps to a large value and fails the test below, so 0 to 14
    // pixels above is what passes.
    const uint8_t dy = static_cast<uint8_t>(p[obj::kY] - c[obj::kY]);
    const int16_t dx = dx_to(c, p);
    if (dy < 15 && dx >= -14 && dx <= 14) tr_set_carry();
}

void tr_craft_rise_step() {
    uint8_t* c = cpu.x;
    add_y_fine(c, speed(c, kRiseOffset));
    if (probe(c)) {
        c[craft::kMoveCount] = 8;
        c[obj::kAction + 1] = static_cast<uint8_t>(c[obj::kAction + 1] + 1);
    } else if (partner_above(c)) {
        // Enters the fall at its downward half with 16 frames to go, skipping the upward hop that
        // would push into the craft above.
        set_action(c, 3, 2);
        c[craft::kMoveCount] = 16;
    } else if (static_cast<uint8_t>(c[obj::kY] - c[craft::kMoveCount]) > 32) {
        set_action(c, 3, 0);
    }
    cpu.x = c;
}

void tr_craft_fall_step() {
    uint8_t* c = cpu.x;
    add_y_fine(c, -speed(c, kFallOffset));
    if (probe(c)) {
        add_y(c, static_cast<int8_t>(cpu.b));
        set_action(c, 1, 0);
    } else if (on_partner(c)) {
        c[obj::kY] = static_cast<uint8_t>(c[obj::kY] + cpu.b);
        set_action(c, 5, 0);
    } else {
        cpu.x = c;
        // Still in the air: held up and down are looked at after a landing and not before.
        return;
    }
    new_moves(c, kCraftUp | kCraftDown);
    cpu.x = c;
}

void tr_craft_keep_in_view() {
    uint8_t* c = cpu.x;
    const uint16_t r = static_cast<uint16_t>(be16(c + obj::kX) - be16(mem.camera_x));
    if (r < 8) {
        // At 5 pixels from the camera the craft gains 3; at 210 the other branch takes 2 away.
        add_x(c, 8 - r);
        if (c[obj::kAction] != 5) anim_step(c);
    } else if (r >= 208) {
        add_x(c, -(r - 208));
    }
}

void tr_craft_fire() {
    uint8_t* c = cpu.x;
    if (c[craft::kShotsFree] == 0) return;
    if ((c[craft::kInput] & static_cast<uint8_t>(~c[craft::kInputPrev]) & kCraftFire) == 0) return;
    // The sound call may use the registers, so y and x are saved around it and pulled in reverse
    // order.
    tr_push_ref(cpu.y);
    tr_push_ref(cpu.x);
    tr_sound_cmd_08();
    cpu.x = tr_pull_ref();
    cpu.y = tr_pull_ref();
    uint8_t* shots = mem.event_player == 2 ? mem.shots_p2 : mem.shots_p1;
    // The second record is taken without a test, so kShotsFree must be zero while both are in use,
    // or a flying shot is overwritten.
    uint8_t* s = shots[obj::kState] == 0 ? shots : shots + kObjectRecordSize;
    s[obj::kState] = 1;
    s[obj::kAction] = 0;
    s[obj::kAction + 1] = 0;
    s[obj::kHeading] = c[obj::kFlag3] != 0 ? 1 : c[obj::kHeading];
    s[obj::kX] = c[obj::kX];
    s[obj::kX + 1] = c[obj::kX + 1];
    s[obj::kY] = static_cast<uint8_t>(c[obj::kAction] == 5 ? c[obj::kY] - 8 : c[obj::kY]);
}

void tr_craft_drift() {
    uint8_t* c = cpu.x;
    // A rider is left out because its carrier's drift already moves it below; drifting here as
    // well would shift it twice.
    if (mem.scroll_mode != 0 || c[obj::kAction] == 5) return;
    // A direction has to be held in both frames to stop the drift. The first frame of a press, or
    // a direct change from left to right, still drifts.
    if ((c[craft::kInput] & c[craft::kInputPrev] & kCraftDirections) != 0) return;
    tr_drift_with_scroll();
    if (carrying(c)) {
        cpu.x = partner(c);
        tr_drift_with_scroll();
    }
    cpu.x = c;
    anim_step(c);
}

void tr_craft_separate() {
    uint8_t* p1 = mem.craft_p1;
    uint8_t* p2 = mem.craft_p2;
    if (p1[obj::kFlag3] != 0 || p2[obj::kFlag3] != 0) return;
    const int8_t dy = static_cast<int8_t>(p1[obj::kY] - p2[obj::kY]);
    if (dy < -8 || dy > 7) return;
    const int16_t d = dx_to(p1, p2);
    if (d < -12 || d > 11) return;
    uint8_t* front = d >= 0 ? p1 : p2;
    uint8_t* back = d >= 0 ? p2 : p1;
    const int e = d >= 0 ? d : -d;
    // Each craft takes half of the missing distance, rounded down: 4 pixels apart moves each by 4
    // to reach 12, and 5 apart moves each by 3 to reach 11. At equal X, player 1 goes towards
    // larger X.
    const int h = static_cast<uint16_t>(12 - e) >> 1;
    add_x(front, h);
    add_x(back, -h);
}

}  // namespace pellam
