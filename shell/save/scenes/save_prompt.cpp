/*
 * Draws the message and the yes/no pair of a save prompt in one of two fixed layouts, picked by
 * orientation. The calling scene keeps the cursor, the frame counter and the band, and draws these
 * only once the band is fully open; no state is kept here between calls.
 */
#include "shell/save/scenes/save_prompt.h"

#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/tile_background.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/util/singleton.h"

namespace {

constexpr int32_t kTextLayer = 3;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kGrey = 0xFF808080;
constexpr float kLineSpacing = 0.2f;
constexpr float kLogoStepX = 0.4f, kLogoStepY = 0.3f;
constexpr int32_t kYes = 116, kNo = 117;  // "MENU.MES"

struct Layout {
    int32_t x, y, width;
    int32_t answer_x[2];
    int32_t answer_y;
};
constexpr Layout kNormal{20, 110, 440, {180, 270}, 180};
constexpr Layout kRotated{5, 170, 262, {70, 160}, 300};

}  // namespace

CTileBackground* save_logo_create(bool rotated) {
    return new CTileBackground(kSaveLogoImage, 1, rotated ? 1 : 0, 0, kLogoStepX, kLogoStepY);
}

bool save_prompt_rotated() {
    CSharedRef<CWindowMng> wm;
    return *wm->RotatedFlag() != 0;
}

void save_prompt_draw_message(int32_t slot, int32_t message, bool rotated) {
    if (message < 0) return;
    const Layout& at = rotated ? kRotated : kNormal;
    CSharedRef<CMessageManager> mm;
    // The message manager is shared, so mode, scale and spacing are set on each call, and before
    // Measure, whose height has to match what Draw puts out.
    mm->display_mode = rotated ? kMesDisplayRotated : kMesDisplayNormal;
    mm->SetScaleMode(0);
    mm->SetLineSpacing(kLineSpacing);
    int32_t w = 0, h = 0;
    mm->Measure(slot, message, &w, &h, -1);
    // at.y is the middle of the text: a message 40 high in the normal layout starts at 110 - 20 =
    // 90.
    mm->Draw(slot, message, at.x, at.y - h / 2, at.width, kTextLayer, kBlack, -1);
}

void save_prompt_draw_yes_no(int32_t cursor, bool rotated, int32_t frames) {
    const Layout& at = rotated ? kRotated : kNormal;
    CSharedRef<CMessageManager> mm;
    mm->display_mode = rotated ? kMesDisplayRotated : kMesDisplayNormal;
    mm->SetScaleMode(0);
    // The chosen answer blinks: shown for 24 frames of every 32.
    const bool lit = (frames & 31) < 24;
    for (int32_t i = 0; i < 2; ++i) {
        // At frame 30 the chosen answer is grey like the other (30 & 31 is 30, not below 24); at
        // frame 32 it is black again.
        const uint32_t colour = i == cursor ? (lit ? kBlack : kGrey) : kGrey;
        mm->Draw(kMesMenu, i == 0 ? kYes : kNo, at.answer_x[i], at.answer_y, at.width, kTextLayer, colour, -1);
    }
}
