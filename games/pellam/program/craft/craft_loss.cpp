// The down sequence of a lost craft (down actions 0..7), the game over of a
// player and the re-entry path.
#include "games/pellam/program/craft/craft_loss.h"

#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/core/sound_commands.h"
#include "shell/save/play_recorder.h"

namespace pellam {

namespace {

// Our own art: the loss display (two frames of the wreck, looping), and the
// single frame of the craft flying in.
constexpr uint8_t kLossP1[7] = {0x03, 0xC1, 3, 0x04, 0xC1, 0x83, 6};
constexpr uint8_t kLossP2[7] = {0x03, 0xC2, 3, 0x04, 0xC2, 0x83, 6};
constexpr uint8_t kReentryP1[4] = {0x05, 0xC1, 0x80, 3};
constexpr uint8_t kReentryP2[4] = {0x05, 0xC2, 0x80, 3};

constexpr uint8_t kLivesCommand = 12;
constexpr uint8_t kReentryY = 104;
constexpr uint8_t kBottomY = 248;
constexpr int kTakeOverDelay = 16;  // frames of action 7 before the player may take over

int player_of(const uint8_t* c) { return c[obj::kOwner] & 1; }
uint8_t& lives_of(int player) { return mem.score_p1[8 + player]; }

void set_action(uint8_t* c, uint8_t action, uint8_t step) {
    c[obj::kAction] = action;
    c[obj::kAction + 1] = step;
}

void anim_step(uint8_t* c) {
    if (ref_field(c + obj::kAnim) == nullptr) return;
    cpu.x = c;
    tr_anim_step();
    cpu.x = c;
}

void begin_script(uint8_t* c, const uint8_t* script) {
    set_ref_field(c + obj::kAnim, script);
    c[obj::kAnimDelay] = 0;
    anim_step(c);
}

// Down action 0: the loss display for 60 frames.
void down_loss() {
    uint8_t* c = cpu.x;
    if (c[obj::kAction + 1] == 0) {
        tr_push_ref(cpu.y);
        tr_push_ref(cpu.x);
        tr_sound_cmd_10();
        cpu.x = tr_pull_ref();
        cpu.y = tr_pull_ref();
        c[obj::kState] = 2;
        begin_script(c, craft_loss_scripts[player_of(c)]);
        c[craft::kMoveCount] = 60;
        c[obj::kAction + 1] = 1;
    }
    if (--c[craft::kMoveCount] != 0) {
        anim_step(c);
        return;
    }
    set_action(c, 1, 0);
}

// Down actions 1 and 2: the fall out of the bottom of the screen.
void down_fall() {
    uint8_t* c = cpu.x;
    anim_step(c);
    c[obj::kY] = static_cast<uint8_t>(c[obj::kY] - 2);
    if (c[obj::kY] >= kBottomY) {
        c[obj::kY] = kBottomY;
        set_action(c, 3, 0);
    }
}

// Down action 3: the normal look again, out of sight.
void down_gone() {
    uint8_t* c = cpu.x;
    begin_script(c, craft_loss_scripts[2 + player_of(c)]);
    c[obj::kHeading] = 1;
    c[obj::kY] = kBottomY;
    set_action(c, 4, 0);
}

// Down action 4: the lives byte is tested before it is taken.
void down_lives_test() {
    uint8_t* c = cpu.x;
    if (lives_of(player_of(c)) == 0) {
        tr_craft_game_over();
        return;
    }
    set_action(c, 5, 0);
}

// Down action 5: one life less, the lives display redrawn.
void down_take_life() {
    uint8_t* c = cpu.x;
    const int p = player_of(c);
    if (mem.lives_lock == 0) lives_of(p) = static_cast<uint8_t>(lives_of(p) - 1);
    cpu.a = kLivesCommand;
    cpu.b = static_cast<uint8_t>(p);
    tr_queue_command();
    set_action(c, 6, 0);
}

// Down action 6: a new craft at the left edge.
void down_reentry_start() {
    uint8_t* c = cpu.x;
    begin_script(c, craft_reentry_scripts[player_of(c)]);
    set_be16(c + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) - 8));
    c[obj::kY] = kReentryY;
    c[obj::kHeading] = 1;
    c[craft::kDownTimer] = kTakeOverDelay;
    set_action(c, 7, 0);
}

// Reads the next (heading, count) pair of the path at +32; the end mark (or
// a path that was never set) ends it with the hover of 6 x 64 frames.
void path_next(uint8_t* c) {
    const uint8_t* at = ref_field(c + craft::kPath);
    if (at == nullptr || at[0] == 0xFF) {
        c[obj::kHeading] = 0;
        c[craft::kMoveCount] = 6;
        c[obj::kAction + 1] = 3;
        return;
    }
    c[obj::kHeading] = at[0];
    c[craft::kMoveCount] = at[1];
    set_ref_field(c + craft::kPath, at + 2);
}

void path_move(uint8_t* c) {
    cpu.x = c;
    tr_craft_path_move();
}

// Down action 7: the re-entry along the path; after the first 16 frames a
// direction hands the craft to the player at once.
void down_reentry() {
    uint8_t* c = cpu.x;
    switch (c[obj::kAction + 1]) {
    case 0:
        c[craft::kMoveCount] = 16;
        c[obj::kAction + 1] = 1;
        [[fallthrough]];
    case 1:
        if (--c[craft::kMoveCount] != 0) {
            path_move(c);
            break;
        }
        c[obj::kHeading] = craft_reentry_path[0];
        c[craft::kMoveCount] = craft_reentry_path[1];
        set_ref_field(c + craft::kPath, craft_reentry_path + 2);
        c[obj::kAction + 1] = 2;
        [[fallthrough]];
    case 2:
        path_move(c);
        if (--c[craft::kMoveCount] == 0) path_next(c);
        break;
    case 3:
        path_move(c);
        cpu.x = c;
        tr_craft_blink();
        if ((mem.frame_count[1] & 0x3F) == 0 && --c[craft::kMoveCount] == 0) {
            cpu.x = c;
            tr_craft_reentry_done();
        }
        break;
    default:
        break;
    }
    cpu.x = c;
    if (c[craft::kDownTimer] != 0) {
        --c[craft::kDownTimer];
        return;
    }
    tr_craft_fire();
    cpu.x = c;
    if ((c[craft::kInput] & kCraftDirections) != 0) {
        tr_craft_reentry_done();
        cpu.x = c;
        cpu.b = static_cast<uint8_t>(~c[craft::kInputPrev]);
        tr_craft_new_moves();
    }
}

const Routine kDownActions[] = {down_loss,      down_fall,          down_fall,          down_gone,
                                down_lives_test, down_take_life,    down_reentry_start, down_reentry};

// The 24-bit big-endian value of 3 bytes, sign-extended.
int32_t be24(const uint8_t* p) {
    const int32_t v = p[0] << 16 | p[1] << 8 | p[2];
    return (v & 0x800000) ? v - 0x1000000 : v;
}

}  // namespace

const uint8_t* const craft_loss_scripts[4] = {kLossP1, kLossP2, craft_heading_scripts[0][0],
                                              craft_heading_scripts[1][0]};
const uint8_t* const craft_reentry_scripts[2] = {kReentryP1, kReentryP2};

const uint8_t craft_reentry_path[kReentryPathBytes] = {1, 0x98, 5, 0x50, 1, 0x1C, 0xFF};

const uint8_t craft_path_motion[kPathMotionRows * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  // 0: still
    0x00, 0x01, 0x20, 0x00, 0x00,  // 1: +X
    0x00, 0x00, 0xCB, 0xFF, 0x35,  // 2: +X, down
    0x00, 0x00, 0x00, 0xFE, 0xE0,  // 3: down
    0xFF, 0xFF, 0x35, 0xFF, 0x35,  // 4: -X, down
    0xFF, 0xFE, 0xE0, 0x00, 0x00,  // 5: -X
    0xFF, 0xFF, 0x35, 0x00, 0xCB,  // 6: -X, up
    0x00, 0x00, 0x00, 0x01, 0x20,  // 7: up
    0x00, 0x00, 0xCB, 0x00, 0xCB,  // 8: +X, up
};

void tr_craft_down() {
    uint8_t* c = cpu.x;
    cpu.b = c[obj::kAction + 1];
    tr_dispatch(kDownActions, c[obj::kAction]);
    cpu.x = c;
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
    cpu.x = c;
}

void tr_craft_game_over() {
    uint8_t* c = cpu.x;
    const int p = player_of(c);
    continue_state[p] = kStatusCountdown;
    continue_count[p] = 10;
    recorder_note_score(p);
    mem.player_out[p] = 1;
    c[obj::kFlag3] = 0;
    set_action(c, 4, 0);
    cpu.x = c;
}

void tr_craft_reentry_done() {
    uint8_t* c = cpu.x;
    begin_script(c, craft_loss_scripts[2 + player_of(c)]);
    c[obj::kHeading] = 1;
    c[obj::kState] = 1;
    c[obj::kFlag3] = 0;
    set_action(c, 0, 0);
}

void tr_craft_path_move() {
    uint8_t* c = cpu.x;
    const uint8_t h = c[obj::kHeading];
    if (h >= kPathMotionRows) return;
    const uint8_t* row = craft_path_motion + 5 * h;
    const uint32_t x = (uint32_t{be16(c + obj::kX)} << 8 | c[obj::kXFrac]) + static_cast<uint32_t>(be24(row));
    set_be16(c + obj::kX, static_cast<uint16_t>(x >> 8));
    c[obj::kXFrac] = static_cast<uint8_t>(x);
    set_be16(c + obj::kY, static_cast<uint16_t>(be16(c + obj::kY) + be16(row + 3)));
}

void tr_craft_blink() {
    uint8_t* c = cpu.x;
    const uint8_t frame = mem.frame_count[1];
    if (c[craft::kMoveCount] > 3 || (frame & 0x0F) != 0) return;
    const int p = player_of(c);
    c[obj::kSpriteCode] = (frame & 0x10) ? craft_loss_scripts[2 + p][0] : craft_reentry_scripts[p][0];
}

}  // namespace pellam
