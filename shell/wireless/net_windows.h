// The network message windows drawn over a wireless game's picture: the
// notice (one message), the status window (three choices), the two-choice
// window and the shared menu, a three-choice menu that the host's console
// drives through the synchronised command words so that every console shows
// the same cursor and result in the same frame. Each is a message of
// "MENU.MES" (or several) in a CRectWindow that opens and closes over 5
// frames; on the rotated display (display mode 2) the texts are laid out for
// the turned screen and the cursor keys turn with it.
#pragma once
#include <cstdint>
#include <memory>

#include "shell/graphics/windows/rect_window.h"
#include "shell/wireless/lobby_panel.h"

// Messages of "MENU.MES".
constexpr int32_t kNetMesSwitchOff = 92, kNetMesSwitchOffRotated = 93;
constexpr int32_t kNetMesLinkError = 101, kNetMesLinkErrorRotated = 102;
constexpr int32_t kNetMesTimedOut = 112;
constexpr int32_t kNetMesStatusChoices[3] = {84, 86, 89};
constexpr int32_t kNetMesYesNoChoices[2] = {84, 85};
constexpr int32_t kNetMesSharedChoices[3] = {83, 82, 85};

constexpr uint32_t kNetWindowBox = 0xC0000000;
constexpr uint32_t kNetCursorColour = 0xFF0000FF, kNetTextColour = 0xFFFFFFFF, kNetDisabledColour = 0xFF404040;

// What the windows reach of the input exchange: the command word posted for
// the other consoles, and a player's command word of the current frame. They
// are the exchange's own (net_post_command, net_peer_command); a test may put
// its own in their place.
struct NetWindowLink {
    void (*post_command)(int32_t word);
    int32_t (*peer_command)(int32_t player);
};
NetWindowLink& net_window_link();
// Both back to the exchange's own.
void net_window_link_reset();

// The shared menu's input: the cursor, decide and back bits (kLobbyUp,
// kLobbyDown, kLobbyDecide, kLobbyBack) of the command word the menu reads
// (bits 1-4; a word of 256 or more gives none). A module may have its own
// form (shell/platform/replaceable.h).
int32_t net_host_input_events();

// The box every window sits in: 225 wide below a text of 186, else the text
// width + 40, centred on x 240.
int32_t net_window_box_width(int32_t text_width);

// Whether the display is rotated (display mode 2); sets the message manager's
// display mode to match.
bool net_window_rotated();

class CLobbyWindow : public CLobbyPanel {
public:
    CLobbyWindow() = default;
    ~CLobbyWindow() override = default;

    void Setup(uint32_t colour);
    // The message at y (one to four lines), and a new open box around it.
    void SetMessage(int32_t id, int32_t y);
    void Update() override;
    void Draw() override;
    void Open() override;
    void Close() override;
    int32_t GetGuideType() override;
    int32_t IsWaiting() override { return 0; }
    int32_t IsReady() override;
    int32_t IsClosing() const { return box && box->height.Moving() ? 1 : 0; }
    void OpenFrame() {
        if (box) box->Open();
    }
    void CloseFrame() {
        if (box) box->Close();
    }

    int32_t x = 0;
    int32_t top_y = -1;  // -1: nothing to draw
    uint32_t colour = 0xFF000000;
    float line_spacing = 1.0f;
    std::unique_ptr<CRectWindow> box;
    int32_t message = -1;
};

// Shared by the status window, the two-choice window and the shared menu: a
// choice list of n texts in an open box.
class CLobbyChoiceWindow : public CLobbyPanel {
public:
    int32_t IsReady() override { return box && box->height.target == box->full_height ? 1 : 0; }
    int32_t IsClosing() const { return box && box->height.Moving() ? 1 : 0; }
    void Close() override {
        if (box) box->Close();
    }
    // Fully open: the box at its height, no frames left.
    bool FullyOpen() const { return box && box->height.value == box->full_height && !box->height.Moving(); }

    int32_t choice_x[3] = {};
    int32_t choice_y[3] = {};
    uint32_t colour = 0;
    std::unique_ptr<CRectWindow> box;

protected:
    // Lays out n texts from the top y's with the box from the widest one.
    void Layout(const int32_t* texts, int32_t n, const int32_t* ys_normal, const int32_t* ys_rotated, int32_t box_y,
                int32_t box_height, bool allow_rotated);
    void DrawChoices(const int32_t* texts, int32_t n, int32_t disabled);
    // The status and two-choice windows' step: sounds, back ignored, a choice
    // closes the box and stays for the caller.
    void ChoiceStep();
};

class CLobbyStatusWindow : public CLobbyChoiceWindow {
public:
    void Setup(uint32_t colour);
    void SetThirdEnabled(bool on);
    void Update() override;
    void Draw() override;

    uint8_t third_enabled = 1;
};

class CLobbyYesNoWindow : public CLobbyChoiceWindow {
public:
    void Setup(uint32_t colour);
    void Update() override;
    void Draw() override;
};

// The shell's pad-state record, driven by received bits.
struct LobbyPadState {
    int32_t current = 0, previous = 0, pressed = 0, released = 0;
    int32_t hold = 968;
    int32_t repeat = 0;
    void Step(int32_t bits);
};

// Frames since the shared menu was set up.
extern int32_t lobby_menu_timer;

class CLobbySharedMenu : public CLobbyChoiceWindow {
public:
    void Setup(uint32_t colour);
    void Update() override;
    void Draw() override;

    // The menu bits of pad 0 as a command byte (player 0 only), decide forced
    // once the timer has passed 900; posted.
    void SendInput();
    // The local player's command word of the frame as menu bits (a word of 256
    // or more counts as 0).
    int32_t ReceiveInput();
    void Decide();

    LobbyPadState pad;
};

// The system data's local player number.
int32_t net_window_local_player();
