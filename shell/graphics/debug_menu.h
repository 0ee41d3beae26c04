// The developer overlay: a list of three pages that can be switched on and
// off, showing the console clock, the play time with the button-press count,
// and player 1's score, which the buttons can also change. The menu is shown,
// and its switches work, only on development hardware (bit 7 of the console's
// general-purpose input switches); pages already on keep updating and drawing.
// Texts go through the graphics library's debug text, page frames through the
// sprite manager (layer 9). No screen of the shell creates the menu: a host
// that wants it creates it, calls Init and runs Update and Draw once a frame.
// Main thread only.
#pragma once
#include <cstdint>

class CDebugScoreSource;

constexpr uint32_t kDebugSwitchBit = 0x80;
constexpr int32_t kDebugPages = 3;
constexpr int32_t kDebugFrameLayer = 9;
constexpr int32_t kDebugScoreMax = 99999990;

// Reads the general-purpose input switches.
using DebugSwitchRead = uint32_t (*)();
// The switches of retail hardware: none set.
uint32_t debug_switches_none();

class CDebugPage {
public:
    virtual ~CDebugPage() = default;
    virtual void Draw() = 0;
    virtual void Update() = 0;
    virtual int32_t Kind() const = 0;  // the page's entry in the menu
    void set_rect(int32_t x, int32_t y, int32_t w, int32_t h);

    int32_t x = 0, y = 0, width = 0, height = 0;
    uint8_t shown = 0;
};

class CDebugMenu {
public:
    CDebugMenu();
    virtual ~CDebugMenu();
    CDebugMenu(const CDebugMenu&) = delete;
    CDebugMenu& operator=(const CDebugMenu&) = delete;

    // The menu's and the pages' rectangles.
    void Init();
    virtual void Update();
    virtual void Draw();

    // Where the switches are read (retail hardware's none by default).
    void SetSwitchRead(DebugSwitchRead read) { switchRead_ = read; }
    // The score page's access to the game's scores, in place of the one
    // debug_score_source_create gives; the menu takes it over.
    void SetScoreSource(CDebugScoreSource* source);
    CDebugPage* Page(int32_t i) { return i >= 0 && i < count ? pages[i] : nullptr; }

    int32_t cursor = 0;
    int32_t choice = kDebugPages;  // equal to count: nothing chosen
    int32_t count = kDebugPages;
    int32_t chooseMask = 0x10000, cancelMask = 0, upMask = 0x1, downMask = 0x2;
    int32_t x = 0, y = 0, width = 0, height = 0;
    CDebugPage* pages[kDebugPages] = {};

private:
    bool SwitchOn() const { return (switchRead_() & kDebugSwitchBit) != 0; }
    DebugSwitchRead switchRead_ = debug_switches_none;
};

// A page's frame: the rectangle grown by 2 on every side in 0x80FFFFFF, then
// the rectangle in 0x80300000, both alpha-blended, as one run of two flat
// rectangles on layer 9.
void debug_page_frame(int32_t x, int32_t y, int32_t w, int32_t h);
