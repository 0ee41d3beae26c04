// CBandWindow: a white band across the whole screen behind prompts
// ("DATA/WINDOW/WHITE.AIM"), horizontal, or vertical for the rotated display;
// it opens and closes over 5 updates.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/windows/window_base.h"

class CBandWindow : public CWindowBase {
public:
    // Height 0; full size 272 (orientation 0) or 480 (1). 1.
    int Setup(int32_t layer, int32_t orientation);
    int Create(int32_t, int32_t, int32_t, int32_t, int32_t) override { return 1; }
    void Release() override {}
    void Open() override { height.Set(5, full); }
    void Close() override { height.Set(5, 0); }
    void Update() override { height.Update(); }
    void Draw() override;

    int32_t full = 272;
    CLinear<int32_t> height;
    int32_t layer = 0;
    int32_t orientation = 0;
};
