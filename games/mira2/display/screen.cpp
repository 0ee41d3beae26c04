// Where the emulated picture goes on the 480 x 272 screen: the margins of the
// picture that are not shown, the layout rectangle by display mode and screen
// size, and the four textured corners that map the shown part of the frame
// image onto it (turned a quarter in display mode 2).
#include <cmath>

#include "games/mira2/display/display.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/settings_store.h"

namespace gu = console::gu;

namespace mira2 {
namespace {

// The margins of display mode 0, which the squeezed modes' widths are
// reckoned from.
constexpr int32_t kLeft0 = 30, kRight0 = 133;

// The picture width of display mode 1 at screen size 0: the 204 columns of
// mode 0's picture, widened by the columns mode 1 shows past mode 0's right
// margin. A width that leaves nothing to divide by keeps the 204.
int32_t mode1_full_height_width(int32_t width) {
    const int32_t shown0 = width - kLeft0 - kRight0;
    if (shown0 <= 0) return 204;
    return static_cast<int32_t>(std::trunc(static_cast<double>(kRight0) * 204.0 / shown0 + 204.0));
}

// The same for screen size 1, where the picture keeps 3 / 4 of its height.
int32_t mode1_scaled_width(int32_t width, int32_t visible_height) {
    const int32_t h34 = 3 * visible_height / 4;
    const int32_t rest = width - kRight0;
    if (rest <= 0) return h34;
    return static_cast<int32_t>(std::trunc(h34 + static_cast<double>(kRight0) * h34 / rest));
}

PsxLayoutRect centred(int32_t left, int32_t top) {
    return {left, top, kScreenWidth - left, kScreenHeight - top};
}

}  // namespace

ScreenMargins screen_margins(int32_t display_mode) {
    return {30, 0, display_mode == 1 ? 0 : 133, 0};
}

PsxLayoutRect screen_layout_for(int32_t mode, int32_t size, int32_t width, int32_t height) {
    const ScreenMargins m = screen_margins(mode);
    const int32_t vw = width - m.left - m.right, vh = height - m.top - m.bottom;
    if (size == 2) return {0, 0, kScreenWidth, kScreenHeight};
    if (mode == 2) {
        if (size == 0) return {59, 0, 421, kScreenHeight};
        if (size == 1) return centred((kScreenWidth - vh) / 2, (kScreenHeight - 3 * vh / 4) / 2);
        return centred((kScreenWidth - vh) / 2, (kScreenHeight - vw) / 2);
    }
    const bool plain = mode == 0 || mode == 3;
    if (size == 0 && (mode == 1 || plain)) {
        const int32_t pw = mode == 1 ? mode1_full_height_width(width) : (vw < vh ? 204 : 362);
        return {(kScreenWidth - pw) / 2, 0, kScreenWidth - (kScreenWidth - pw) / 2, kScreenHeight};
    }
    if (size == 1 && mode == 1) return centred((kScreenWidth - mode1_scaled_width(width, vh)) / 2, (kScreenHeight - vh) / 2);
    if (size == 1 && plain) return centred((kScreenWidth - 3 * vh / 4) / 2, (kScreenHeight - vh) / 2);
    return centred((kScreenWidth - vw) / 2, (kScreenHeight - vh) / 2);
}

}  // namespace mira2

using namespace mira2;

void psx_screen_layout(int32_t width, int32_t height) {
    psx_layout_rect_set(screen_layout_for(settings_display_mode(), settings_screen_size(), width, height));
}

void psx_screen_quad(gu::VertexTexColor16 q[4], int32_t width, int32_t height) {
    const int32_t mode = settings_display_mode();
    const ScreenMargins m = screen_margins(mode);
    psx_screen_quad_corners(q, m.left, m.top, width - m.right, height - m.bottom, mode == 2);
}
