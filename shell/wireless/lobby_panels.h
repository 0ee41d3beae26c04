// The lobby's panels: the mode panel (host, join, quit), the host panel (the
// host's own name and the consoles that entered), the join panel (the hosts
// found) and the message panel (one message of "MENU.MES" on a band across the
// screen, with an optional nickname and yes/no answer). The options panel is
// lobby_option_panel.h. Each opens and closes with its window's animation,
// takes input while its window is open or opening, and draws its content only
// once the window is fully open.
#pragma once
#include <cstdint>
#include <memory>

#include "shell/graphics/text/system_font.h"
#include "shell/graphics/windows/band_window.h"
#include "shell/graphics/windows/normal_window.h"
#include "shell/platform/util/object_list.h"
#include "shell/wireless/lobby_panel.h"
#include "shell/wireless/lobby_widgets.h"

// Messages of "MENU.MES" the panels draw.
constexpr int32_t kLobbyMesHost = 69, kLobbyMesJoin = 70, kLobbyMesQuit = 71;
constexpr int32_t kLobbyMesFoundHosts = 72, kLobbyMesEntrants = 73, kLobbyMesStart = 74;

// The frame of the list panels: window 242 x 144 at (120, 45) on layer 2.
constexpr int32_t kLobbyListX = 120, kLobbyListY = 45, kLobbyListHeight = 144;

// The state of a normal window as the panels read it.
bool lobby_window_opening(const CNormalWindow& w);  // target 1: open or opening
bool lobby_window_open(const CNormalWindow& w);     // target 1, no frames left
bool lobby_window_shut(const CNormalWindow& w);     // target 0, no frames left

// A system-font text set to a cut nickname, or cleared.
void lobby_text_set_nickname(SysFontText* text, const char* nickname, int32_t layer, int32_t x, int32_t y,
                             int32_t align, int32_t box_width, int32_t box_height);
// The console's own nickname (system parameter 1, at most 128 bytes) cut.
const uint16_t* lobby_own_nickname();

class CLobbyModePanel : public CLobbyPanel, public CLobbyListItem {
public:
    CLobbyModePanel() = default;
    ~CLobbyModePanel() override;

    void Setup();
    void Update() override;
    void Draw() override;
    void Open() override;
    void Close() override;
    int32_t GetGuideType() override { return 3; }
    int32_t IsWaiting() override { return 0; }
    int32_t IsReady() override { return lobby_window_open(window) ? 1 : 0; }
    void Release();

    CObjectList bars_list;
    CLobbyBar* bars[3] = {};
    CNormalWindow window;
};

class CLobbyHostPanel : public CLobbyPanel, public CLobbyListItem {
public:
    CLobbyHostPanel() = default;
    ~CLobbyHostPanel() override;

    // One row per player of the game asked for (net_lobby_max_players), the
    // host's included; Setup(rows) with the count given, 1-3.
    void Setup();
    void Setup(int32_t rows);
    // Slot 0 or 1 gets the entrant's cut name in row slot + 1; nothing when full.
    void AddEntry(int32_t slot, const char* nickname);
    void ClearEntry(int32_t slot);
    bool EntryHeld(int32_t slot) const;
    int32_t IsFull() const;
    void Update() override;
    void Draw() override;
    void Open() override;
    void Close() override;
    int32_t GetGuideType() override;
    int32_t IsWaiting() override { return IsFull() ? 0 : 1; }
    int32_t IsReady() override { return lobby_window_open(window) ? 1 : 0; }
    void Release();

    int32_t row_count = 0;
    CObjectList bars_list;
    CLobbyBar* bars[3] = {};
    CLobbyBar* start_bar = nullptr;
    CNormalWindow window;
    CLobbyNamePlate plate;
    SysFontText entries[2] = {};
    SysFontText own_name_copy = {};  // shares own_name's string
    SysFontText own_name = {};
};

class CLobbyJoinPanel : public CLobbyPanel, public CLobbyListItem {
public:
    CLobbyJoinPanel() = default;
    ~CLobbyJoinPanel() override;

    void Setup();
    // Row 0-2 shows the host's cut name.
    void AddHost(int32_t row, const char* nickname);
    void ClearHost(int32_t row);
    void Update() override;
    void Draw() override;
    void Open() override;
    void Close() override;
    int32_t GetGuideType() override { return 3; }
    int32_t IsWaiting() override { return 1; }
    int32_t IsReady() override { return lobby_window_open(window) ? 1 : 0; }
    void Release();

    CObjectList bars_list;
    CLobbyBar* bars[3] = {};
    CNormalWindow window;
    CLobbyNamePlate plate;
    SysFontText hosts[3] = {};
    SysFontText own_name = {};
};

class CLobbyMessagePanel : public CLobbyPanel {
public:
    CLobbyMessagePanel();
    ~CLobbyMessagePanel() override;

    // Empties the panel: no message, no answer, no name, a new closed band.
    void Setup(uint32_t colour);
    // The message's lines centred on y + 32 (one to three lines).
    void SetMessage(int32_t id, int32_t y);
    // A yes/no answer at y, starting on no.
    void AddYesNo(int32_t y);
    void SetCursor(int32_t n);
    // The cut nickname drawn in the message's name placeholder.
    void SetName(const char* nickname, int32_t y);
    void Update() override;
    void Draw() override;
    void Open() override;
    void Close() override;
    int32_t GetGuideType() override;
    int32_t IsWaiting() override { return 0; }
    int32_t IsReady() override;
    void Release();

    int32_t text_x = 240;
    int32_t top_y = -1;  // -1: nothing to draw
    int32_t spare = -1;
    uint32_t colour = 0xFF000000;
    float line_spacing = 1.0f;
    SysFontText name = {};
    std::unique_ptr<CLobbyYesNo> answer;
    std::unique_ptr<CBandWindow> band;
    int32_t message = -1;
};
