// CRectWindow: a plain coloured box with a thin inner border in the inverted
// colour; it opens and closes its height over 5 updates and can be turned a
// quarter about the screen's middle line for the rotated display.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/windows/window_base.h"

class CRectWindow : public CWindowBase {
public:
    // Height 0, orientation 0. 1.
    int Setup(int32_t x, int32_t y, int32_t width, int32_t height, int32_t layer, uint32_t colour);
    void SetOrientation(int32_t o) { orientation = o; }
    int Create(int32_t, int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void Release() override {}
    void Open() override { height.Set(5, full_height); }
    void Close() override { height.Set(5, 0); }
    void Update() override { height.Update(); }
    void Draw() override;

    // Every colour bit inverted, then alpha forced opaque.
    static uint32_t Inverted(uint32_t colour) { return ~colour | 0xFF000000u; }

    CLinear<int32_t> height;
    int32_t layer = 1;
    int32_t x = 0, y = 0, width = 0, full_height = 0;
    uint32_t colour = 0xFF000000;
    int32_t orientation = 0;
};
