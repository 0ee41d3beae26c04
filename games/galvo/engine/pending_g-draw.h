// What the draw lists, the sprite cache and the drawers call of engine parts
// that are not in the tree yet, with the names and arguments those parts give
// them; minimal stand-ins in pending_g-draw.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

// Text layer: puts the frame's text into the back draw buffer.
void frame_begin_text();

// Spawn lists and stage overlays: the screen x of pixel x on floor row `row`.
int32_t stage_overlay_x(int32_t x, int32_t row);

// Frame end: makes the draw buffer of the current buffer index current; the
// real one rewinds it with draw_buffer_rewind and puts `stage_ptr` at the
// start of the staging area (cell_staging_rewind).
void draw_buffer_select();
// Frame end: performs the queued uploads in order and empties the queue.
void vram_upload_flush();

// Asset loaders: loads both fighters' graphics.
void fighters_graphics_load();

// Battle engine: the round work block's quake offset, the run state's fight
// byte and skip latch, the stage's per-buffer extra node of slot 10, and the
// scene's second ordering table (slots 0 to kSceneTable2Slots - 1).
extern int16_t round_quake_offset;
extern uint8_t run_fight_byte;
extern uint8_t run_skip_latch;
extern PsxPrim* stage_extra_node[2];
constexpr int kSceneTable2Slots = 32;
extern uint32_t scene_table2[kSceneTable2Slots];

// Fighter movement and the fighter record: the airborne byte, the
// overlay-off byte and the graphics-loaded byte of a side's fighter.
uint8_t& fighter_airborne(const FighterRecord& f);
uint8_t& fighter_overlay_off(const FighterRecord& f);
uint8_t& fighter_graphics_loaded(const FighterRecord& f);

// Stage objects: the fix byte of an object of type 37, sub-type 13.
uint8_t& object_fix_byte(const ObjectHead& o);

namespace pending {
extern int text_begins;        // calls of frame_begin_text
extern int graphics_loads;     // calls of fighters_graphics_load
extern int flushes;            // calls of vram_upload_flush
}  // namespace pending

}  // namespace galvo
