/*
 * Covers the screen with copies of one image and makes the pattern drift. The constructor takes a
 * texture and an offset group, and the destructor gives both back. Update changes only the scroll
 * values; Draw writes the whole grid again at fixed positions and puts the scroll, in whole
 * pixels, into the group.
 */
#include "shell/graphics/windows/tile_background.h"

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/util/singleton.h"

namespace {
int32_t ceil_div(int32_t a, int32_t b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

CTileBackground::CTileBackground(const char* image, int32_t layer_, int32_t orientation_, int32_t upload,
                                 float step_x_, float step_y_)
    : layer(layer_), step_x(step_x_), step_y(step_y_) {
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    texture = image != nullptr ? tm->Load(image) : -1;
    group = sm->CreateGroup();
    // The size has to be known before SetOrientation, which returns early while it is zero and
    // would leave both tile counts at 0, so Draw would write no tiles.
    if (texture >= 0) tm->GetImageSize(texture, &tile_width, &tile_height);
    SetOrientation(orientation_);
    if (upload && texture >= 0) tm->Upload(texture);
    CSharedInstance<CSpriteMng>::Release();
    CSharedInstance<CTextureMng>::Release();
}

CTileBackground::~CTileBackground() {
    if (texture != -1) {
        CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
        tm->Release(texture);
        CSharedInstance<CTextureMng>::Release();
    }
    if (group != -1) {
        CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
        sm->ReleaseGroup(group);
        CSharedInstance<CSpriteMng>::Release();
    }
}

void CTileBackground::SetOrientation(int32_t o) {
    orientation = o;
    // An image that did not load has no tiles.
    if (tile_width <= 0 || tile_height <= 0) return;
    if (o == 0) {
        // The extra tile covers the edge that scrolling uncovers: a 64-pixel tile needs 8 columns
        // for 480 pixels, and the ninth fills in while the grid is shifted left.
        tiles_across = ceil_div(480, tile_width) + 1;
        tiles_down = ceil_div(272, tile_height) + 1;
    } else if (o == 1) {
        tiles_across = ceil_div(272, tile_height) + 1;
        tiles_down = ceil_div(480, tile_width) + 1;
    }
}

void CTileBackground::SetHole(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    hole[0] = left, hole[1] = top, hole[2] = right, hole[3] = bottom;
}

void CTileBackground::Update() {
    if (orientation == 0) {
        // The test looks at the value before the step, so the scroll runs slightly past one tile
        // before it restarts: with a 64-pixel tile and a step of 0.5 it goes -64, -64.5, 0.
        scroll_x = scroll_x < static_cast<float>(-tile_width) ? 0.0f : scroll_x - step_x;
    } else if (orientation == 1) {
        scroll_x = scroll_x <= static_cast<float>(tile_width) ? scroll_x + step_x : 0.0f;
    }
    if (orientation == 0 || orientation == 1)
        scroll_y = scroll_y < static_cast<float>(-tile_height) ? 0.0f : scroll_y - step_y;
}

void CTileBackground::Draw() {
    if (texture < 0) return;
    const TexRect src{0, 0, tile_width, tile_height};
    CRecordRun run;
    for (int32_t i = 0; i < tiles_across; ++i)
        for (int32_t j = 0; j < tiles_down; ++j)
            run.Tex(texture, group, i * tile_width, j * tile_height, tile_width, tile_height, src, orientation == 1);
    // The cast cuts towards zero after the half is added, so 2.75 gives 3 and -2.75 gives -2.
    widget_group_move(group, static_cast<float>(static_cast<int32_t>(scroll_x + 0.5f)),
                      static_cast<float>(static_cast<int32_t>(scroll_y + 0.5f)));
    run.Finish(layer);
}
