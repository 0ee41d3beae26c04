/*
 * Runs a timed picture as two phases, with Update advancing the state and Draw only reading it.
 * Update keeps asking for the picture's texture until it has a slot, counts every call, and on the
 * last one returns the pad, frees the slot and moves to phase 1. Draw then chooses by phase and
 * slot between the sprite and a black fill.
 */
#include "shell/graphics/menus/thank_you_scene.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/util/singleton.h"

namespace {
constexpr int32_t kPictureLayer = 2;
constexpr int32_t kBlackLayer = 1;
constexpr uint32_t kBlack = 0xFF000000;
}  // namespace

CThankYouScene::~CThankYouScene() { Terminate(); }

int32_t CThankYouScene::Update() {
    if (phase == 1) return kSceneFinished;
    if (phase != 0) return kSceneDraw;
    if (slot == -1) {
        // No free slot: tried again next update; the count goes on regardless.
        CSharedRef<CTextureMng> tm;
        slot = tm->Load(kPicture);
    }
    // The last counted update still returns kSceneDraw, so one draw in phase 1 follows before the
    // next update reports the end.
    if (++counter == kUpdates) {
        scene_release_pad();
        Terminate();
        phase = 1;
    }
    return kSceneDraw;
}

void CThankYouScene::Draw() {
    {
        CSharedRef<CTextureMng> tm;
        tm->Unbind();
    }
    CSharedRef<CWindowMng> wm;
    if (phase == 1) {
        wm->FillScreen(kBlack, kBlackLayer);
        return;
    }
    if (phase != 0) return;
    if (slot == -1) {
        // Without the picture the screen stays black rather than showing an
        // untextured sprite.
        wm->FillScreen(kBlack, kPictureLayer);
        return;
    }
    CRecordRun run;
    run.Tex(slot, -1, 0, 0, 480, 272, TexRect{0, 0, 480, 272}, false);
    run.Finish(kPictureLayer);
}

void CThankYouScene::Terminate() {
    // Update and the destructor both come here; the -1 guard makes the second call do nothing.
    if (slot == -1) return;
    CSharedRef<CTextureMng> tm;
    tm->Release(slot);
    slot = -1;
}

CScene* scene_make_thank_you(int32_t) { return new CThankYouScene; }
