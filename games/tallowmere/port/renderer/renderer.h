// The renderer of the board's video hardware: the palettes, the three scroll
// layers and the sprite table the translated program leaves in its memory
// image and board registers, drawn with the graphics engine into the 512 x 256
// game target, then scaled onto the screen in the chosen screen size with the
// shell's wallpaper, overlays and dialogs on top.
#pragma once
#include <cstdint>

namespace tallowmere {

// ---- Colour tables --------------------------------------------------------------

// Four banks of 32 palettes x 16 colours in the engine's 4444 format: bank 0
// sprites, bank 1 layer 1, bank 2 layer 2, bank 3 layer 3.
extern uint16_t ClutBank[4][32][16];
// The colours of the layer drawn before the sprites, masked by each of the
// four priority groups' pen masks.
extern uint16_t PriorityClut[4][32][16];

// Converts `count` palettes of 16 board colour words (brightness 12-15, red
// 8-11, green 4-7, blue 0-3) into 4444 colours; colour 15 is transparent.
void palette_convert(uint16_t* destination, const uint16_t* source, int32_t count);
// Every bank of palette memory into its colour table.
void palettes_convert();

// ---- The picture's geometry -----------------------------------------------------

constexpr int32_t kPictureWidth = 384;
constexpr int32_t kPictureHeight = 224;
constexpr int32_t kBoardLeft = 64;  // board position of the target's (0, 0)
constexpr int32_t kBoardTop = 16;
constexpr uint32_t kEdramGameTarget = 0xD0000;

struct ScreenRect {
    int32_t left, top, right, bottom;
};
// The part of the screen the picture covers in screen size 0 (4:3), 1 (1:1)
// or 2 (full screen); a size outside 0-2 is taken as 1.
ScreenRect screen_rect(int32_t size);

// ---- Frames ---------------------------------------------------------------------

// Draws and presents one frame of the game.
void render_frame();
// Opens the next display list (the other buffer) and clears the game target.
void frame_begin();
// Scales the game target's first width x height pixels onto the screen; returns
// first + 1.
int32_t frame_compose(int32_t first, int32_t width, int32_t height);
// Finishes the list, waits for the vertical blank and shows the frame.
void frame_end();
// A frame of an open scene of the shell: ends the current frame, reads the
// input ports, opens the next list and composes the last game picture.
void game_picture_frame();

// The screens as the graphics set-up leaves them (drawing into offset 0,
// showing 0x44000): the set-up calls it, and so does each console run.
void frame_buffers_reset();

// Frame helpers of the loading screen and the wireless waits: a list in the
// other buffer on the screen to be shown next, cleared; its end, the wait and
// the present; a clear of the screen drawn next with the list finished and
// drawn, without a present.
void frame_list_open_clear();
void frame_list_present();
void frame_back_clear_finish();

// Binds a 256 x 256 4-bit page / loads 16 colours, each only when the address
// differs from the last one bound in this frame.
void texture_bind(const uint8_t* page);
void clut_bind(const uint16_t* table);

// ---- Layers ---------------------------------------------------------------------

// Each takes its place in the draw order: 3 for the first drawn, 0 for the last.
void sprites_draw(int32_t order);
void layer1_draw(int32_t order);
void layer2_draw(int32_t order);
void layer3_draw(int32_t order);
// The cells of the layer under the sprites whose pens lie in front, drawn
// again over the sprites with their group's masked colours.
void priority_batch_draw_8();
void priority_batch_draw_16();
void priority_batch_draw_32();

// What the renderer counted in the last frame (for tests and the bench).
struct RenderCounts {
    int32_t sprite_items;   // 16 x 16 items of the sprite draw list
    int32_t batch_items;    // cells in the priority batch
    int32_t batch_kind;     // 0, 1 or 2: layer 1, 2 or 3 filled the batch
    int32_t sprites_order;  // the sprites' position in the layer order
    int32_t strips;         // line-scroll strips of layer 2
    int32_t skipped_pages;  // cells and sprite tiles naming a page past 127
};
const RenderCounts& render_counts();

}  // namespace tallowmere
