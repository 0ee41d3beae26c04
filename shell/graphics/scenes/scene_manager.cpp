/*
 * Requests enter a fixed queue, and creating a scene turns the oldest into an object held both in
 * its class's slot and on top of the stack. Update ages the pad blocks, reads SELECT and START,
 * then opens a request; a scene on the stack leads into RunModal, which loops until the stack is
 * empty. Slot and stack entry point at the same object, so PopScene clears them together. The free
 * functions at the end forward to one shared manager.
 */
#include "shell/graphics/scenes/scene_manager.h"

#include "shell/graphics/scenes/scene_windows.h"
#include "shell/platform/controller.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"

namespace {

constexpr int32_t kButtonStart = 0x4000;   // key-state bits of the shell's buttons
constexpr int32_t kButtonSelect = 0x8000;
constexpr uint16_t kAllButtons = 0xFFFF;

SceneFrameFunction g_present = nullptr;
SceneFrameFunction g_exit = nullptr;

SystemDataRef& system_data() {
    static SystemDataRef ref;
    return ref;
}

bool is_message_box(int32_t id) { return id >= kSceneMessageBoxFirst && id <= kSceneMessageBoxLast; }

// The next display mode and screen size of the SELECT cycle; a mode the
// cycle does not know keeps both.
void next_layout(int32_t mode, int32_t size, int32_t* newMode, int32_t* newSize) {
    *newMode = mode;
    *newSize = size;
    switch (mode) {
        case 0: *newMode = size == 1 ? 2 : 1; *newSize = size == 1 ? 2 : 1; break;
        case 1: *newMode = 0; break;
        case 2:
            if (size == 1) { *newMode = 1; *newSize = 0; }
            else { *newSize = (size + 1) % 3; }
            break;
        case 3: *newSize = (size + 1) % 3; break;
        default: break;
    }
}

}  // namespace

// ---- Construction and the queue -----------------------------------------------------

CSceneManager::CSceneManager() {
    for (int32_t& r : request_) r = -1;
}

CSceneManager::~CSceneManager() { ReleaseScenes(); }

CScene* CSceneManager::Object(int32_t sceneClass) const {
    return (sceneClass >= 0 && sceneClass < kSceneClassCount) ? objects_[sceneClass] : nullptr;
}

// Ids of one class get the same slot: 10 and 16 both lead to the save class's entry, so one being
// open keeps the other out.
SHELL_REPLACEABLE CScene** CSceneManager::CacheSlot(int32_t id) {
    const int32_t cls = scene_class_of(id);
    return cls >= 0 ? &objects_[cls] : nullptr;
}

// The value -1 marks a free place, so pushing -1 leaves the queue as it was.
void CSceneManager::PushRequest(int32_t id) {
    for (int32_t& r : request_) {
        if (r == -1) {
            r = id;
            return;
        }
    }
    // All ten taken: the request is lost.
}

void CSceneManager::PopRequest() {
    for (int32_t i = 0; i + 1 < kSceneQueueSize; ++i) request_[i] = request_[i + 1];
    request_[kSceneQueueSize - 1] = -1;
}

// ---- Opening and closing ------------------------------------------------------------

bool CSceneManager::ExtraConditionHolds(int32_t id) {
    CSystemData& sd = *system_data();
    if (id >= kScenePlayModeFirst && id <= kScenePlayModeLast)
        return sd.playMode == 3 && !play_recorder_recording();
    if (id >= kSceneSaveFirst && id <= kSceneSaveLast) return sd.gameSharing != 1;
    return true;
}

SHELL_REPLACEABLE int32_t CSceneManager::CreateScene() { return CreateSceneWith(nullptr); }

int32_t CSceneManager::CreateSceneWith(SceneCreateStep before_create) {
    // The exit is tested before the queue, so while it is asked for no request is taken, even if
    // g_exit returns.
    if (system_data()->exitRequested) {
        if (g_exit != nullptr) g_exit();
        return -1;
    }
    const int32_t id = request_[0];
    if (id == -1) return 0;
    if (top_ >= kSceneStackSize - 1) return -1;  // ten open: the request waits
    CScene** slot = CacheSlot(id);
    const SceneFactory factory = scene_factory(id);
    // A request that fails here is still popped below, so it cannot block those behind it. With
    // scene 4 open, a request for 5 finds the shared slot filled and is dropped.
    if (slot != nullptr && factory != nullptr && *slot == nullptr && ExtraConditionHolds(id)) {
        if (id == kSceneResult) {
            sound_api_bgm_stop();
            sound_api_se_stop_all();
        }
        if (before_create != nullptr) before_create(id);
        // A factory may return null; then slot and stack stay untouched and the request is still
        // used up.
        if (CScene* scene = factory(id)) {
            *slot = scene;
            ++top_;
            stack_[top_] = {id, scene};
        }
    }
    PopRequest();
    return 1;
}

void CSceneManager::PopScene() {
    if (top_ < 0) return;
    StackEntry& e = stack_[top_];
    // Terminate and Answer need the live object, so both come before the delete. Clearing the slot
    // afterwards lets the same class open again.
    e.scene->Terminate();
    // The scene's answer is turned round here: Answer() 0, the first choice, is stored as 1 and
    // other values as 0. Closing a scene that is no message box leaves _answer alone.
    if (is_message_box(e.id)) _answer = e.scene->Answer() == 0 ? 1 : 0;
    CScene** slot = CacheSlot(e.id);
    delete e.scene;
    if (slot != nullptr) *slot = nullptr;
    e = {};
    --top_;
}

// ---- The frame step -----------------------------------------------------------------

void CSceneManager::Update() {
    // The hold is renewed on every Update while the count runs. A block of 3 goes 3, 2, 1, 0 over
    // three Updates, and the holds are cleared on the third.
    for (int32_t pad = 0; pad < kScenePads; ++pad) {
        if (padblock_[pad] == 0) continue;
        psx_pad_hold_until_release(kAllButtons, pad);
        if (--padblock_[pad] == 0) psx_pad_clear_holds(pad);
    }
    CycleDisplay();
    // START is read before CreateScene, so with an empty queue the pause menu opens in this same
    // Update.
    CheckMenuButton();
    save_content_update();
    CreateScene();
    if (top_ != -1) RunModal();
}

SHELL_REPLACEABLE void scene_status_display_hook(int32_t) {}

void CSceneManager::RunModal() {
    scene_status_display_hook(0);
    // Tested once, for the scene that starts the run: a run begun by the lobby does not pause the
    // sound.
    if (stack_[top_].id != kSceneLobby) sound_api_pause_all();
    play_recorder_pause_clock();
    scene_windows_begin();
    _answer = -1;
    while (top_ != -1) {
        const int32_t result = stack_[top_].scene->Update();
        if (result == kSceneFinished) {
            PopScene();
            // The next request is tried before the loop tests the stack, so a scene queued by the
            // last one continues this run without a game frame between. No frame is presented for
            // the finished pass.
            CreateScene();
            continue;
        }
        if (result == kSceneDraw) stack_[top_].scene->Draw();
        scene_windows_draw_all();
        if (g_present != nullptr) g_present();
        // Update does not return during the run, so the save content is stepped here as well.
        save_content_update();
        CreateScene();
    }
    scene_windows_end();
    play_recorder_resume_clock();
    sound_api_resume_all();
    scene_status_display_hook(1);
}

void CSceneManager::CheckMenuButton() {
    // The frame lock gathers the standing locks and those touched by SetMenuLock, and is emptied
    // after one check. After pad 1 is unlocked, the next check still ignores its START and the one
    // after accepts it.
    framelock_ |= menulock_;
    CSystemData& sd = *system_data();
    for (int32_t pad = 0; pad < kScenePads; ++pad) {
        if (framelock_ & (1u << pad)) continue;
        if ((key_states[pad].pressed & kButtonStart) == 0) continue;
        const bool local = sd.playMode == 0;
        // The range of localPlayer is tested before it indexes playerState.
        const bool joined = sd.playMode == 2 && sd.localPlayer >= 0 && sd.localPlayer < kPlayerCount &&
                            sd.playerState[sd.localPlayer] == 1;
        if (local || joined) PushRequest(kScenePause);
    }
    framelock_ = 0;
}

void CSceneManager::CycleDisplay() { display_mode_switch(); }

SHELL_REPLACEABLE void display_mode_switch() {
    CSystemData& sd = *system_data();
    if (sd.playMode == 1) return;
    if ((key_states[0].pressed & kButtonSelect) == 0) return;
    int32_t mode = 0, size = 0;
    next_layout(settings_display_mode(), settings_screen_size(), &mode, &size);
    // A mode the cycle does not know keeps its layout, but the rest of the
    // step runs all the same: the words written back, the stick's directions
    // and the key configuration set again.
    settings_set_display_mode(mode);
    settings_set_screen_size(size);
    const int32_t player = sd.localPlayer;
    // The mode here is the new one: a step from 0/1 to 2/2 passes 1 when the stick option is 1,
    // and a step out of mode 2 passes 0.
    key_config_select_directions(mode == 2 && settings_stick_option(player) == 1 ? 1 : 0);
    settings_apply_key_config(0, player);
}

// ---- Start, locks and the pads -------------------------------------------------------

void CSceneManager::Start() {
    if (!started_) {
        scene_windows_load();
        started_ = true;
    }
    BlockPad(kPadBlockFramesAtStart, 0);
}

// Bits exist for pads 0 and 1 alone, so pad 2 changes nothing. The frame lock is set whatever the
// value, even when the standing lock is kept.
void CSceneManager::SetMenuLock(int32_t value, int32_t pad) {
    for (int32_t p = 0; p < 2; ++p) {
        if (pad != p && pad != -1) continue;
        const uint32_t bit = 1u << p;
        if (value == -1) menulock_ |= bit;
        else if (value == 0) menulock_ &= ~bit;
        framelock_ |= bit;
    }
}

void CSceneManager::BlockPad(int32_t frames, int32_t pad) {
    if (pad < 0 || pad >= kScenePads) return;
    padblock_[pad] = frames;
    if (frames != 0) psx_pad_hold_until_release(kAllButtons, pad);
    else psx_pad_clear_holds(pad);
}

// Answers for the lobby alone; any other id gives false even while its scene is open.
bool CSceneManager::IsOpen(int32_t id) {
    if (id != kSceneLobby) return false;
    CScene** slot = CacheSlot(kSceneLobby);
    return slot != nullptr && *slot != nullptr;
}

// Deletes the objects without Terminate and leaves the stack as it is. Resetting started_ makes
// the next Start load the windows again.
void CSceneManager::ReleaseScenes() {
    // Ids that share a slot find it empty after the first.
    for (int32_t id = 0; id < kSceneIdCount; ++id) {
        CScene** slot = CacheSlot(id);
        if (slot == nullptr) continue;
        delete *slot;
        *slot = nullptr;
    }
    scene_windows_release();
    started_ = false;
}

// ---- Hooks and the global entries -------------------------------------------------------

void scene_manager_set_frame_present(SceneFrameFunction present) { g_present = present; }
void scene_manager_set_exit(SceneFrameFunction exit) { g_exit = exit; }

namespace {

// Each entry holds a reference for the call, like every shell service; the
// reference this unit keeps from its first use keeps the manager for the run.
CSharedRef<CSceneManager>& held() {
    static CSharedRef<CSceneManager> ref;
    return ref;
}

CSceneManager& manager() { return *held(); }

}  // namespace

void scene_request(int32_t id) { manager().PushRequest(id); }
void scene_update() { manager().Update(); }
void scene_manager_start() { manager().Start(); }
// The two arguments change places on the way to SetMenuLock.
void scene_set_menu_lock(int32_t pad, int32_t value) { manager().SetMenuLock(value, pad); }
void scene_block_pad(int32_t frames, int32_t pad) { manager().BlockPad(frames, pad); }
void scene_release_pad() { manager().BlockPad(0, 0); }
int32_t scene_is_open(int32_t id) { return manager().IsOpen(id) ? 1 : 0; }

SHELL_REPLACEABLE void scene_request_menu(int32_t type) {
    static constexpr int32_t kSceneOfType[8] = {5, -1, 0, -1, 3, 1, 6, 2};
    if (type < 0 || type >= 8 || kSceneOfType[type] < 0) return;
    scene_request(kSceneOfType[type]);
}

// Existing() does not create a manager, so callers must handle null.
CSceneManager* scene_manager() { return CSharedInstance<CSceneManager>::Existing(); }

void scene_push_request(int32_t id) {
    if (CSceneManager* m = scene_manager()) m->PushRequest(id);
    else scene_request(id);
}

int32_t scene_take_answer() {
    CSceneManager* m = scene_manager();
    if (m == nullptr) return -1;
    const int32_t answer = m->_answer;
    // Reading uses the answer up: a second call gives -1 until another message box closes.
    m->_answer = -1;
    return answer;
}

// Scenes are popped first, so no stack entry outlives its object. The queue and _answer are reset
// afterwards because closing a scene can change them.
void CSceneManager::Clear() {
    while (top_ != -1) PopScene();
    ReleaseScenes();
    for (int32_t& r : request_) r = -1;
    menulock_ = framelock_ = 0;
    for (int32_t& b : padblock_) b = 0;
    _answer = 0;
}

// Test support (shell/shell_reset.h): a fresh manager with no scene, no
// request and no hook, and the table's rows as the program has them.
void scene_manager_reset() {
    if (CSceneManager* m = CSharedInstance<CSceneManager>::Existing()) m->Clear();
    g_present = nullptr;
    g_exit = nullptr;
    scene_table_reset();
}
