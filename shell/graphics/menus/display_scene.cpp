/*
 * Runs the settings window for the display mode and the screen size. Changes go straight into the
 * shared system data while the window is open, and DrawRows reads them back from there, so the
 * scene holds no edited copy. Init notes the opening values; the back key writes them back, while
 * the decide key leaves the new ones, and both set the step that tears the window down. Closed
 * then passes the resulting mode on to the window manager and the key directions.
 */
#include "shell/graphics/menus/display_scene.h"

#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/replaceable.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/controller.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace {

constexpr SettingsWindowLayout kLayout{200, 72, 7};
constexpr int32_t kRowX = 100, kRowWidth = 80, kLabelX = 28;
constexpr int32_t kRowY[2] = {30, 46};
constexpr int32_t kRowLabel[2] = {24, 23};  // "Display mode", "Screen size"

constexpr int32_t kSoundBack = 0, kSoundCursor = 1, kSoundDecide = 2, kSoundChange = 5;

// The texts of the values; a value outside the table shows none.
constexpr int32_t kModeText[4] = {17, 18, 19, 17};
constexpr int32_t kSizeText[3] = {20, 21, 22};
constexpr int32_t kFullScreen = 2;

int32_t text_of(const int32_t* table, int32_t count, int32_t value) {
    return value >= 0 && value < count ? table[value] : -1;
}

}  // namespace

CDisplayScene::CDisplayScene() : CSettingsWindowScene(kLayout) {}

CDisplayScene::~CDisplayScene() { Terminate(); }

int32_t CDisplayScene::Update() { return display_scene_update(*this); }

// The qualified call goes straight to the base class. A plain scene.Update() would come back here
// through the override and recurse without end.
SHELL_REPLACEABLE int32_t display_scene_update(CDisplayScene& scene) { return scene.CSettingsWindowScene::Update(); }

void CDisplayScene::Init() {
    OpenFrameWindow();
    SystemDataRef sd;
    // In the fixed mode the cursor starts on the size row and InputStep doesn't let it leave, so
    // the mode row can't be reached.
    cursor = sd->GetDisplayMode() == kDisplayModeFixed ? kDisplayRowSize : kDisplayRowMode;
    opening_mode = sd->GetDisplayMode();
    opening_size = sd->GetScreenSize();
}

void CDisplayScene::AddWidgets() {
    for (int32_t row = 0; row < 2; ++row) list->SetItem(row, kRowX, kRowY[row], kRowWidth);
}

void CDisplayScene::InputStep() {
    SystemDataRef sd;
    const KeyState& keys = key_states[0];
    if (sd->GetDisplayMode() != kDisplayModeFixed &&
        ((keys.pressed | keys.repeat) & (directions.previous | directions.next)) != 0) {
        // With two rows, previous and next both come down to flipping between 0 and 1.
        cursor ^= 1;
        menu_se_play(kSoundCursor);
    }
    list->Select(cursor);

    // Repeats are left out here, unlike for the cursor, so a held key changes the value once.
    // Increase wins when both directions are pressed.
    if ((keys.pressed & directions.increase) != 0) {
        Change(1);
    } else if ((keys.pressed & directions.decrease) != 0) {
        // Two steps forward in a cycle of three are one step back: 0 goes to 2, and 2 goes to (2 +
        // 2) % 3 = 1.
        Change(2);
    }

    // Both are tested: back and decide in one frame restore the old values
    // and sound both.
    if ((keys.pressed & kKeyBack) != 0) {
        menu_se_play(kSoundBack);
        // This comes after Change, so a value altered in the same frame is undone as well.
        sd->SetDisplayMode(opening_mode);
        sd->SetScreenSize(opening_size);
        step = kSettingsStepTearDown;
    }
    if ((keys.pressed & kKeyDecide) != 0) {
        menu_se_play(kSoundDecide);
        step = kSettingsStepTearDown;
    }
}

void CDisplayScene::Change(int32_t by) {
    menu_se_play(kSoundChange);  // also when nothing changes
    SystemDataRef sd;
    const int32_t mode = sd->GetDisplayMode();
    const int32_t size = sd->GetScreenSize();
    if (cursor == kDisplayRowMode) {
        if (mode == kDisplayModeFixed) return;
        const int32_t next = (mode + by) % 3;
        sd->SetDisplayMode(next);
        // The full screen is offered only with the rotated picture.
        if (next != kDisplayModeRotated && size == kFullScreen) sd->SetScreenSize(0);
        return;
    }
    // These two modes cycle through all three sizes. In the others size 0 goes to 1 and anything
    // else to 0, so both directions do the same and the full screen can't be picked.
    if (mode == kDisplayModeRotated || mode == kDisplayModeFixed) {
        sd->SetScreenSize((size + by) % 3);
    } else {
        sd->SetScreenSize(size == 0 ? 1 : 0);
    }
}

void CDisplayScene::DrawRows() {
    SystemDataRef sd;
    const int32_t mode = sd->GetDisplayMode();
    list->SetText(kDisplayRowMode, kMesMenu, text_of(kModeText, 4, mode));
    list->SetText(kDisplayRowSize, kMesMenu, text_of(kSizeText, 3, sd->GetScreenSize()));

    CSharedRef<CMessageManager> mm;
    CSharedRef<CWindowMng> wm;
    mm->SetScaleMode(kSettingsTextScaleMode);
    // Grey marks the mode row as locked in the fixed mode; the colour serves both the label and
    // the value.
    const uint32_t colour[2] = {mode == kDisplayModeFixed ? kSettingsTextGrey : kSettingsTextBlack,
                                kSettingsTextBlack};
    for (int32_t row = 0; row < 2; ++row) {
        mm->display_mode = Rotated() != 0 ? kMesDisplayRotated : kMesDisplayNormal;
        mm->DrawAligned(kMesMenu, kRowLabel[row], kLabelX, kRowY[row], 2, colour[row], wm->Resources().group, 0);
        list->DrawText(row, colour[row], 1, 1);
    }
}

// The menus that follow, and the pad's directions, take the display mode
// the screen leaves behind.
void CDisplayScene::Closed() {
    SystemDataRef sd;
    CSharedRef<CWindowMng> wm;
    if (sd->GetDisplayMode() == kDisplayModeRotated) {
        *wm->RotatedFlag() = 1;
        // Option 1 of the local player's stick setting selects direction set 1, other options set
        // 0. Outside the rotated mode the option isn't consulted and set 0 is used.
        key_config_select_directions(settings_stick_option(sd->localPlayer) == 1 ? 1 : 0);
    } else {
        *wm->RotatedFlag() = 0;
        key_config_select_directions(0);
    }
    settings_apply_key_config(0, sd->localPlayer);
}

// The argument is ignored, and the caller receives a newly allocated scene.
CScene* scene_make_display(int32_t) { return new CDisplayScene; }
