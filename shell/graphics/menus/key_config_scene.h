// CKeyConfigScene: the controls screen, scene 1. The current player assigns
// the game's actions to the console's buttons and switches the player's
// autofire and stick-direction options. Which rows exist comes from the game
// (its key-configuration layout): one row per action, the row of buttons
// with no action, the option rows the layout names, then "defaults" and
// "leave".
//
// The scene edits the player's 22 key words of GameSettings in place and
// keeps a copy taken when it opened: leaving with decide on the leave row
// pushes the words into the game, leaving with back there puts the copy back
// and the game never sees the changes. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/menu_directions.h"
#include "shell/graphics/scenes/scene.h"

class CWindowFrame;
class CTitlePlate;
class CItemList;
class CGuideWindow;
class CCellList;

class CKeyConfigScene : public CScene {
public:
    static constexpr int32_t kKeyWords = 22;
    static constexpr int32_t kMaxActions = 10;
    static constexpr int32_t kMaxRows = kMaxActions + 6;
    static constexpr int32_t kWindowWidth = 252;
    // Layout bits of the game's answer: which option rows exist.
    static constexpr int32_t kLayoutAutofire = 1, kLayoutLock = 2, kLayoutStick = 4;
    enum Step : int32_t { kStepOpening = 0, kStepRunning = 1, kStepClosing = 2 };

    CKeyConfigScene() = default;
    ~CKeyConfigScene() override;

    // Binds the local player's key words, copies them, asks the game for its
    // layout and opens the window; the cursor starts on the leave row.
    void Init();
    // 1 while the scene runs, 0 once its window has closed.
    int32_t Update() override;
    void Draw() override;
    // The widgets, the frame and the three window ids given back.
    void Terminate() override;

    // Rows of the layout; -1 for an option row the layout does not have.
    int32_t NoneRow() const { return actions; }
    int32_t AutofireRow() const { return has_autofire ? actions + 1 : -1; }
    int32_t LockRow() const { return has_lock ? actions + 1 + has_autofire : -1; }
    int32_t StickRow() const { return has_stick ? actions + 1 + has_autofire + has_lock : -1; }
    int32_t DefaultsRow() const { return rows - 2; }
    int32_t LeaveRow() const { return rows - 1; }

    int32_t step = kStepOpening;
    int32_t rows = 0;
    int32_t cursor = 0;
    int32_t actions = 0;
    int32_t has_autofire = 0;
    int32_t has_lock = 0;
    int32_t has_stick = 0;
    CWindowFrame* frame = nullptr;
    CTitlePlate* title = nullptr;
    CItemList* list = nullptr;
    CItemList* none_highlight = nullptr;
    CGuideWindow* guide = nullptr;
    CCellList* icons = nullptr;
    MenuDirectionMasks directions{};
    int32_t* keys = nullptr;  // the player's 22 words inside GameSettings
    int32_t backup[kKeyWords] = {};
    uint8_t labels[kMaxActions] = {};
    uint8_t window_ids[3] = {255, 255, 255};  // frame, widgets, icons
    int32_t player = 0;

private:
    void Build();
    // One frame of input; true when the scene is to end.
    bool Input();
    bool MoveCursor();
    bool CursorMayStand(int32_t row) const;
    void Assign();
    void PlaceIcons();
    void ApplyLockState();
    void ApplyStickState();
    void DestroyWidgets();
    void DrawRows();
    void DrawArrows(int32_t x_left, int32_t x_right, int32_t y);
    // The first of the eight main-button words this screen edits.
    int32_t MainBase() const;
    bool Locked() const;
};
