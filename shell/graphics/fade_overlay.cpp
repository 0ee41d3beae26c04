// The screen overlay and its fades.
#include "shell/graphics/fade_overlay.h"

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/shell_reset.h"

namespace {

// Kept by overlay_shutdown and used again by the next overlay_init; overlay_reset deletes it.
CObjectList* g_list = nullptr;
CFadeOverlay* g_overlay = nullptr;

// The effect volume (0-128) and the music gain (0-1) for an alpha.
void sound_follow(int32_t alpha) {
    // Alpha 0 gives 127 and alpha 255 gives 127 - 127 = 0; the full 128 comes from sound_restore.
    sound_api_se_volume(127 - alpha / 2);
    bgm_set_volume_scale(1.0f - static_cast<float>(alpha) / 255.0f);
}

void sound_restore() {
    sound_api_se_volume(128);
    bgm_set_volume_scale(1.0f);
}

}  // namespace

CFadeOverlay::~CFadeOverlay() { Detach(); }

// Appends the alpha alone. overlay_init appends the overlay itself just before, which puts it
// ahead of its alpha.
void CFadeOverlay::Attach(CObjectList* to) {
    list = to;
    alpha.value = 0;
    alpha.target = 0;
    alpha.step = 0;
    alpha.frames = 0;
    alpha.flags = kListUpdatePass;
    list->Append(&alpha);
    colour = 0xFF000000u;
    delay = 0;
    x = y = width = height = 0;
}

void CFadeOverlay::Detach() {
    if (list == nullptr) return;
    list->Remove(this);
    list->Remove(&alpha);
    list = nullptr;
}

void CFadeOverlay::StartFade(int32_t d, uint32_t argb, int32_t frames) {
    // The step is worked out from the alpha's present value, so a new fade carries on from one
    // under way. From 0 to 255 over 30 frames the step is 8: 29 updates reach 232 and the last
    // lands on 255.
    alpha.Set(frames, static_cast<int32_t>(argb >> 24));
    if (!alpha.Moving()) return;  // refused: the overlay stays as it was
    // A delay of 0 would leave the fade waiting for ever.
    delay = d < 1 ? 1 : d;
    colour = argb & 0x00FFFFFFu;
    // The alpha now waits with its frames already set; Update makes it alive when the delay has
    // run out.
    alpha.flags &= ~kListAlive;
}

// The sound takes the alpha as it stands before this pass's step, during the delay too. The first
// pass after the last step sets the sound back to full, and clearing the alive bit keeps later
// passes from repeating that.
void CFadeOverlay::Update() {
    if (alpha.Moving()) {
        sound_follow(alpha.value);
        if (delay != 0 && --delay == 0) alpha.flags |= kListAlive | kListUpdatePass;
    } else if (alpha.flags & kListAlive) {
        sound_restore();
        alpha.flags &= ~kListAlive;
    }
}

void CFadeOverlay::Draw() {
    if (alpha.value == 0) return;
    CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
    if (m->PrimRoom() >= sizeof(SprRectFlat)) {
        auto* r = static_cast<SprRectFlat*>(m->GetPrimCursor());
        r->head = spr_header(kSprRectFlat, -1);
        r->head.blend = kSprBlendAlpha;
        r->x = x, r->y = y, r->w = width, r->h = height;
        // The OR needs an empty top byte in colour. StartFade clears it, and the 0xFF from Attach
        // doesn't get here because the alpha is still 0 then.
        r->color = colour | static_cast<uint32_t>(alpha.value & 0xFF) << 24;
        m->SetPrimBuffer(&kOverlayLayer, r + 1, 1);
    }
    CSharedInstance<CSpriteMng>::Release();
}

CFadeOverlay* overlay_object() { return g_overlay; }

void overlay_init() {
    if (g_overlay != nullptr) return;
    if (g_list == nullptr) g_list = new CObjectList();
    g_overlay = new CFadeOverlay();
    g_list->Append(g_overlay);
    g_overlay->Attach(g_list);
    g_overlay->flags = kListAlive | kListUpdatePass | kListDrawPass;
}

void overlay_shutdown() {
    delete g_overlay;  // leaves the list on its way
    g_overlay = nullptr;
}

void overlay_update() {
    if (g_overlay != nullptr) g_list->UpdateAll();
}

void overlay_draw() {
    if (g_overlay != nullptr) g_list->DrawAll();
}

void overlay_set_rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (g_overlay == nullptr) return;
    g_overlay->x = x, g_overlay->y = y, g_overlay->width = w, g_overlay->height = h;
}

void overlay_start_fade(int32_t delay, uint32_t argb, int32_t frames) {
    if (g_overlay != nullptr) g_overlay->StartFade(delay, argb, frames);
}

void overlay_set_colour(uint32_t argb) { overlay_start_fade(1, argb, 1); }

// Also true during the delay, since StartFade sets the frames at once.
int32_t overlay_is_fading() { return g_overlay != nullptr && g_overlay->alpha.Moving() ? 1 : 0; }

// The overlay goes first: its destructor takes it and its alpha out of the list, which must still
// exist.
void overlay_reset() {
    overlay_shutdown();
    delete g_list;
    g_list = nullptr;
}
