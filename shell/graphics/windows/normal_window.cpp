/*
 * Draws a framed window whose position and size both follow from one ratio, which Open and Close
 * aim at 1 or 0 and Update moves. The frame goes out in screen coordinates with group -1, while
 * the title plate uses the sprite group that Create moves to the window's corner.
 */
#include "shell/graphics/windows/normal_window.h"

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/singleton.h"

CNormalWindow::~CNormalWindow() { Release(); }

int CNormalWindow::Create(int32_t x_, int32_t y_, int32_t height_, int32_t layer_, bool show_title) {
    if (height_ < 100 || height_ % 4 != 0) debug_printf("CNormalWindow::Create() size error\n");
    Create(x_, y_, 242, height_, layer_);
    title->visible = show_title ? 1 : 0;
    return 1;
}

int CNormalWindow::Create(int32_t x_, int32_t y_, int32_t width_, int32_t height_, int32_t layer_) {
    x = x_, y = y_, width = width_, height = height_, layer = layer_;
    ratio.value = ratio.target = 0.0f;
    ratio.frames = 0;
    resources.rotated = 0;
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    // A second Create gives back the earlier group here and deletes the earlier title below, so
    // neither piles up.
    if (resources.group >= 0) sm->ReleaseGroup(resources.group);
    resources.group = sm->CreateGroup();
    CSharedInstance<CSpriteMng>::Release();
    widget_group_move(resources.group, static_cast<float>(x), static_cast<float>(y));
    resources.window_texture = kTexWindow;
    resources.button_texture = kTexPspButton;
    resources.caption_texture = kTexKyaramoji;
    delete title;
    title = new CTitlePlate();
    title->width = width;
    title->title = 6;
    title->layer = layer;
    title->visible = 1;
    // The plate points into this window, so it must not outlive it; Release deletes it.
    title->resources = &resources;
    return 1;
}

void CNormalWindow::Release() {
    Close();
    if (resources.group >= 0) {
        CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
        sm->ReleaseGroup(resources.group);
        CSharedInstance<CSpriteMng>::Release();
    }
    // With the group at -1 and the title null, the destructor can run Release again after an
    // explicit call without giving anything back twice.
    resources.group = -1;
    delete title;
    title = nullptr;
}

void CNormalWindow::Open() { ratio.Set(10, 1.0f); }
void CNormalWindow::Close() { ratio.Set(10, 0.0f); }
void CNormalWindow::Update() { ratio.Update(); }

void CNormalWindow::Draw() {
    const float r = ratio.value;
    if (r <= 0.0f) return;
    // Height 108 gives 2 rows between the two caps of 50. A remainder is dropped, so height 110
    // also draws 108 pixels.
    const int32_t rows = (height - 100) / 4;
    const auto sw = static_cast<int32_t>(static_cast<float>(width) * r);
    // Sizes are truncated, so below a ratio of 0.25 the rows are 0 high and only the caps have
    // height.
    const auto row_h = static_cast<int32_t>(4.0f * r);
    const auto cap_h = static_cast<int32_t>(50.0f * r);
    const auto left = static_cast<int32_t>(static_cast<float>(x) + (static_cast<float>(width) - static_cast<float>(width) * r) / 2.0f);
    auto top = static_cast<int32_t>(static_cast<float>(y) + (static_cast<float>(height) - static_cast<float>(height) * r) / 2.0f);
    {
        CRecordRun run;
        run.Tex(kTexWindow, -1, left, top, sw, cap_h, TexRect{0, 0, 242, 50}, false);
        top += cap_h;
        for (int32_t i = 0; i < rows; ++i, top += row_h)
            run.Tex(kTexWindow, -1, left, top, sw, row_h, TexRect{0, 50, 242, 54}, false);
        run.Tex(kTexWindow, -1, left, top, sw, cap_h, TexRect{0, 54, 242, 104}, false);
        run.Finish(layer);
    }
    if (r >= 1.0f && title != nullptr) title->Draw();
}
