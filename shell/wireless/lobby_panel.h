// CLobbyPanel: the base of the lobby's panels and the network windows. A
// panel is a small menu: it opens and closes with an animation, takes pad 0's
// cursor and decide/back input while open, and leaves its choice in `result`,
// which equals the item count while no choice is pending (the cursor when
// decide was pressed, -2 for back).
#pragma once
#include <cstdint>

#include "shell/platform/util/object_list.h"

constexpr int32_t kLobbyDecide = 0x10000, kLobbyBack = 0x20000;
constexpr int32_t kLobbyUp = 0x1, kLobbyDown = 0x2, kLobbyLeft = 0x4, kLobbyRight = 0x8;
constexpr int32_t kLobbyResultBack = -2;

class CLobbyPanel : public CListObject {
public:
    CLobbyPanel() = default;
    ~CLobbyPanel() override = default;
    CLobbyPanel(const CLobbyPanel&) = delete;
    CLobbyPanel& operator=(const CLobbyPanel&) = delete;

    // Slot 1: the base input (BaseInput).
    void Update() override { BaseInput(); }
    void Draw() override {}
    virtual void Open() { flags |= kListAlive; }
    virtual void Close() { flags &= ~kListAlive; }
    virtual int32_t GetGuideType() { return -1; }
    // 1 while the communication curtain is to be shown.
    virtual int32_t IsWaiting() { return 0; }
    // 1 while the panel is fully open.
    virtual int32_t IsReady() = 0;

    // While no choice is pending: pad 0's newly pressed decide gives the
    // cursor, back gives -2; else previous/next (newly pressed or repeating)
    // move the cursor round the items.
    void BaseInput();
    bool HasResult() const { return result != item_count; }
    void ClearResult() { result = item_count; }

    int32_t cursor = 0;
    int32_t result = 0;
    int32_t item_count = 0;
    int32_t decide_mask = kLobbyDecide;
    int32_t back_mask = kLobbyBack;
    int32_t previous_mask = kLobbyUp;
    int32_t next_mask = kLobbyDown;
};

// Pad 0's newly pressed word, and that word OR its repeat word.
int32_t lobby_pad_pressed();
int32_t lobby_pad_moved();
