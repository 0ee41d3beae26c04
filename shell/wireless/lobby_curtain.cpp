/*
 * Keeps a base picture and its frames as sprites and steps through the frames while the lobby
 * waits. Setup has to come first; it leaves speed at 0, so the picture stands still until a caller
 * raises it. Showing and hiding go through SetHidden, which looks the sprite up by id each time
 * and passes over one the manager does not return.
 */
#include "shell/wireless/lobby_curtain.h"

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/util/singleton.h"

const char* const kLobbyCurtainPictures[kLobbyCurtainSprites] = {
    "DATA/WIRELESS/COM_TUSINMAKU.BG",    "DATA/WIRELESS/COM_TUSINMAKU_01.BG", "DATA/WIRELESS/COM_TUSINMAKU_02.BG",
    "DATA/WIRELESS/COM_TUSINMAKU_03.BG", "DATA/WIRELESS/COM_TUSINMAKU_04.BG", "DATA/WIRELESS/COM_TUSINMAKU_05.BG",
};

CLobbyCurtain::~CLobbyCurtain() { Release(); }

void CLobbyCurtain::SetHidden(int32_t index, bool hidden) {
    const int32_t id = sprites[index];
    if (id < 0) return;
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Existing();
    if (sm == nullptr) return;
    if (CSprSprite* s = sm->Sprite(id)) s->hidden = hidden ? 1 : 0;
}

void CLobbyCurtain::Setup(int32_t layer) {
    CSharedRef<CSpriteMng> sm;
    for (int32_t i = 0; i < kLobbyCurtainSprites; ++i) {
        sprites[i] = sm->CreateSprite(kLobbyCurtainPictures[i], 0);
        if (CSprSprite* s = sm->Sprite(sprites[i])) s->layer = layer;
    }
    SetHidden(0, false);
    step = 1;
    countdown = period;
    speed = 0.0f;
    waiting = 1;
    ShowFrame();
}

void CLobbyCurtain::ShowFrame() {
    for (int32_t i = 1; i <= 5; ++i) SetHidden(i, i != step);
}

void CLobbyCurtain::Update() {
    if (!(speed > 0.0f) || !waiting) return;
    countdown -= speed;
    // The test is strict: with period 60 and speed 1 the countdown is 0 after update 60 and the
    // step changes on update 61.
    if (countdown < 0.0f) {
        step = step >= 6 ? 1 : step + 1;
        countdown = period;
        ShowFrame();
    }
}

void CLobbyCurtain::SetWaiting(bool on) {
    waiting = on ? 1 : 0;
    if (on) {
        SetHidden(0, false);
        ShowFrame();
    } else {
        for (int32_t i = 0; i < kLobbyCurtainSprites; ++i) SetHidden(i, true);
    }
}

void CLobbyCurtain::Release() {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Existing();
    for (int32_t& id : sprites) {
        if (id >= 0 && sm != nullptr) sm->ReleaseSprite(id);
        // Cleared even without a manager, so a second Release, as from the destructor, frees
        // nothing twice.
        id = -1;
    }
}
