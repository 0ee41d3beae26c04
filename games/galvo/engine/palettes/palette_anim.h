// The stage palette animators: records of the 128-byte pool that copy
// palette rows on a timer without touching the pictures. Type 0, the
// cycler, copies the source rows its script names one after another into a
// destination row of the working palettes; type 1, the key frames, writes
// colour lists into both palette stores after each key's delay.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kCyclerSubTypes = 29;
constexpr int kKeyFrameSubTypes = 7;
constexpr uint8_t kKeyFramesUntouchedSource = 4;  // the sub-type that leaves the source palettes

// A cycler's own fields (in the record's rest).
struct CyclerFields {
    uint8_t delay, countdown;
    int8_t set;   // units of 1024 bytes: two 256-colour sets
    int8_t row;   // 16 colours a row
    int8_t loop;  // negative: stop at the script's end
    int8_t last;  // the last script byte taken
    int16_t position;
    console::Ref32<const int8_t> script;
    console::Ref32<uint16_t> destination;
    console::Ref32<const uint16_t> source;
};
static_assert(sizeof(CyclerFields) <= sizeof(Record128::rest));

// A key record: the frames until the next key (0 ends the list; its colour
// pointer then names the record to go on with as a key record), 16 bits not
// read, the colour list.
struct PaletteKey {
    int16_t delay;
    uint16_t unused;
    console::Ref32<const uint16_t> colours;
};
static_assert(sizeof(PaletteKey) == 8);

struct KeyFrameFields {
    int16_t countdown;
    console::Ref32<const PaletteKey> key;
};
static_assert(sizeof(KeyFrameFields) <= sizeof(Record128::rest));

// A cycler's sub-type: loop flag, palette set, delay, destination row and
// its script of source rows 0-127 ended by a negative byte.
struct CyclerTable {
    int8_t loop, set;
    uint8_t delay;
    int8_t row;
    const int8_t* script;
};
extern const CyclerTable kCyclers[kCyclerSubTypes];
// The key lists of the key-frame sub-types.
extern const PaletteKey* const kKeyFrames[kKeyFrameSubTypes];

CyclerFields& cycler_fields(Record128& r);
KeyFrameFields& key_frame_fields(Record128& r);

// Runs every live record of the 128-byte pool by its type; records in state
// 2 or 3 are freed.
void palette_anim_run();
// One record's frame.
void palette_cycler(Record128& r);
void palette_key_frames(Record128& r);

}  // namespace galvo
