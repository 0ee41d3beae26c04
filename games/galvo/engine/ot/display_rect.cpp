// Where the emulated picture lies on the 480 x 272 screen: the lines cut from
// it by display mode and the display rectangle by display mode and screen
// size.
#include "games/galvo/engine/ot/ot.h"
#include "shell/platform/settings_store.h"

namespace galvo {
namespace {

constexpr int32_t kScreenW = 480, kScreenH = 272;

int32_t g_screen_offsets[4] = {};

PsxLayoutRect centred(int32_t width, int32_t height) {
    const int32_t x0 = (kScreenW - width) / 2, y0 = (kScreenH - height) / 2;
    return {x0, y0, kScreenW - x0, kScreenH - y0};
}

}  // namespace

void display_crop_get(int32_t mode, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) {
    const bool cut = mode != 1;
    if (left != nullptr) *left = 0;
    if (right != nullptr) *right = 0;
    if (top != nullptr) *top = cut ? 12 : 0;
    if (bottom != nullptr) *bottom = cut ? 8 : 0;
}

void display_rect_compute(int32_t width, int32_t height) {
    const int32_t mode = settings_display_mode(), size = settings_screen_size();
    int32_t left, top, right, bottom;
    display_crop_get(mode, &left, &top, &right, &bottom);
    const int32_t w = width - left - right, h = height - top - bottom;
    PsxLayoutRect r{0, 0, kScreenW, kScreenH};
    if (size == 2) {
        // The whole screen.
    } else if (mode == 2) {
        // Turned a quarter: the picture's height lies across the screen.
        const int32_t x0 = size == 0 ? 59 : (kScreenW - h) / 2, y0 = size == 0 ? 0 : (kScreenH - w) / 2;
        r = {x0, y0, kScreenW - x0, kScreenH - y0};
    } else if (size == 0) {
        r = centred(mode == 1 || w < h ? 204 : 362, 272);
    } else {
        r = centred(w, h);
    }
    psx_layout_rect_set(r);
    for (int32_t& word : g_screen_offsets) word = 0;
}

const int32_t* display_screen_offsets() { return g_screen_offsets; }

}  // namespace galvo

void psx_screen_layout(int32_t width, int32_t height) { galvo::display_rect_compute(width, height); }

void psx_screen_crop(int32_t mode, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) {
    galvo::display_crop_get(mode, left, top, right, bottom);
}
