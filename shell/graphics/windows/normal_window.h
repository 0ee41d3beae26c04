// CNormalWindow: a framed text window 242 pixels wide, drawn from the window
// image's top cap, rows of 4 pixels and bottom cap; it opens by growing from
// its centre over 10 updates and shows its title plate once fully open. It is
// never drawn rotated.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/windows/title_plate.h"
#include "shell/graphics/windows/widget.h"
#include "shell/graphics/windows/window_base.h"

class CNormalWindow : public CWindowBase {
public:
    CNormalWindow() = default;
    ~CNormalWindow() override;
    CNormalWindow(const CNormalWindow&) = delete;
    CNormalWindow& operator=(const CNormalWindow&) = delete;

    // What users call: a window 242 wide (the height should be at least 100
    // and a multiple of 4); the title plate shown or not. 1. (The other
    // Create, with an int last, is the window classes' common one.)
    int Create(int32_t x, int32_t y, int32_t height, int32_t layer, bool show_title);
    int Create(int32_t x, int32_t y, int32_t width, int32_t height, int32_t layer) override;
    void Release() override;
    void Open() override;
    void Close() override;
    void Update() override;
    void Draw() override;

    CTitlePlate* title = nullptr;
    WindowResources resources;
    int32_t x = 0, y = 0, spare = 0, width = 0, height = 0;
    CLinear<float> ratio;  // 0 closed, 1 fully open
    int32_t layer = 0;
};
