/*
 * Plays an object's script. obj_anim_step counts the current frame down and, at zero, passes the
 * stored position to obj_script_exec, which runs a command or a frame record. Every read goes
 * through script_words, and a read that fails frees the object.
 */
#include "games/mira2/objects/engine/scripts.h"

#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/motion/object_motion.h"

namespace mira2 {

namespace {

bool is_command(int16_t word) { return word == kScriptCall || word == kScriptGoto || word == kScriptEnd; }

// A frame record: the frame's duration, sprite and size, and its velocity
// applied in the same frame.
void frame_record_run(GameObject& o, ScriptPos pos) {
    const int16_t* w = script_words(pos, kScriptFrameBytes / 2);
    // A command is refused here, so a goto that leads to another goto frees the object instead of
    // looping.
    if (!w || is_command(w[0])) {
        obj_free(o);
        return;
    }
    o.anim_timer = static_cast<uint8_t>(w[0]);
    o.sprite = w[1];
    o.frame_attr = static_cast<uint16_t>(w[2]);
    // Points at the next record now, ready for when the timer runs out.
    o.script = pos + kScriptFrameBytes;
    if (w[3] != kScriptVelocityCommand) {
        o.vx = w[3];
        o.vy = w[4];
    } else if (w[4] == kVelocityStill) {
        // A still frame skips obj_move but keeps vx and vy for later frames.
        if (o.flags & kObjFollowsMap) obj_follow_scroll(o);
        obj_post_move(o);
        return;
    } else if (w[4] != kVelocityKeep) {
        o.direction = static_cast<uint8_t>(w[4]);
        obj_dir_velocity(o);
    }
    obj_move(o);
}

}  // namespace

const int16_t* script_words(ScriptPos pos, uint32_t n) {
    const ScriptBlock* block = script_block_lookup(pos >> 16);
    const uint32_t offset = pos & 0xFFFF;
    if (!block || offset % 2 != 0) return nullptr;
    const uint32_t first = offset / 2;
    // Compares by subtraction so that a large n cannot wrap the sum. In a block of 12 words,
    // offset 20 is word 10; 2 are left, too few for a frame's 5.
    if (first > block->count || block->count - first < n) return nullptr;
    return block->words + first;
}

uint32_t script_long(const int16_t* w) {
    return static_cast<uint16_t>(w[0]) | static_cast<uint32_t>(static_cast<uint16_t>(w[1])) << 16;
}

void obj_anim_step(GameObject& o) {
    // A duration of 3 moves the object on two more frames and reads the next command on the third.
    if (--o.anim_timer == 0)
        obj_script_exec(o, o.script);
    else
        obj_move(o);
}

void obj_script_exec(GameObject& o, ScriptPos pos) {
    // Asks for one word first, because an end command may be the last word of its block.
    const int16_t* w = script_words(pos, 1);
    if (!w || *w == kScriptEnd) {
        obj_free(o);
        return;
    }
    if (*w != kScriptCall && *w != kScriptGoto) {
        frame_record_run(o, pos);
        return;
    }
    w = script_words(pos, kScriptCommandBytes / 2);
    if (!w) {
        obj_free(o);
        return;
    }
    const uint32_t target = script_long(w + 1);
    if (*w == kScriptGoto) {
        o.script = target;
        frame_record_run(o, target);
        return;
    }
    ScriptRoutine routine = call_lookup(target);
    if (!routine) {
        obj_free(o);
        return;
    }
    // o.script is still unchanged, so the routine must continue the script itself, usually with
    // obj_script_after.
    routine(o, pos);
}

}  // namespace mira2
