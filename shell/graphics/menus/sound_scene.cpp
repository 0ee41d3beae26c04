/*
 * Runs the volume screen on top of the base class's window steps, which call Init, AddWidgets,
 * InputStep and DrawRows in turn. The edited levels live in the scene's own members, and the
 * settings store is written only on decide, so back can reload the old masters from it. Both ways
 * out set the step to tear-down and leave the closing to the base class.
 */
#include "shell/graphics/menus/sound_scene.h"

#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/controller.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"

namespace {

constexpr SettingsWindowLayout kLayout{216, 150, 8};
constexpr int32_t kRowX = 10, kRowWidth = 80;
constexpr int32_t kRowY[2] = {46, 94};
constexpr int32_t kGaugeY[2] = {62, 110};
constexpr int32_t kRowText[2] = {25, 26};  // "BGM", "SE"

constexpr int32_t kSoundBack = 0, kSoundCursor = 1, kSoundDecide = 2, kSoundPreview = 21;
constexpr int32_t kFullVolume = 127;
constexpr double kVolumeStep = 0.01;

// How long increase or decrease has been held: 0 on the first frame, -1 while
// neither is. One count for the module, kept from one opening to the next.
int32_t g_hold = -1;

float clamp_volume(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

void sound_scene_reset() { g_hold = -1; }

CSoundScene::CSoundScene() : CSettingsWindowScene(kLayout) {}

// Terminate has to run here: once the base destructor is reached, the virtual DestroyWidgets
// resolves to the base's empty one and the gauges would leak.
CSoundScene::~CSoundScene() { Terminate(); }

void CSoundScene::Init() {
    cursor = kSoundRowBgm;
    bgm_volume = settings_bgm_master_volume();
    se_volume = settings_se_master_volume();
    OpenFrameWindow();
}

void CSoundScene::AddWidgets() {
    for (int32_t row = 0; row < 2; ++row) {
        list->SetItem(row, kRowX, kRowY[row], kRowWidth);
        list->SetText(row, kMesMenu, kRowText[row]);
    }
    gauges = new CGaugeList(2);
    for (int32_t row = 0; row < 2; ++row) gauges->SetPosition(row, kRowX, kGaugeY[row]);
    AddWidget(gauges);
}

// Clearing the pointer lets this run again, since deleting null does nothing.
void CSoundScene::DestroyWidgets() {
    delete gauges;
    gauges = nullptr;
}

void CSoundScene::InputStep() {
    const KeyState& keys = key_states[0];
    // With two rows, previous and next are the same flip, and both at once still flip only once.
    // The flip comes before the volume edit, so an edit in the same frame lands on the new row.
    if (((keys.pressed | keys.repeat) & (directions.previous | directions.next)) != 0) {
        cursor ^= 1;
        menu_se_play(kSoundCursor);
    }
    list->Select(cursor);

    // The edit is made in double and kept in float, a step a frame.
    if ((keys.held & directions.increase) != 0) {
        ++g_hold;
        RowVolume() = static_cast<float>(static_cast<double>(RowVolume()) + kVolumeStep);
    } else if ((keys.held & directions.decrease) != 0) {
        ++g_hold;
        RowVolume() = static_cast<float>(static_cast<double>(RowVolume()) - kVolumeStep);
    } else {
        g_hold = -1;
    }
    // A step past the end is cut before the gauges or the preview use it: 1.0 plus 0.01 goes back
    // to 1.0. Holding at the limit still counts frames, so previews go on.
    bgm_volume = clamp_volume(bgm_volume);
    se_volume = clamp_volume(se_volume);
    // The cast drops the fraction: a level of 0.756 shows as 75.
    gauges->SetValue(kSoundRowBgm, static_cast<int32_t>(bgm_volume * 100.0f));
    gauges->SetValue(kSoundRowSe, static_cast<int32_t>(se_volume * 100.0f));

    if (g_hold >= 0 && g_hold % kSoundPreviewEvery == 0) Preview();

    CSharedRef<CMenuSe> se;
    // Decide is tested first, so it wins when both buttons arrive in one frame.
    if ((keys.pressed & kKeyDecide) != 0) {
        se->Stop(-1);
        settings_set_bgm_master_volume(bgm_volume);
        settings_set_se_master_volume(se_volume);
        sound_api_set_bgm_master_volume(bgm_volume);
        sound_api_set_se_master_volume(se_volume);
        sound_api_bgm_volume(kBgmVolumeKeep);  // the music takes its new master
        sound_api_se_volume(kFullVolume);
        step = kSettingsStepTearDown;
        menu_se_play(kSoundDecide);
    } else if ((keys.pressed & kKeyBack) != 0) {
        se->Stop(-1);
        sound_api_set_bgm_master_volume(settings_bgm_master_volume());
        sound_api_set_se_master_volume(settings_se_master_volume());
        menu_se_play(kSoundBack);
        step = kSettingsStepTearDown;
    }
}

// The sample sound at the edited level of the cursor's row, then the SE
// master back at the edited SE level.
void CSoundScene::Preview() {
    // The sample is an effect, so even the BGM level is heard through the SE master. With BGM at
    // 0.3 and SE at 0.8 on the BGM row, the master is 0.3 for the sample, then 0.8.
    sound_api_set_se_master_volume(RowVolume());
    CSharedRef<CMenuSe> se;
    se->SetVolume(kFullVolume);
    menu_se_play(kSoundPreview);
    sound_api_set_se_master_volume(se_volume);
}

void CSoundScene::DrawRows() {
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(kSettingsTextScaleMode);
    for (int32_t row = 0; row < 2; ++row) list->DrawText(row, kSettingsTextBlack, 1, 1);
}

CScene* scene_make_sound(int32_t) { return new CSoundScene; }
