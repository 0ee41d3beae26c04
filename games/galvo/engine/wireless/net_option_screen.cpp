// The module's forms of the wireless option screen: it opens at level
// Custom with the Custom presets (difficulty 3, time limit on, sound remix
// off), which are also stored as the Custom row, and the cursor on the first
// option row; the level row cannot be changed, so every option row can.
#include "shell/graphics/option_menu.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/platform/util/singleton.h"
#include "shell/wireless/lobby_option_panel.h"

namespace {
constexpr int32_t kTextLayer = 5;
constexpr int32_t kFirstOptionRow = 1;
}  // namespace

void net_option_screen_setup(CLobbyOptionPanel& panel) {
    OptionCategory* category = panel.category.get();
    if (category != nullptr) {
        for (int pass = 0; pass < 2; ++pass) {
            category->Load();
            panel.level = kOptionLevelCustom;
            category->ApplyPreset(0);
            category->ApplyPreset(1);
            category->ApplyPreset(2);
            panel.CommitValues();
        }
        category->Load();
    }
    panel.level = kOptionLevelCustom;
    if (panel.item_count > kFirstOptionRow) panel.cursor = kFirstOptionRow;
}

void lobby_option_list_update(CLobbyOptionPanel& list) {
    const int32_t direction = list.ListStep();
    if (direction == 0) return;
    const LobbyOptionRowEntry row = list.CursorRow();
    switch (row.kind) {
    case LobbyOptionRow::Level: break;  // the level stays Custom
    case LobbyOptionRow::Category: list.StepCategory(row.category, direction); break;
    case LobbyOptionRow::Extras: list.extras_shared = list.extras_shared ? 0 : 1; break;
    case LobbyOptionRow::DisplayMode: break;
    case LobbyOptionRow::ScreenSize: list.StepScreenSize(direction); break;
    }
}

void net_option_level_row_draw(CLobbyOptionPanel& panel, int32_t x, int32_t y) {
    CSharedRef<CMessageManager> mm;
    mm->DrawFormat(x + 91, y + 28, 0, kTextLayer, kLobbyOptionInk, "GAME  LEVEL");
    panel.DrawBar(x + 68, y + 40, 8, false, -1, -1);
    panel.DrawCentredText(x + 68, y + 40, 8, lobby_option_level_text(panel.level), kLobbyOptionGrey);
}
