// The battle menu a side opens during a round: resume, the command screen,
// restart (play mode 3) and quit with its yes/no.
#include <cstring>

#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/panels/panel_messages.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// 0 is closed, 1 drawn and waiting for kSelect, 2 taking list input, 3 showing the command screen.
uint8_t menu_state;
uint8_t menu_cursor;
// 0 means no quit question is open, 1 that "no" is chosen, 2 that "yes" is.
uint8_t menu_confirm;
uint8_t practice;
// Raised when resume is chosen and spent by the next opening, which then skips sound request 128.
uint8_t menu_resumed;

namespace {

constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kSelect = 0x0100, kStart = 0x0800;
constexpr uint16_t kConfirm = 0x40, kBack = 0x10;
// Comes to 0xA0FF: up, down, select and start are removed, while the confirm and back bits stay
// for later readers.
constexpr uint16_t kMenuKept = uint16_t(~(kUp | kDown | 0x0F00));
constexpr uint16_t kAllPalettes = 511;
constexpr int32_t kDarkLevel = 240;
constexpr int32_t kMoveSound = 33, kChooseSound = 34, kCloseSound = 86;
constexpr int32_t kQuitWait = 60;
constexpr int32_t kPlayerTaskSlot = 2;
constexpr int8_t kTitleFrontMode = 16;
constexpr uint8_t kPracticeMode = 3;
// The palette words the open menu keeps: set 6's first 96 + 48 colours.
constexpr int kKeptColours = 96 + 48;
uint16_t g_kept[kKeptColours];

void menu_text(int32_t shown) {
    for (int n = kMessageMenuFirst; n <= kMessageMenuLast; ++n) panel_message(n, shown);
}

void menu_draw() { menu_text(1); }

// Needs g_kept filled by an opening. Quit and restart call this; resume instead leaves the
// palettes to the closing step's level 0.
void palette_put_back() {
    std::memcpy(&working_palettes[6 * kPaletteSetColours], g_kept, sizeof g_kept);
    ++palette_dirty_count;
}

int32_t source_of(const FighterRecord& f) { return int32_t(console::Ref32<const FighterRecord>(&f).raw()); }

// paused_side stays set through the wait, and the player task is killed before the flow state is
// reset.
void quit(FighterRecord& owner) {
    sound_play(source_of(owner), kChooseSound, owner.side & 1);
    palette_put_back();
    task_sleep(kQuitWait);
    game_thread_kill(kPlayerTaskSlot);
    paused_side = 0;
    game_flow = GameFlowState{};
    front_mode = kTitleFrontMode;
    edition_reload();
}

void items(FighterRecord& owner, uint16_t in) {
    const int last = play_kind == kPracticeMode ? 3 : 2;
    // Outside mode 3 the list has no restart, so cursor 2 stands for item 3, quit.
    const int item_before = menu_cursor + (play_kind != kPracticeMode && menu_cursor == 2 ? 1 : 0);
    if (menu_confirm != 0 && item_before == 3) {
        if (in & kDown) menu_confirm = 2;
        if (in & kUp) menu_confirm = 1;
        // The direction is applied first, so down and confirm in one frame quit at once. On "yes",
        // back wins over confirm.
        if (menu_confirm == 1 ? (in & (kConfirm | kBack)) != 0 : (in & kBack) != 0) {
            menu_confirm = 0;
        } else if (menu_confirm == 2 && (in & kConfirm)) {
            quit(owner);
        }
        // Returns even when the question has just closed, so the same press cannot also move the
        // cursor or choose an item.
        return;
    }
    if (in & (kUp | kDown)) {
        // Down wins if both bits are set. With three items, down from 2 gives 3 and wraps to 0; up
        // from 0 gives -1 and wraps to 2.
        int c = menu_cursor + ((in & kDown) ? 1 : -1);
        if (c < 0) c = last;
        if (c > last) c = 0;
        menu_cursor = uint8_t(c);
        sound_play(source_of(owner), kMoveSound, owner.side & 1);
        practice = menu_cursor != 0;
        menu_draw();
    }
    // Worked out again because the cursor may have moved: outside mode 3, down with confirm at
    // cursor 1 gives cursor 2, item 3, and opens the quit question.
    const int item = menu_cursor + (play_kind != kPracticeMode && menu_cursor == 2 ? 1 : 0);
    if ((in & kConfirm) == 0) return;
    switch (item) {
    case 0:
        // menu_state stays 2, which is how the next battle_menu_step knows it still has to hide
        // the text and close.
        paused_side = 0;
        menu_resumed = 1;
        sound_play(source_of(owner), kChooseSound, owner.side & 1);
        return;
    case 1: menu_state = 3; return;
    case 2:
        sound_play(source_of(owner), kChooseSound, owner.side & 1);
        palette_put_back();
        task_sleep(kQuitWait);
        game_flow.mode = 1, game_flow.phase = 1, game_flow.step = 3;
        game_flow.sub_step = 0, game_flow.detail = 0, game_flow.screen_prepared = 0;
        paused_side = 0;
        practice = 0;
        menu_state = 0;
        return;
    default: menu_confirm = 1; return;
    }
}

}  // namespace

// Returns 0 when closed, just opened or waiting for select, 1 in the list and on the closing call,
// 2 on the command screen, and -1 when restart has just cleared menu_state.
int32_t battle_menu_step() {
    if (paused_side == 0) {
        if (menu_state == 0) return 0;
        menu_text(0);
        palette_apply_level(kAllPalettes, 0);
        sound_play(0, kCloseSound, 0);
        menu_state = 0;
        music_request(3, 0);
        return 1;
    }
    // paused_side 1 and 2 pick records 0 and 1.
    FighterRecord& owner = fighters[(paused_side - 1) & 1];
    music_request(2, 0);
    const uint16_t in = owner.buttons_new;
    switch (menu_state) {
    case 0:
        menu_state = 1;
        palette_apply_level(kAllPalettes, kDarkLevel);
        std::memcpy(g_kept, &working_palettes[6 * kPaletteSetColours], sizeof g_kept);
        menu_cursor = 0;
        practice = 0;
        menu_confirm = 0;
        menu_draw();
        if (!menu_resumed) sound_request(128, 0, 0);
        menu_resumed = 0;
        break;
    case 1:
        if (in & kSelect) {
            menu_state = 2;
            menu_draw();
        }
        break;
    case 2: items(owner, in); break;
    default:
        // The command screen of the flow runs until START on either pad.
        if (((pad_states[0].pressed | pad_states[1].pressed) & kStart) != 0) {
            // The cursor still holds 1, so the list comes back on the command screen's item.
            menu_state = 2;
            menu_draw();
        }
        break;
    }
    owner.buttons_new &= kMenuKept;
    return menu_state - 1;
}

int32_t pause_step() { return battle_menu_step(); }

}  // namespace galvo
