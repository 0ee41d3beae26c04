// The ending's objects and screen helpers: the runner of the ending's object
// types, the scene objects of the 30-entry table (types 36 and 37), the
// shutter bars (42), the rider (45), the black masks, the palette sets and
// the water picture's wave phase.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

// The types the ending's runner runs (the engine's effect runner leaves them
// alone).
bool ending_object_type(uint8_t type);
// Every live effect record of an ending type through its routine, slot 0
// first, with the effects' rules edition.
void ending_objects_run();
// ending_objects_run, then the frame drawn and the draw lists reset.
void ending_objects_frame();

// Types 36 and 37: entry sub-type (36) or sub-type + 13 (37) of the table.
constexpr int kEndingObjectEntries = 30;
void ending_obj_type36();
void ending_obj_type37();
void ending_shutter_routine();  // type 42
void ending_rider_routine();    // type 45
// The walk step of the current object.
void ending_object_walk(int16_t speed, int16_t acceleration);

// The stage cells and both layers placed.
void ending_layers_update();
// The black masks: a 224 x 112 window at (80, 64), or the letterbox open
// between rows 64 and 175.
void ending_mask_window();
void ending_mask_letterbox();
// The selected palette set's four sources into source palette rows 96-127,
// 0-31, 32-63 and 64-95 (a set without a source copies nothing there).
void palette_set_load();
void palette_block_copy(const uint16_t* source, int32_t destination_row);
void palette_row_copy(int32_t source_row, int32_t destination_row);

// The water picture (ending_water.cpp): its wave phase (16.16, one wave
// step every four frames), a wave table per draw buffer (a 32-value pattern
// eight times, then 0), its base position (remembered as the battle screen
// fades out), and per buffer a chain of 64 strips of 224 x 1 pixels (strip i
// shows texture row i), the 224 x 16 rows above them and a 1 x 64 column,
// linked into the extra plane.
constexpr int kWaterWaveEntries = 769;
constexpr int kWaterStrips = 64;
struct EndingWaterPrims {
    PsxTPagePrim pages[2];
    PsxSprite strips[kWaterStrips];
    PsxSprite top;
    PsxSprite column;
};
extern int32_t ending_line_phase;
extern int16_t ending_wave[2][kWaterWaveEntries];
extern int16_t ending_water_base_x, ending_water_base_y;
extern EndingWaterPrims ending_water[2];
void ending_water_base_remember();
void ending_line_table_init();
void ending_line_scroll_build();
// Strip i of the buffer being built to x = wave[buffer][(phase + i) mod 256]
// + base x.
void ending_line_scroll_place();
void ending_line_scroll_frame();

// Bytes of the type 36 and 37 routines' work area.
struct EndingObjectWork {
    int16_t frames;     // a frame counter
    uint8_t counter;    // a byte counter
    uint8_t toggle;
    int32_t velocity;   // bouncing layer (16.16)
    int32_t acceleration;
    int32_t stop_height;
};

}  // namespace galvo
