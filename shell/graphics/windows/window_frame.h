// CWindowFrame: the menus' window frame, which grows out of a point to its
// rectangle and shrinks back into its centre. It draws a tiled fill from
// "DATA/WINDOW/PAUSETILE.AIM", four corners of the window image and four
// grey edge lines, all in the window group moved to the frame.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/windows/widget.h"

class CWindowFrame : public CWidget {
public:
    void Draw() override;
    // Grows from (x, y) to the rectangle of w x h centred there.
    void Open(int32_t x, int32_t y, int32_t w, int32_t h);
    // One step; 1 when the opening movement has ended.
    int Update();
    // One step of the closing movement; 1 when closed.
    int Close();
    void GetRect(int32_t* x, int32_t* y, int32_t* w, int32_t* h) const;

    CLinear<Vec3> position;
    CLinear<Vec3> size;
    int32_t frames = 10;
    int32_t layer = 1;
    bool closing = false;
    bool visible = false;
};

// Shared by the window frame and the popup frame: starts the opening movement.
void frame_open(CLinear<Vec3>& position, CLinear<Vec3>& size, int32_t frames, int32_t x, int32_t y, int32_t w,
                int32_t h);
// The rectangle of position and size, cut to integers.
void frame_rect(const CLinear<Vec3>& position, const CLinear<Vec3>& size, int32_t* x, int32_t* y, int32_t* w,
                int32_t* h);
// Moves the group to the frame whose rectangle is (x, y, w, h).
void frame_group_move(int32_t group, bool rotated, int32_t x, int32_t y, int32_t h);
// One step of a frame's closing movement towards its centre: the first step sets
// the movement and `closing`; the frame is hidden once fewer than `hide_below`
// frames remain. Returns 1 (and clears `closing`) when the movement has ended.
int frame_close_step(CLinear<Vec3>& position, CLinear<Vec3>& size, int32_t frames, bool& closing, bool& visible,
                     int32_t hide_below);
