// The first edition's credits after a run cleared without a round lost: the
// ending data (the object files of list A, then the font, the colours and
// the four stages the engine's credits read), four scenes over the stored
// stages with the eight playable characters' portraits and the scene's
// sprites, and the closing text. `credits_roll_frame` (the engine's,
// games/galvo/engine/ending/roll_call.h) runs it a frame at a time.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kCreditScenes = 4;
// A scene: the stage number shown, its first extra object and how many.
struct CreditScene {
    uint8_t stage;
    uint8_t first_extra;
    uint8_t extras;
};
inline constexpr CreditScene kCreditSceneTable[kCreditScenes] = {{5, 0, 3}, {7, 3, 2}, {6, 5, 4}, {4, 9, 2}};

// The portraits (type 225, sub-type = character 0-7) and the sprite objects
// (sub-types 0-7; a type past the effect table's, run by the credits alone).
constexpr uint8_t kCreditPortraitType = 225;
constexpr uint8_t kCreditSpriteType = 226;
struct CreditPlace {
    int16_t x, y;
};
inline constexpr CreditPlace kPortraitPlaces[8] = {{216, 0},   {264, 0},   {312, 0},   {360, 0},
                                                   {216, 128}, {264, 128}, {312, 128}, {360, 128}};
inline constexpr CreditPlace kSpritePlaces[8] = {{40, 80},  {48, 40},  {160, 40}, {56, 48},
                                                 {152, 80}, {152, 98}, {152, 40}, {48, 40}};
constexpr uint8_t kSpriteFacingRight = 0x8B;  // sub-types 0, 1, 3 and 7
constexpr uint8_t kSpriteLayer3 = 0x74;       // sub-types 2, 4, 5 and 6 (the others layer 2)
// The sprite object of extra number n (0-10).
constexpr uint8_t credit_extra_sub_type(int n) { return uint8_t(n % 8); }

// The credits' step is the flow's sub-step (0 start, 1 the scenes, 2 the
// closing), its sub-step the flow's detail word; here the scene, the scene's
// done byte, the timers and flags.
struct CreditScenesState {
    uint8_t scene;
    uint8_t done, wait_flag, fade_flag;
    int16_t timer;
    int16_t closing_count;  // frames of the closing text shown
};
extern CreditScenesState credit_scenes;

constexpr int16_t kSceneFrames = 200, kClosingFrames = 120, kClosingSpritesAt = 80;
constexpr int32_t kCreditsMusic = 17;
// The closing's eight font sprites: entries from 320, line 120, x 128 + 16 i,
// codes i - 64 (as a byte) for i below 7, 94 for the last.
constexpr int32_t kClosingSpriteEntry = 320;
constexpr int16_t kClosingSpriteLine = 120, kClosingSpriteX = 128, kClosingSpriteStep = 16;
constexpr uint8_t closing_sprite_code(int i) { return i < 7 ? uint8_t(i - 64) : uint8_t(94); }

// The buffers the object files of list A go into (each its own room, zeroed
// before the read): the ending's colours, the objects' patterns and cells.
constexpr uint32_t kEndingColourBytes = 0x1000, kEndingObjectBytes = 0x8000;
extern uint8_t ending_colour_file[kEndingColourBytes];
extern uint8_t ending_object_patterns[kEndingObjectBytes];
extern uint8_t ending_object_cells[kEndingObjectBytes];

// The screen made ready, then `ending_files_read`.
void load_ending_data();
// The ending data read: list A into its buffers (uploading the patterns at
// (384, 256), the objects' bank 2 over them), the ending's colours and the
// two blend tables from the loaded colours, then the engine's
// credits_files_load (list B and the stages into slots 0 to 3). No wait.
void ending_files_read();
// A scene's stage shown from the scene store: slot n's (the scene's) 1024
// colours from colour 520 on, layers 1 and 2 built from its maps (768 and
// 192 cells) on both buffers, both placed at scroll (384, 0), both line
// values 160; sound stopped first and the stage number the scene's.
void credit_scene_show(int scene);
void credit_slot_show(int32_t n, uint8_t stage);
constexpr int kSceneFirstColour = 520;
constexpr int16_t kSceneScrollX = 384;
constexpr uint16_t kSceneLineValue = 160;
constexpr uint32_t kSceneCellBytes = 768, kSceneMap1Bytes = 4096;
// The ending's screen set-up: layer words 12306, the flow's next detail
// step, the screen's object lists made anew (draw_lists_reset), layer 1 at (0, -232), layer 2 at
// (0, 0) with line value 256, both placed, a fade-in at speed 3.
void ending_screen_setup();
constexpr uint16_t kEndingScreenLayerWords = 12306;
constexpr int16_t kEndingScreenLayer1Y = -232;
constexpr uint16_t kEndingScreenLineValue = 256;
void credit_scene_objects(int scene);
// The credits' objects of a frame: the portraits and sprites, then the
// engine's types through the effect table.
void credit_objects_run();
// A held button above the two lowest bits on a playing side raises the skip
// flag (not in the demonstration).
void credit_skip_check();
void credits_closing_step();

}  // namespace galvo
