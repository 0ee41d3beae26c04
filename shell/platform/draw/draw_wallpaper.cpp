// The wallpaper: the picture that frames the game's picture, chosen by the
// wallpaper setting from a table of two sets of 19 titles.
#include <string>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/tile_background.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"

using namespace psx_draw_internal;

namespace {

constexpr int32_t kTitles = 19;
constexpr const char* kWallTitles[kTitles] = {
    "VANTREL",  "WESTRAL", "ORBENTH",  "PRILLON", "MANTIRE", "DOVERIK", "TESSLOR",
    "PELLAM",   "FENNIMOR", "QUINDARO", "FELDRISS", "BRASK",  "HARROWIN", "QZ3",
    "QZ3W",     "QZ3G",    "BELMOTH",  "OLM",     "SARNETH",
};

struct WallpaperTable {
    std::string rows[kWallpaperRows];
    WallpaperTable() {
        for (int32_t i = 0; i < kTitles; ++i) {
            rows[i] = std::string("DATA/WALL/USA/") + kWallTitles[i] + ".AIM";
            rows[kTitles + i] = std::string("DATA/WALL/USA/") + kWallTitles[i] + "_2.AIM";
        }
    }
};
const WallpaperTable& table() {
    static const WallpaperTable t;
    return t;
}

// The image the first draw chose (empty: none yet).
std::string g_chosen;

// The wallpaper's tile background: a still picture on layer 0, made at the
// first draw and kept to the end of the run (the next run's reset deletes it).
CTileBackground* g_background = nullptr;

}  // namespace

const char* wallpaper_table_row(int32_t row) {
    return (row >= 0 && row < kWallpaperRows) ? table().rows[row].c_str() : nullptr;
}

SHELL_REPLACEABLE const char* wallpaper_image_name() {
    const int32_t title = game_title_index();
    if (title < 0 || title >= kTitles) return nullptr;
    return wallpaper_table_row(settings_wallpaper_set() == 1 ? title : kTitles + title);
}

SHELL_REPLACEABLE void wallpaper_frame_draw() {
    if (g_flags.wallpaper_counter >= 3 || settings_wallpaper_set() == 0 || settings_screen_size() == 2 ||
        !g_flags.wallpaper_enabled)
        return;
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    tm->Unbind();
    CSharedInstance<CTextureMng>::Release();
    if (!g_flags.wallpaper_loaded) {
        const char* name = wallpaper_image_name();
        if (name == nullptr) return;
        g_chosen = name;
        g_flags.wallpaper_loaded = 1;
    }
    psx_draw_internal::wallpaper_background_show(g_chosen.c_str());
}

void psx_draw_internal::wallpaper_background_show(const char* image) {
    if (g_background == nullptr) {
        if (image == nullptr) return;
        g_background = new CTileBackground(image, 0, 0, 1, 0.0f, 0.0f);
    }
    // The game's picture is composed over the hole afterwards.
    const PsxLayoutRect& hole = psx_layout_rect();
    g_background->SetOrientation(settings_display_mode() == 2 ? 1 : 0);
    g_background->SetHole(hole.left, hole.top, hole.right, hole.bottom);
    g_background->Update();
    g_background->Draw();
    CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
    m->DrawLayer(0);
    m->ResetTags();
    CSharedInstance<CSpriteMng>::Release();
}

void wallpaper_frame_enable(int32_t flag) { g_flags.wallpaper_enabled = flag != 0; }
int32_t wallpaper_frame_enabled() { return g_flags.wallpaper_enabled; }
void wallpaper_frame_reset() { g_flags.wallpaper_counter = 0; }

void psx_wallpaper_forget() { g_chosen.clear(); }

void psx_draw_internal::wallpaper_background_forget() {
    delete g_background;
    g_background = nullptr;
}
