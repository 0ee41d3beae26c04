// Animation scripts: what an object plays frame by frame. A script is a run
// of 16-bit words in a script block (routines.h) holding frame records and
// commands, read at the object's script position:
//
//   call   0, id low, id high        the call table's routine id gets
//                                    (object, position of the command)
//   goto   -1, pos low, pos high     the script goes on at the frame record
//                                    there, at once
//   end    -2                        the object is freed
//   frame  duration, sprite, attr, vx, vy    (10 bytes)
//          duration, sprite, attr, kScriptVelocityCommand, command
//          command 255 keeps the velocity, 254 keeps it and stays put this
//          frame, any other value is a direction (obj_dir_velocity)
//
// A position past its block, an odd offset, an id outside its table, or a
// goto to anything but a frame record ends the script as its end command
// does.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kScriptCall = 0;
constexpr int16_t kScriptGoto = -1;
constexpr int16_t kScriptEnd = -2;
constexpr int16_t kScriptVelocityCommand = -32768;
constexpr int16_t kVelocityKeep = 255;
constexpr int16_t kVelocityStill = 254;
constexpr uint32_t kScriptFrameBytes = 10;
constexpr uint32_t kScriptCommandBytes = 6;  // a call or a goto

constexpr int16_t script_low(uint32_t v) { return static_cast<int16_t>(v & 0xFFFF); }
constexpr int16_t script_high(uint32_t v) { return static_cast<int16_t>(v >> 16); }

// The `n` words at `pos`, or null when they are not all inside one block
// (also the reader of the player shots' step lists, which share the blocks).
const int16_t* script_words(ScriptPos pos, uint32_t n);
// The 32-bit little-endian value of two words (a call's id, a goto's target).
uint32_t script_long(const int16_t* w);

// The usual last call of a handler: counts the frame down; when it runs out
// the next script command is read, otherwise the object moves.
void obj_anim_step(GameObject& o);
// Runs the script command at `pos` now (to start or switch a script).
void obj_script_exec(GameObject& o, ScriptPos pos);
// The usual end of a call routine: the script goes on at once with the
// command after the call command at `call_pos`.
inline void obj_script_after(GameObject& o, ScriptPos call_pos) {
    obj_script_exec(o, call_pos + kScriptCommandBytes);
}

}  // namespace mira2

// The words of a call and of a goto, for script blocks.
#define MIRA2_SCRIPT_CALL(id) ::mira2::kScriptCall, ::mira2::script_low(id), ::mira2::script_high(id)
#define MIRA2_SCRIPT_GOTO(pos) ::mira2::kScriptGoto, ::mira2::script_low(pos), ::mira2::script_high(pos)
