// Character 11's hit spark (effect type 76): an object that follows the
// computer-played fighter of character 11 and shows a spark wherever the
// fighter's current frame names one (byte 22 of the frame record, 1 to 254).
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

constexpr uint8_t kChar11SparkType = 76;
constexpr int kChar11SparkByte = 22;
constexpr int kChar11Sparks = 4;

// The module's table by spark index (1 to kChar11Sparks): the offset from the
// fighter (x toward its facing, y up) and the frames the spark's first image
// shows.
struct Char11Spark {
    int16_t dx, dy, frames;
};
extern const Char11Spark kChar11SparkTable[kChar11Sparks + 1];

// The effect routine of type 76 (runs on the engine's current effect).
void cpu11_hit_effect();
// The spark object of `owner`: the live one, else a new one (none when the
// pool is full).
galvo::EffectObject* cpu11_hit_effect_for(galvo::FighterRecord& owner);

}  // namespace qv2
