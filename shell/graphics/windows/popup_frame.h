// CPopupFrame: the play-mode menu's frame, which grows out of a point and
// shrinks back into its centre like the window frame, with a fill of its own
// texture ("DATA/WINDOW/TITLETILE.AIM"), wider corners and white edges. Only
// one popup frame closes at a time: the closing-started flag is shared.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/windows/widget.h"

class CPopupFrame : public CWidget {
public:
    void Draw() override;
    void Open(int32_t x, int32_t y, int32_t w, int32_t h);
    // One step of both movements; 1 when the position movement is at rest.
    int Update();
    // One step of the closing movement; 1 when closed. Call once a frame
    // until it returns 1.
    int Close();
    void GetRect(int32_t* x, int32_t* y, int32_t* w, int32_t* h) const;

    CLinear<Vec3> position;
    CLinear<Vec3> size;
    int32_t layer = 1;
    int32_t fill_texture = 8;
    int32_t frames = 10;
    bool visible = false;
};

// Test support (shell_reset.h): no popup frame closing.
void popup_frame_reset();
