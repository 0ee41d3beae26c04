// The wireless game-options screen: the lobby's options panel. The host
// chooses the game level (Normal, Hard, Custom), the values of the option
// categories the game offers (editable on Custom), whether the extras
// (unlocked cheats) are shared and the screen size; entrants see the host's
// choice read-only. The values live in the game's OptionCategory; the panel
// keeps the level and the custom values while it is shown and commits them
// when the host decides.
//
// Rows are selected in the order they are drawn: the game level, each drawn
// category line (the sound remix is offered but never drawn), the extras
// toggle while extras are offered, the display mode while it is not 3 (shown,
// not editable), and the screen size.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/graphics/option_category.h"
#include "shell/graphics/option_menu.h"
#include "shell/graphics/windows/normal_window.h"
#include "shell/platform/util/object_list.h"
#include "shell/wireless/lobby_panel.h"
#include "shell/wireless/lobby_widgets.h"

constexpr const char* kLobbyOptionPicture = "DATA/WIRELESS/COM_OPTION.AIM";
constexpr int32_t kLobbyOptionCategoryBits = 7;
// Messages of "MENU.MES".
constexpr int32_t kLobbyMesExtras = 114, kLobbyMesDisplayMode = 24, kLobbyMesScreenSize = 23;
constexpr int32_t kLobbyMesDisplayValues[4] = {17, 18, 19, 17};
constexpr int32_t kLobbyMesSizeValues[3] = {20, 21, 22};
constexpr uint32_t kLobbyOptionInk = 0xFF000000, kLobbyOptionGrey = 0xFF999999;

enum class LobbyOptionRow : int32_t { Level, Category, Extras, DisplayMode, ScreenSize };

struct LobbyOptionRowEntry {
    LobbyOptionRow kind;
    int32_t category;  // the category bit of a Category row, else 0
};

class CLobbyOptionPanel : public CLobbyPanel, public CLobbyListItem {
public:
    CLobbyOptionPanel() = default;
    ~CLobbyOptionPanel() override;

    void Setup();
    void Update() override;
    void Draw() override;
    void Open() override;
    void Close() override;
    int32_t GetGuideType() override { return editable ? 3 : 0; }
    int32_t IsWaiting() override { return 0; }
    int32_t IsReady() override;

    // Before the panel opens: the display words kept, editable or read-only.
    void Prepare(bool editable);
    // Decided: the display words and the values committed; back: nothing.
    void Commit();
    // The values read again (the host's options have arrived).
    void Refresh();
    void SetExtrasOffered() { extras_offered = 1; }
    void Release();

    // Drawing steps, at the panel origin (the first offset group's place).
    void DrawLevelRow(float x, float y);
    void DrawRows(float x, float y);
    void DrawFrame();
    void DrawPreview();
    void DrawBar(int32_t x, int32_t y, int32_t units, bool selected, int32_t arrow_x, int32_t arrow_y);
    void DrawCentredText(int32_t x, int32_t y, int32_t units, const char* text, uint32_t colour);

    // The list's base step: the window; while it is fully open, editable and
    // undecided, the cursor (up and down, wrapping), decide and back. Gives
    // the side buttons' direction (-1 left, 1 right, 0 none) for the row
    // under the cursor, 0 when the list does not react.
    int32_t ListStep();
    // The rows' steps by the side buttons: the game level (the sound remix's
    // value kept), a category's value (locked but on Custom, except the free
    // rows), the screen size (2 only with the rotated or the game's display).
    void StepLevel(int32_t direction);
    void StepCategory(int32_t id, int32_t direction);
    void StepScreenSize(int32_t direction);

    // The selectable rows in order (item count of them).
    const std::vector<LobbyOptionRowEntry>& Rows() const { return rows_; }
    // The row kind under the cursor.
    LobbyOptionRowEntry CursorRow() const;
    // Value of a category (0 when not offered) and its number of values.
    int32_t CategoryValue(int32_t id) const;
    int32_t CategoryCount(int32_t id) const;
    bool Offered(int32_t id) const { return (mask_ & id) != 0; }

    uint8_t editable = 1;
    CObjectList list;
    CNormalWindow window;
    int32_t texture_slot = -1;
    int32_t groups[2] = {-1, -1};
    std::unique_ptr<OptionCategory> category;
    int32_t last_input = 0;
    int32_t line_count = 0;
    int32_t row_count = 0;
    int32_t display_mode = 0;
    int32_t screen_size = 0;
    uint8_t extras_shared = 0;
    uint8_t extras_offered = 0;
    // The game level shown and the custom values kept while another level is.
    int32_t level = 0;
    int32_t custom[kOptionCategoryValues] = {};
    int32_t top_y = 0;

    // A category's place among the values and its number of values (false
    // when it is not offered).
    bool ValueIndex(int32_t id, int32_t* index, int32_t* count) const;
    // Writes the custom values and then the shown level's values into the
    // game's store (the level goes with them).
    void CommitValues();

private:
    bool DifficultyUnnumbered() const;
    void DrawValueRow(int32_t id, int32_t line, int32_t ox, int32_t oy, int32_t text_index);

    int32_t mask_ = 0;
    int32_t title_ = 0;
    std::vector<LobbyOptionRowEntry> rows_;
};

// The options list's update operation: the base step, then the side buttons
// on the row under the cursor. A module may have its own form
// (shell/platform/replaceable.h), as of the two below.
void lobby_option_list_update(CLobbyOptionPanel& list);
// The end of the panel's set-up: where the level, the custom values and the
// cursor start (the custom values the Custom preset with the sound remix
// off, the panel on Normal with its preset, the cursor on the level).
void net_option_screen_setup(CLobbyOptionPanel& panel);
// The game-level row at the panel's origin: its caption, the bar and the
// level's name.
void net_option_level_row_draw(CLobbyOptionPanel& panel, int32_t x, int32_t y);
// The name of a level (0 Normal, 1 Hard, 2 Custom).
const char* lobby_option_level_text(int32_t level);
