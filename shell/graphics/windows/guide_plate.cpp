/*
 * Wraps one guide window together with window resources owned by the plate, so a screen can show a
 * button guide directly. Create builds the window, Open and Close only switch the state, and Draw
 * needs both an open state and a window.
 */
#include "shell/graphics/windows/guide_plate.h"

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/singleton.h"

CGuidePlate::~CGuidePlate() { Destroy(); }

int CGuidePlate::Create(int32_t bar_layer, int32_t text_layer) {
    if (window != nullptr) debug_printf("CGuidePlate::Create() _window don't call destroy\n");
    resources.rotated = 0;
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    if (resources.group >= 0) sm->ReleaseGroup(resources.group);  // created twice: no group left behind
    resources.group = sm->CreateGroup();
    CSharedInstance<CSpriteMng>::Release();
    resources.window_texture = kTexWindow;
    resources.button_texture = kTexPspButton;
    resources.caption_texture = kTexKyaramoji;
    delete window;  // a second Create without Destroy: the caller's error, but no leak
    window = new CGuideWindow();
    // The window keeps a pointer into the plate, and SetGuide below reads the rotation and the bar
    // layer, so these fields are filled in first.
    window->resources = &resources;
    window->bar_layer = bar_layer;
    window->text_layer = text_layer;
    window->SetGuide(guide_type);
    return 1;
}

void CGuidePlate::Destroy() {
    if (resources.group >= 0) {
        CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
        sm->ReleaseGroup(resources.group);
        CSharedInstance<CSpriteMng>::Release();
    }
    // The -1 lets Destroy run again, as the destructor does after an explicit call, without
    // releasing the group twice.
    resources.group = -1;
    delete window;
    window = nullptr;
    state = kGuidePlateNone;
}

void CGuidePlate::Open() {
    state = kGuidePlateOpen;
    if (window == nullptr) debug_printf("CGuidePlate::Open() _window is NULL\n");
}

void CGuidePlate::Close() {
    state = kGuidePlateClosed;
    if (window == nullptr) debug_printf("CGuidePlate::Close() _window is NULL\n");
}

void CGuidePlate::Draw() {
    if (state == kGuidePlateOpen && window != nullptr) window->Draw();
}
