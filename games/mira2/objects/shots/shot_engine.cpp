/*
 * Runs every shot record that is not free once a pass through the handler its state selects.
 * Handlers that animate count down the current step; at 0 the walk reads the step list up to the
 * next frame record, then the shot is moved, culled and queued for drawing. A missing handler, an
 * unreadable position or a list that runs too long frees the shot.
 */
#include "games/mira2/objects/shots/shot_engine.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/motion/object_motion.h"
#include "games/mira2/objects/shots/shot_routines.h"

namespace mira2 {

namespace {

// The commands a walk may still take before it is cut off (set by the
// outermost shot_script_exec; calls that go on with the list share it).
int walk_left = 0;
// Above 0 while a call made by a walk is running, so a nested shot_script_exec does not refill
// walk_left and a list that loops through calls still ends.
int walk_depth = 0;

void walk(PlayerShot& s, ScriptPos pos) {
    for (;;) {
        if (--walk_left < 0) {
            shot_free(s);
            return;
        }
        const int16_t* w = script_words(pos, 1);
        if (!w || *w == kScriptEnd) {
            shot_free(s);
            return;
        }
        if (*w == kScriptGoto || *w == kScriptCall) {
            w = script_words(pos, kScriptCommandBytes / 2);
            if (!w) {
                shot_free(s);
                return;
            }
            const uint32_t target = script_long(w + 1);
            if (*w == kScriptGoto) {
                s.step = pos = target;
                continue;
            }
            const ShotCall call = shot_call_lookup(target);
            if (!call) {
                shot_free(s);
                return;
            }
            // The call gets the command's own position and decides what follows; unless it resumes
            // the list, the shot is neither moved nor drawn here.
            call(s, pos);
            return;
        }
        w = script_words(pos, 4);
        const bool keeps = w && w[3] == kShotKeepVelocity;
        if (!keeps) w = script_words(pos, kScriptFrameBytes / 2);
        if (!w) {
            shot_free(s);
            return;
        }
        // A count of 3 lasts this frame and two more; 0 would wrap in shot_anim_step and last 256.
        s.countdown = static_cast<uint8_t>(w[0]);
        s.sprite = w[1];
        s.frame_attr = static_cast<uint16_t>(w[2]);
        if (!keeps) {
            s.vx = w[3];
            s.vy = w[4];
        }
        s.step = pos + kScriptFrameBytes;
        shot_move_cull(s);
        return;
    }
}

}  // namespace

PlayerShot* player_shots(int player_index) { return &game_state.shots.records[player_index * kShotsPerPlayer]; }
PlayerShot* crash_records() { return &game_state.shots.records[3 * kShotsPerPlayer]; }

ChainStep shot_run_all() {
    // Ascending order matters: a later record filled by an earlier one still runs in this pass.
    for (PlayerShot& s : game_state.shots.records)
        if (s.state != kShotFree) shot_run(s);
    return {game_state.flow.chain_stop ? nullptr : object_pass};
}

void shot_run(PlayerShot& s) {
    const ShotHandler h = shot_handler_lookup(s.state == kShotLive ? s.handler_active : s.handler_other);
    if (!h) {
        shot_free(s);
        return;
    }
    h(s);
}

void shot_anim_step(PlayerShot& s) {
    if (--s.countdown == 0)
        shot_script_exec(s, s.step);
    else
        shot_move_cull(s);
}

void shot_script_exec(PlayerShot& s, ScriptPos pos) {
    if (walk_depth == 0) walk_left = kShotWalkLimit;
    ++walk_depth;
    walk(s, pos);
    --walk_depth;
}

void shot_move_cull(PlayerShot& s) {
    const bool fixed = s.mode == kShotScreenFixed;
    if (!fixed) obj_follow_scroll(shot_as_object(s));
    s.x += static_cast<int32_t>(static_cast<uint32_t>(s.vx) << 8);
    s.y += static_cast<int32_t>(static_cast<uint32_t>(s.vy) << 8);
    const uint16_t px = static_cast<uint16_t>(whole_pixels(s.x)), py = static_cast<uint16_t>(whole_pixels(s.y));
    if (!fixed) {
        const int w = (attr_width_class(s.frame_attr) + 1) * 16;
        const int h = ((attr_height_class(s.frame_attr) + 1) * 16) & 0xFF;
        // A negative sum turns huge as unsigned, so one comparison covers both edges: a shot 16
        // wide stays from x -8 to 391.
        if (static_cast<uint16_t>(px + w / 2) >= w + 384 || static_cast<uint16_t>(py + h / 2) >= h + 256) {
            shot_free(s);
            return;
        }
    } else if (static_cast<uint16_t>(px + 64) >= 512) {
        // Outside x -64 to 447 it is kept but not drawn; freeing it would make the flame segment
        // behind it burn out.
        return;
    }
    draw_entry_add(s.layer, shot_as_object(s));
}

// Only the state changes, so a spent flame segment can still read the position of a freed one
// before it.
void shot_free(PlayerShot& s) { s.state = kShotFree; }

// Zeroing frees them all because kShotFree is 0; the flags after the records are left alone.
void shot_records_clear() { std::memset(game_state.shots.records, 0, sizeof game_state.shots.records); }

}  // namespace mira2
