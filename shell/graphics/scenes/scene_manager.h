// The scene manager: runs the shell's menus and screens over a running game.
// Anyone asks for a scene by number (scene_request); the request waits in a
// queue of ten. Once per game frame, at the end of the ordering-table draw,
// the manager's Update reads the shell's own buttons (START opens the pause
// menu, SELECT on pad 0 cycles the screen layout), opens the oldest request
// and, while any scene is open, runs whole frames of its own: the game's frame
// returns only when the last scene has closed, so the game stays frozen with
// its last picture behind the scenes. Scenes stack (at most ten).
//
// One instance, a reference-counted singleton reached through the functions
// at the end. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"
#include "shell/graphics/scenes/scene_table.h"

constexpr int32_t kSceneQueueSize = 10;
constexpr int32_t kSceneStackSize = 10;
constexpr int32_t kScenePads = 3;
constexpr int32_t kPadBlockFramesAtStart = 30;

class CSceneManagerBase {
public:
    virtual ~CSceneManagerBase() = default;
};

class CSceneManager : public CSceneManagerBase {
public:
    struct StackEntry {
        int32_t id = -1;
        CScene* scene = nullptr;
    };

    CSceneManager();
    ~CSceneManager() override;
    CSceneManager(const CSceneManager&) = delete;
    CSceneManager& operator=(const CSceneManager&) = delete;

    // Queues the id; with ten requests waiting the request is dropped.
    void PushRequest(int32_t id);
    void PopRequest();
    // Opens the oldest request: -1 when the stack is full (the request stays
    // queued) or the program is leaving, 0 when none waits, 1 when one was
    // taken (opened or dropped).
    int32_t CreateScene();
    // The shell's scene creation, with a step run just before the scene
    // object of the request is made (not for a request that opens nothing);
    // a module's CreateScene builds on it.
    using SceneCreateStep = void (*)(int32_t id);
    int32_t CreateSceneWith(SceneCreateStep before_create);
    // Closes the top scene.
    void PopScene();
    // The per-frame step; returns only with no scene open.
    void Update();
    void Start();
    // value -1 locks, 0 unlocks, other leaves the lock; pad 0, 1 or -1 (both).
    void SetMenuLock(int32_t value, int32_t pad);
    void BlockPad(int32_t frames, int32_t pad);
    bool IsOpen(int32_t id);
    void ReleaseScenes();
    // Where the manager keeps the one object of an id's scene class (ids of one
    // class share it): null for an id that opens nothing. The shell's keeps one
    // for each of the table's twelve classes; a module's manager may keep its
    // own cache.
    CScene** CacheSlot(int32_t id);
    // Every scene closed and deleted, the queue, locks and hold-backs as at
    // construction (test support, through scene_manager_reset).
    void Clear();

    // The pieces of Update (SELECT and START).
    void CycleDisplay();
    void CheckMenuButton();

    // What tests and the scenes read.
    int32_t Request(int32_t i) const { return (i >= 0 && i < kSceneQueueSize) ? request_[i] : -1; }
    const StackEntry& Stack(int32_t i) const { return stack_[i >= 0 && i < kSceneStackSize ? i : 0]; }
    int32_t Top() const { return top_; }
    uint32_t MenuLock() const { return menulock_; }
    uint32_t FrameLock() const { return framelock_; }
    int32_t PadBlock(int32_t pad) const { return (pad >= 0 && pad < kScenePads) ? padblock_[pad] : 0; }
    bool Started() const { return started_; }
    CScene* Object(int32_t sceneClass) const;

    // The outcome of the last message box: 1 its first choice, 0 another,
    // -1 none or already taken.
    int32_t _answer = 0;

private:
    CScene* objects_[kSceneClassCount] = {};  // one per class of the table
    int32_t request_[kSceneQueueSize];
    StackEntry stack_[kSceneStackSize];
    int32_t top_ = -1;
    uint32_t menulock_ = 0;
    uint32_t framelock_ = 0;
    int32_t padblock_[kScenePads] = {};
    bool started_ = false;

    bool ExtraConditionHolds(int32_t id);
    void RunModal();
};

// The frame the manager presents during a modal run: the drawing above it
// (the platform layer's scene frame) hands it in, and the start-up hands in
// the way the program ends when the system data asks for the exit. Without a
// frame the modal run presents nothing; without an exit no scene opens while
// the exit is asked for.
using SceneFrameFunction = void (*)();
void scene_manager_set_frame_present(SceneFrameFunction present);
void scene_manager_set_exit(SceneFrameFunction exit);

// Called with 0 when a modal run begins over the game and with 1 when it has
// ended; the shell's does nothing, a module with a status display of its own
// replaces it.
void scene_status_display_hook(int32_t value);

// The global entries; each reaches the single manager, creating it on first use.
void scene_request(int32_t id);
void scene_update();
void scene_manager_start();
void scene_set_menu_lock(int32_t pad, int32_t value);

// The display-switch button's step, run by the scene manager's update before
// its own work every frame: SELECT of player 1 outside a wireless game moves
// the display mode and screen size on along the layout cycle, then sets the
// stick's directions and the key configuration again. A module may have its
// own form (shell/platform/replaceable.h).
void display_mode_switch();
void scene_block_pad(int32_t frames, int32_t pad);
void scene_release_pad();
int32_t scene_is_open(int32_t id);
// Requests the scene of a menu type: 0 -> 5, 2 -> 0, 4 -> 3, 5 -> 1, 6 -> 6,
// 7 -> 2; any other type requests nothing.
void scene_request_menu(int32_t type);
// The manager while one exists (tests; the scenes reading _answer).
CSceneManager* scene_manager();
// From inside a scene: queues a scene on the manager that runs it (through
// scene_request when none exists).
void scene_push_request(int32_t id);
// The manager's answer to the last question, taken (-1 when none).
int32_t scene_take_answer();
