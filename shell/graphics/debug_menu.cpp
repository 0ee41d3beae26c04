// The developer overlay's menu, its three pages and their frames.
#include "shell/graphics/debug_menu.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "console/graphics/gu.h"
#include "console/kernel/clock.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace {

constexpr uint32_t kTitleColour = 0xC0FFFFFF;
constexpr uint32_t kCursorColour = 0xC00000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kFrameOuterColour = 0x80FFFFFF;
constexpr uint32_t kFrameInnerColour = 0x80300000;
constexpr int32_t kItemPitch = 20;  // a second item of a page stands this much lower

// The menu draws entry i with kLabels[i] beside the state of pages[i], so this order must match
// the one the constructor fills in.
const char* const kLabels[kDebugPages] = {"PSP INFO", "RESULT INFO", "CHEAT"};

CSharedRef<CSpriteMng> g_sprites;

// Buttons: pressed here means newly pressed or repeating.
int32_t pressed(int32_t pad) { return key_states[pad].pressed | key_states[pad].repeat; }
int32_t held(int32_t pad) { return key_states[pad].held; }

void text(int32_t x, int32_t y, uint32_t colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
// Text longer than 63 characters is cut, since vsnprintf keeps the last of the 64 bytes for the
// terminator.
void text(int32_t x, int32_t y, uint32_t colour, const char* format, ...) {
    char buffer[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    console::gu::DebugPrint(x, y, colour, buffer);
}

// An item of a page: its title, then its value 8 lower.
void item(const CDebugPage& page, int32_t index, const char* title) {
    text(page.x + 2, page.y + 2 + kItemPitch * index, kTitleColour, "%s", title);
}

// The title's inset of 2 plus 8 for its own line: with page.y = 20 the titles stand at 22 and 42,
// the values at 30 and 50.
int32_t value_y(const CDebugPage& page, int32_t index) { return page.y + 10 + kItemPitch * index; }

// The console clock, and the display list's two words (not kept here).
class CClockPage : public CDebugPage {
public:
    void Update() override { console::GetCurrentClockLocalTime(&now_); }
    void Draw() override {
        item(*this, 0, "PSP TIME");
        text(x + 2, value_y(*this, 0), kWhite, "    %02d:%02d:%02d", now_.hour, now_.minute, now_.second);
        item(*this, 1, "DISPLAY LIST");
        text(x + 2, value_y(*this, 1), kWhite, "%08xH/%08xH", 0u, 0u);
        debug_page_frame(x, y, width, height);
    }
    int32_t Kind() const override { return 0; }

private:
    console::DateTime now_{};
};

// The recorder's play time (the last one stays while no play is recorded) and
// its button presses.
class CResultPage : public CDebugPage {
public:
    void Update() override {
        // Without a recording the three members keep their last values, which Draw goes on
        // showing.
        if (recorder_->Recording()) CPlayRecorder::PlayTimeHMS(recorder_->clock.Elapsed(), &h_, &m_, &s_);
    }
    void Draw() override {
        item(*this, 0, "PLAY TIME");
        text(x + 2, value_y(*this, 0), kWhite, "    %02d:%02d:%02d", h_, m_, s_);
        item(*this, 1, "PRESS BUTTON");
        text(x + 2, value_y(*this, 1), kWhite, "%12d", static_cast<int32_t>(recorder_->presses));
        debug_page_frame(x, y, width, height);
    }
    int32_t Kind() const override { return 1; }

private:
    PlayRecorderRef recorder_;
    int32_t h_ = 0, m_ = 0, s_ = 0;
};

// Player 1's score; during a local play (or just after a wireless one) L and
// R choose a step and up or down moves the score of the player on this
// console by it.
class CScorePage : public CDebugPage {
public:
    CScorePage() : source_(debug_score_source_create()) {}
    ~CScorePage() override { SetSource(nullptr); }
    // Takes over the new source and releases the one it replaces. Null is allowed: the score is
    // then drawn as 0 and Update does nothing. The destructor passes null to release the last
    // source.
    void SetSource(CDebugScoreSource* source) {
        if (source_ != nullptr) source_->Release();
        source_ = source;
    }
    void Update() override {
        CSystemData& sd = *system_data_;
        if (source_ == nullptr || (sd.playMode != 0 && sd.playMode != 2)) return;
        const int32_t player = sd.localPlayer;
        // localPlayer indexes key_states further down, so a value outside the pads ends the update
        // here.
        if (player < 0 || player >= kPadSets) return;
        const bool l = held(0) & kKeyL, r = held(0) & kKeyR;
        // L with R gives 100000, L alone 1000, R alone 10. With neither held the step is 0 and the
        // score isn't touched.
        const int64_t step = l && r ? 100000 : l ? 1000 : r ? 10 : 0;
        if (step == 0) return;
        // 64 bits leave room to step past either end before the clamp: 99999000 + 100000 is stored
        // as 99999990, and 40 - 1000 as 0.
        int64_t score = source_->GetScore(player);
        if (pressed(player) & kKeyUp)
            score += step;
        else if (pressed(0) & kKeyDown)
            score -= step;
        else
            return;
        source_->SetScore(player, static_cast<int32_t>(std::clamp<int64_t>(score, 0, kDebugScoreMax)));
    }
    void Draw() override {
        item(*this, 0, "1P SCORE");
        text(x + 2, value_y(*this, 0), kWhite, "%12d", source_ != nullptr ? source_->GetScore(0) : 0);
        debug_page_frame(x, y, width, height);
    }
    int32_t Kind() const override { return 2; }

private:
    SystemDataRef system_data_;
    CDebugScoreSource* source_ = nullptr;
};

}  // namespace

uint32_t debug_switches_none() { return 0; }

void CDebugPage::set_rect(int32_t px, int32_t py, int32_t w, int32_t h) {
    x = px;
    y = py;
    width = w;
    height = h;
}

CDebugMenu::CDebugMenu() {
    // SetScoreSource casts pages[2] to CScorePage without a check, and the Kind values repeat
    // these indices, so a page can't change its place alone.
    pages[0] = new CClockPage();
    pages[1] = new CResultPage();
    pages[2] = new CScorePage();
}

CDebugMenu::~CDebugMenu() {
    for (CDebugPage*& p : pages) {
        delete p;
        p = nullptr;
    }
}

// Until this has run, the menu and its pages have empty rectangles at (0, 0). The score page is 20
// high for its one item, the two-item pages 40.
void CDebugMenu::Init() {
    x = 10;
    y = 10;
    width = 100;
    height = 150;
    pages[0]->set_rect(300, 20, 160, 40);
    pages[1]->set_rect(300, 70, 160, 40);
    pages[2]->set_rect(300, 120, 160, 20);
}

void CDebugMenu::SetScoreSource(CDebugScoreSource* source) { static_cast<CScorePage*>(pages[2])->SetSource(source); }

// Pages that are on get updated before the switch test, so they keep working with the switch off.
// A page turned on further down has its first Update in the next call.
void CDebugMenu::Update() {
    for (CDebugPage* p : pages)
        if (p->shown) p->Update();
    if (!SwitchOn()) return;
    // Repeats count as presses, so a held key goes on flipping the page; left and right in the
    // same frame flip it once. This acts on the entry marked before the cursor moves below.
    if (pressed(0) & (kKeyLeft | kKeyRight)) pages[cursor]->shown ^= 1;
    // Choosing sets choice to the cursor; the next update with the switch on puts count back and
    // leaves the cursor keys unread. Adding count - 1 moves up without going negative: with 3
    // entries, 0 goes to (0 + 2) % 3 = 2.
    if (choice == count) {
        if (pressed(0) & chooseMask)
            choice = cursor;
        else if (pressed(0) & upMask)
            cursor = (cursor + count - 1) % count;
        else if (pressed(0) & downMask)
            cursor = (cursor + 1) % count;
    } else {
        choice = count;
    }
}

void CDebugMenu::Draw() {
    for (CDebugPage* p : pages)
        if (p->shown) p->Draw();
    if (!SwitchOn()) return;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t ly = y + kItemPitch * i + 12;
        text(x + 2, ly, i == cursor ? kCursorColour : kTitleColour, "%s", kLabels[i]);
        text(x + 2, ly + 8, kWhite, "%s", pages[i]->shown ? "        ON" : "       OFF");
    }
    debug_page_frame(x, y, width, height);
}

void debug_page_frame(int32_t x, int32_t y, int32_t w, int32_t h) {
    CSpriteMng* sprites = g_sprites.get();
    // Room is tested for both rectangles at once, so a frame is written whole or not at all.
    if (sprites->PrimRoom() < 2 * sizeof(SprRectFlat)) return;
    // The records are built in place at the manager's cursor, and SetPrimBuffer then gets the end
    // of what was written. For 100 x 150 at (10, 10) the outer rectangle is 104 x 154 at (8, 8).
    auto* rects = static_cast<SprRectFlat*>(sprites->GetPrimCursor());
    rects[0] = {spr_header(kSprRectFlat, -1), x - 2, y - 2, w + 4, h + 4, kFrameOuterColour};
    rects[1] = {spr_header(kSprRectFlat, -1), x, y, w, h, kFrameInnerColour};
    const int32_t layer = kDebugFrameLayer;
    sprites->SetPrimBuffer(&layer, rects + 2, 2);
}
