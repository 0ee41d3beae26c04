// CTileBackground: one small image repeated over the whole screen in a grid
// and scrolled slowly, wrapping after one tile (the logo behind the save and
// results screens), or a still picture (the wallpaper around the game's
// picture). Scrolling moves only the background's offset group; the records
// are the same every frame. An object of the shell's object list.
#pragma once
#include <cstdint>

#include "shell/platform/util/object_list.h"

class CTileBackground : public CListObject {
public:
    // Loads the image into an on-demand texture slot, takes an offset group,
    // reads the image size and applies the orientation (0 normal display, 1
    // rotated); with `upload` the texels are copied to video memory at once.
    CTileBackground(const char* image, int32_t layer, int32_t orientation, int32_t upload, float step_x,
                    float step_y);
    ~CTileBackground() override;
    CTileBackground(const CTileBackground&) = delete;
    CTileBackground& operator=(const CTileBackground&) = delete;

    void Update() override;
    void Draw() override;
    // 0 or 1: stores the orientation and the tile counts; any other value is
    // stored and leaves the counts.
    void SetOrientation(int32_t orientation);
    // The rectangle the wallpaper frames (left, top, right, bottom): the
    // game's picture is composed over it.
    void SetHole(int32_t left, int32_t top, int32_t right, int32_t bottom);

    int32_t texture = -1;
    int32_t group = -1;
    int32_t layer = 0;
    int32_t orientation = 0;
    float scroll_x = 0, scroll_y = 0, scroll_z = 0;
    float step_x = 0, step_y = 0, step_z = 0;
    int32_t tile_width = 0, tile_height = 0;
    int32_t tiles_across = 0, tiles_down = 0;
    int32_t hole[4] = {};
};
