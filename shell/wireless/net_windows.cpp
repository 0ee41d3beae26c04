/*
 * Lays out, steps and draws the message windows of wireless play. Setup or SetMessage measures the
 * texts and opens a box; the update then moves the box and takes input once its target is the full
 * height, while the texts wait until it has fully opened. A choice is kept in the window's result
 * for the caller to read. The shared menu does not act on the pad directly: it posts a command
 * word through the window link, reads a word back and steps its own pad record from that, with
 * lobby_menu_timer bounding the wait.
 */
#include "shell/wireless/net_windows.h"

#include "shell/platform/replaceable.h"

#include <algorithm>

#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_input_sync.h"

int32_t lobby_menu_timer = 0;

namespace {

constexpr int32_t kTextLayer = 5;
constexpr int32_t kBoxLayer = 2;

void post_to_exchange(int32_t word) { net_post_command(static_cast<uint16_t>(word)); }
int32_t peer_from_exchange(int32_t player) { return net_peer_command(player); }

NetWindowLink g_link = {post_to_exchange, peer_from_exchange};

int32_t text_width(CMessageManager& mm, int32_t id) {
    int32_t w = 0, h = 0;
    mm.Measure(kMesMenu, id, &w, &h, -1);
    // A negative measure counts as 0, so it can neither shrink a box nor shift a text.
    return std::max(w, 0);
}

std::unique_ptr<CRectWindow> open_box(int32_t widest, int32_t y, int32_t height, bool rotated) {
    const int32_t width = net_window_box_width(widest);
    auto box = std::make_unique<CRectWindow>();
    // Centred on x 240: a text of 186 gives a width of 226 and a left edge of 240 - 113 = 127.
    box->Setup(240 - width / 2, y, width, height, kBoxLayer, kNetWindowBox);
    box->SetOrientation(rotated ? 1 : 0);
    box->Open();
    return box;
}

}  // namespace

NetWindowLink& net_window_link() { return g_link; }
void net_window_link_reset() { g_link = NetWindowLink{post_to_exchange, peer_from_exchange}; }

// The two rules meet without a jump: 185 gives 225 and 186 gives 226.
int32_t net_window_box_width(int32_t text_width) { return text_width < 186 ? 225 : text_width + 40; }

bool net_window_rotated() {
    SystemDataRef sd;
    const bool rotated = sd->GetDisplayMode() == 2;
    CSharedRef<CMessageManager> mm;
    mm->display_mode = rotated ? kMesDisplayRotated : kMesDisplayNormal;
    return rotated;
}

int32_t net_window_local_player() {
    SystemDataRef sd;
    return sd->localPlayer;
}

// ---- Notice window ---------------------------------------------------------------

void CLobbyWindow::Setup(uint32_t colour_) {
    // A result equal to the item count means that nothing has been chosen yet.
    item_count = result = 1;
    cursor = 0;
    previous_mask = kLobbyLeft;
    next_mask = kLobbyRight;
    colour = colour_;
    x = 0;
    top_y = -1;
}

void CLobbyWindow::SetMessage(int32_t id, int32_t y) {
    const bool rotated = net_window_rotated();
    // The id is swapped before the lines are counted and the width is measured, so the layout fits
    // the text that is drawn.
    if (rotated) {
        if (id == kNetMesLinkError) id = kNetMesLinkErrorRotated;
        else if (id == kNetMesSwitchOff) id = kNetMesSwitchOffRotated;
    }
    message = id;
    CSharedRef<CMessageManager> mm;
    // With y 84, one line starts at 100, two at 84, three at 68 and four at 52.
    const int32_t lines = mm->CountLines(kMesMenu, id);
    // One to four lines are centred on y + 32; other counts draw nothing.
    top_y = lines >= 1 && lines <= 4 ? y + 16 - 16 * (lines - 1) : -1;
    if (rotated) {
        // Replaces the value derived from y, so on the rotated display neither y nor the line
        // count matters.
        top_y = 214;
        x = 136;
        previous_mask = kLobbyRight;
        next_mask = kLobbyLeft;
    } else {
        x = 240;
        previous_mask = kLobbyUp;
        next_mask = kLobbyDown;
    }
    mm->SetScaleMode(0);
    // Assigning the new box frees the one of an earlier message.
    box = open_box(text_width(*mm, id), 56, 120, rotated);
}

void CLobbyWindow::Update() {
    if (!box) return;
    box->Update();
    // Input is taken while the box is open or opening. When it has shrunk to nothing the window
    // drops its alive flag, which Open sets again.
    if (box->height.target == box->full_height) BaseInput();
    else if (box->height.target == 0 && !box->height.Moving()) flags &= ~kListAlive;
}

void CLobbyWindow::Draw() {
    if (!box) return;
    box->Draw();
    // A computed top of 0 or less is treated like -1: four lines at y 32 give 32 + 16 - 48 = 0 and
    // are not drawn.
    if (IsReady() == 0 || top_y < 1) return;
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(0);
    mm->SetLineSpacing(line_spacing);
    mm->DrawAligned(kMesMenu, message, x, top_y, kTextLayer, colour, -1, 1);
    // The message manager is shared, so the spacing is put back for whoever draws next.
    mm->SetLineSpacing(0.0f);
}

void CLobbyWindow::Open() {
    if (!box || box->height.target == box->full_height) return;
    box->Open();
    flags |= kListAlive;
}

void CLobbyWindow::Close() {
    if (box && box->height.target == box->full_height) box->Close();
}

int32_t CLobbyWindow::GetGuideType() {
    switch (message) {
        case 78: case 104: case 106: return 3;
        case 79: case 80: return 2;
        case 90: case 92: case 94: case 99: case 101: case 102: return 16;
        default: return 0;
    }
}

int32_t CLobbyWindow::IsReady() {
    return box && box->height.value == box->full_height && !box->height.Moving() ? 1 : 0;
}

// ---- Choice windows -------------------------------------------------------------------

void CLobbyChoiceWindow::Layout(const int32_t* texts, int32_t n, const int32_t* ys_normal, const int32_t* ys_rotated,
                                int32_t box_y, int32_t box_height, bool allow_rotated) {
    const bool rotated = allow_rotated && net_window_rotated();
    // The call above is skipped when rotation is not allowed, so the message manager's display
    // mode has to be set here; otherwise it would keep that of an earlier window.
    if (!allow_rotated) {
        CSharedRef<CMessageManager> mm;
        mm->display_mode = kMesDisplayNormal;
    }
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(0);
    int32_t widest = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t w = text_width(*mm, texts[i]);
        widest = std::max(widest, w);
        // Each text is centred by its own width and drawn from its left edge: a width of 100
        // starts at 190, or at 86 when rotated.
        choice_x[i] = (rotated ? 136 : 240) - w / 2;
        choice_y[i] = rotated ? ys_rotated[i] : ys_normal[i];
    }
    previous_mask = rotated ? kLobbyRight : kLobbyUp;
    next_mask = rotated ? kLobbyLeft : kLobbyDown;
    box = open_box(widest, box_y, box_height, rotated);
    menu_se_play(19);
}

void CLobbyChoiceWindow::DrawChoices(const int32_t* texts, int32_t n, int32_t disabled) {
    if (box) box->Draw();
    if (!FullyOpen()) return;
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(0);
    for (int32_t i = 0; i < n; ++i) {
        uint32_t c = i == cursor ? kNetCursorColour : kNetTextColour;
        // Overrides the cursor colour, so a disabled entry stays grey even under the cursor; -1
        // matches no entry.
        if (i == disabled) c = kNetDisabledColour;
        mm->DrawAligned(kMesMenu, texts[i], choice_x[i], choice_y[i], kTextLayer, c, -1, 0);
    }
}

void CLobbyChoiceWindow::ChoiceStep() {
    if (!box) return;
    box->Update();
    if (box->height.target != box->full_height) return;
    if (lobby_pad_moved() & (kLobbyUp | kLobbyDown)) menu_se_play(1);
    // Looks at the result before BaseInput runs, so a choice made in this frame gets its sound and
    // closes the box on the next update.
    if (HasResult()) {
        if (result == kLobbyResultBack) {
            ClearResult();  // these windows cannot be dismissed with back
        } else {
            menu_se_play(2);
            box->Close();  // the result stays for the caller
        }
    }
    BaseInput();
}

// ---- Status window ------------------------------------------------------------------------

void CLobbyStatusWindow::Setup(uint32_t colour_) {
    colour = colour_;
    third_enabled = 1;
    item_count = 3;
    result = item_count;
    cursor = 0;
    static constexpr int32_t kNormal[3] = {74, 106, 138}, kRotated[3] = {198, 230, 262};
    Layout(kNetMesStatusChoices, 3, kNormal, kRotated, 56, 120, true);
}

void CLobbyStatusWindow::SetThirdEnabled(bool on) {
    third_enabled = on ? 1 : 0;
    // No choice pending stays no choice with the new count.
    const bool none = !HasResult();
    item_count = on ? 3 : 2;
    if (none) result = item_count;
    // A cursor on the removed third entry goes back to the first.
    if (cursor >= item_count) cursor = 0;
}

void CLobbyStatusWindow::Update() { ChoiceStep(); }

void CLobbyStatusWindow::Draw() { DrawChoices(kNetMesStatusChoices, 3, third_enabled ? -1 : 2); }

// ---- Two-choice window ----------------------------------------------------------------------

void CLobbyYesNoWindow::Setup(uint32_t colour_) {
    colour = colour_;
    item_count = 2;
    result = item_count;
    cursor = 0;
    static constexpr int32_t kNormal[2] = {90, 122}, kRotated[2] = {214, 246};
    Layout(kNetMesYesNoChoices, 2, kNormal, kRotated, 56, 120, true);
}

void CLobbyYesNoWindow::Update() { ChoiceStep(); }

void CLobbyYesNoWindow::Draw() { DrawChoices(kNetMesYesNoChoices, 2, -1); }

// ---- Shared menu -------------------------------------------------------------------------------

void LobbyPadState::Step(int32_t bits) {
    previous = current;
    current = bits;
    pressed = current & ~previous;
    released = previous & ~current;
    // Bits held unchanged repeat after a delay: hold climbs from 968 to 1000 in 32 frames and
    // gives one repeat, then restarts at 996 and gives another every 4 frames. The early return
    // keeps repeat set for that single frame.
    if (current == previous) {
        if (current == 0) {
            hold = 968;
        } else if (++hold >= 1000) {
            repeat = current;
            hold = 996;
            return;
        }
        repeat = 0;
    } else {
        repeat = 0;
        hold = 968;
    }
}

void CLobbySharedMenu::Setup(uint32_t colour_) {
    colour = colour_;
    item_count = result = 3;
    cursor = 0;
    // The same rows serve as both sets because this menu is never laid out rotated.
    static constexpr int32_t kYs[3] = {74, 106, 138};
    Layout(kNetMesSharedChoices, 3, kYs, kYs, 46, 140, false);
    lobby_menu_timer = 0;
    pad = LobbyPadState{};
}

void CLobbySharedMenu::SendInput() {
    int32_t bits = 0;
    // Other players post 0 whatever their pad does, until the timer has run out.
    if (net_window_local_player() == 0) {
        const int32_t moved = lobby_pad_moved();
        if (moved & kLobbyUp) bits |= 2;
        if (moved & kLobbyDown) bits |= 4;
        if (moved & kLobbyDecide) bits |= 8;
        if (moved & kLobbyBack) bits |= 16;
    }
    // The timer stops at 901, and each call after that adds the decide bit without any button.
    if (lobby_menu_timer < 901) ++lobby_menu_timer;
    else bits |= 8;
    g_link.post_command(bits);
}

int32_t CLobbySharedMenu::ReceiveInput() { return net_host_input_events(); }

SHELL_REPLACEABLE int32_t net_host_input_events() {
    int32_t word = g_link.peer_command(net_window_local_player());
    // Out-of-range words are dropped whole rather than masked. Within range the bits combine: 10
    // is 2 + 8 and gives up and decide.
    if (word < 0 || word >= 256) word = 0;
    int32_t bits = 0;
    if (word & 2) bits |= kLobbyUp;
    if (word & 4) bits |= kLobbyDown;
    if (word & 8) bits |= kLobbyDecide;
    if (word & 16) bits |= kLobbyBack;
    return bits;
}

void CLobbySharedMenu::Decide() {
    if (HasResult()) return;
    const int32_t b = pad.pressed | pad.repeat;
    // Within the time, decide wins over back and back over the cursor bits. The cursor wraps: up
    // from 0 gives (0 + 2) % 3 = 2, and down from 2 gives 0.
    if (lobby_menu_timer <= 900) {
        if (b & kLobbyDecide) result = cursor;
        else if (b & kLobbyBack) result = kLobbyResultBack;
        else if (b & kLobbyUp) cursor = (cursor + 2) % 3;
        else if (b & kLobbyDown) cursor = (cursor + 1) % 3;
    } else if (b & kLobbyDecide) {
        // Neither a choice (0 to 2) nor the value for no choice (3), so the caller can recognise
        // the timeout.
        result = 4;
    }
}

void CLobbySharedMenu::Update() {
    if (!box) return;
    box->Update();
    if (box->height.target != box->full_height) return;
    if (net_window_local_player() == 0) {
        if (lobby_pad_moved() & (kLobbyUp | kLobbyDown)) menu_se_play(1);
        if (HasResult() && result != kLobbyResultBack) menu_se_play(2);
    }
    // Handles the result of an earlier frame before new input is read; back is discarded and the
    // menu stays open.
    if (HasResult()) {
        if (result == kLobbyResultBack) ClearResult();
        else box->Close();
    }
    // The order matters: the word is posted, the pad record is stepped from the word read back,
    // and Decide then uses the presses and repeats of that step.
    SendInput();
    pad.Step(ReceiveInput());
    Decide();
}

void CLobbySharedMenu::Draw() {
    DrawChoices(kNetMesSharedChoices, 3, -1);
    // Local player 1 alone gets a flat over the full 480 by 272 picture, added after the choices.
    if (!FullyOpen() || net_window_local_player() != 1) return;
    CRecordRun run;
    run.Flat(-1, 0, 0, 480, 272, 0x64000000, false);
    run.Finish(1);
}
