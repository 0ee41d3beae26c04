// The developer overlay: its pages' debug texts and frames, the menu list that
// only the debug switch shows, the cursor and the toggles, and the score page's
// steps with their limits.
#include "shell/graphics/debug_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace {

namespace gu = console::gu;
// Rows are 512 pixels apart at two bytes a pixel, though 480 of them are visible. The compare
// takes in the hidden 32 columns as well.
constexpr size_t kScreenBytes = 512 * 272 * 2;
constexpr uint32_t kTitle = 0xC0FFFFFF, kCursor = 0xC00000FF, kWhite = 0xFFFFFFFF;

uint32_t g_switches = 0;
// The menu gets this function rather than a value, so a test can turn switches on and off between
// two frames.
uint32_t read_switches() { return g_switches; }

// Scores kept by the test in place of a game's.
int32_t g_scores[3];
// The menu reads and writes scores through this interface, so its steps show up directly in
// g_scores.
class CStoredScores : public CDebugScoreSource {
public:
    int32_t GetScore(int32_t player) override { return g_scores[player]; }
    void SetScore(int32_t player, int32_t score) override { g_scores[player] = score; }
};

SystemDataRef sd;
PlayRecorderRef recorder;

// Clears the screen memory and sets the drawing state up again. The draw buffer at null is the
// start of that memory, the place screen() copies from, and 5551 gives the two bytes a pixel that
// kScreenBytes counts on.
void fresh_screen() {
    std::memset(console::edram(), 0, kScreenBytes);
    gu::Init();
    gu::DrawBuffer(gu::kPsm5551, nullptr, 512);
    gu::Scissor(0, 0, 480, 272);
}
std::vector<uint8_t> screen() { return {console::edram(), console::edram() + kScreenBytes}; }

// Where two screens first differ ("x, y"), or "none".
std::string first_difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Byte i belongs to pixel i / 2, and 512 pixels make a row. Byte 23132 is pixel 11566 = 22 *
    // 512 + 302, so it reports "302, 22".
    for (size_t i = 0; i < kScreenBytes; ++i)
        if (a[i] != b[i]) return std::to_string(i / 2 % 512) + ", " + std::to_string(i / 2 / 512);
    return "none";
}

struct Text {
    int x, y;
    uint32_t colour;
    std::string text;
};
// The screen with exactly these debug texts.
std::vector<uint8_t> expected(const std::vector<Text>& texts) {
    // The reference is drawn with the same DebugPrint on a blank screen, then wiped. Whatever is
    // on the screen is lost, so call this before the menu draws or after its screen has been
    // copied.
    fresh_screen();
    for (const Text& t : texts) gu::DebugPrint(t.x, t.y, t.colour, t.text.c_str());
    std::vector<uint8_t> s = screen();
    fresh_screen();
    return s;
}

// Pad 0 (or another pad) this frame: buttons newly pressed, held, repeating.
void pad(int32_t pressed, int32_t held = 0, int32_t repeat = 0, int32_t which = 0) {
    // All pads are reset first, so nothing from an earlier frame stays down on another pad.
    for (KeyState& k : key_states) k = KeyState{};
    key_states[which].pressed = pressed;
    // A newly pressed button is also held in the same frame.
    key_states[which].held = held | pressed;
    key_states[which].repeat = repeat;
}

// A console run at 13:05:09 with a fresh screen, a local play and the menu
// made and initialised, switches off, scores 0.
void with_menu(const std::function<void(CDebugMenu&)>& body) {
    console::RunConfig config = harness::test_config();
    // The fixed start time is what clock_page() expects to read. A test that let a second pass
    // before drawing would no longer match it.
    config.start_time = {2026, 7, 1, 13, 5, 9, 0};
    const console::RunResult r = harness::run_console(config, [&] {
        *sd = CSystemData();
        sd->playMode = 0;
        g_switches = 0;
        std::memset(g_scores, 0, sizeof g_scores);
        pad(0);
        fresh_screen();
        // The menu is made inside the run, after the system data, pads and screen are reset, and
        // is gone before the run returns.
        CDebugMenu menu;
        menu.Init();
        menu.SetSwitchRead(read_switches);
        menu.SetScoreSource(new CStoredScores());
        body(menu);
        // key_states outlives the menu, so the buttons are let go for the next test.
        pad(0);
    });
    // Checked outside the console run, where a run that ended any other way is reported with its
    // message.
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// One frame with the given buttons newly pressed, then everything let go. Two calls with the same
// button are therefore two presses.
void step(CDebugMenu& menu, int32_t pressed) {
    pad(pressed);
    menu.Update();
    pad(0);
}

std::vector<Text> clock_page() {
    // Each value stands 8 pixels below its title, and the next title 12 below that.
    return {{302, 22, kTitle, "PSP TIME"},
            {302, 30, kWhite, "    13:05:09"},
            {302, 42, kTitle, "DISPLAY LIST"},
            {302, 50, kWhite, "00000000H/00000000H"}};
}

TEST(DebugMenu, PagesAndListShowTheirTextsAndFrames) {
    with_menu([](CDebugMenu& menu) {
        // The cursor starts at page 0, and right and left both turn the page under it on. Two
        // downs leave it on entry 2, which the list then draws in the cursor colour.
        g_switches = kDebugSwitchBit;
        step(menu, kKeyRight);  // page 0 on
        step(menu, kKeyDown);
        step(menu, kKeyLeft);   // page 1 on
        step(menu, kKeyDown);
        step(menu, kKeyRight);  // page 2 on
        ASSERT_EQ(menu.cursor, 2);

        recorder->Begin();
        std::vector<uint8_t> rec(kPlayRecordSize);
        recorder->SaveState(rec.data());
        // 3723.999999 s: the page has to show 01:02:03, cutting the fraction instead of rounding
        // it up to 04.
        const uint64_t t = (3600 + 2 * 60 + 3) * 1000000ull + 999999;
        // The play time sits in bytes 16 to 23 of the play record, low byte first. Going through
        // the record sets it without letting the console clock run.
        for (int i = 0; i < 8; ++i) rec[16 + i] = static_cast<uint8_t>(t >> (8 * i));
        recorder->LoadState(rec.data());
        // Set after LoadState, which takes the presses from the record too and would overwrite
        // them.
        recorder->presses = 42;
        g_scores[0] = 12345;
        g_scores[1] = 777;  // not player 1's
        menu.Update();

        CSharedRef<CSpriteMng> sprites;
        sprites->ResetTags();
        // The cursor is read after the reset and before Draw, so it points at the first rectangle
        // the menu will add.
        const auto* first = static_cast<const SprRectFlat*>(sprites->GetPrimCursor());

        // The pages stand 50 pixels apart at x 302, from y 22, 72 and 122. The list stands at x 12
        // with 20 pixels an entry.
        std::vector<Text> texts = clock_page();
        const std::vector<Text> rest = {
            {302, 72, kTitle, "PLAY TIME"},
            {302, 80, kWhite, "    01:02:03"},
            {302, 92, kTitle, "PRESS BUTTON"},
            {302, 100, kWhite, "          42"},
            {302, 122, kTitle, "1P SCORE"},
            {302, 130, kWhite, "       12345"},
            {12, 22, kTitle, "PSP INFO"},
            {12, 30, kWhite, "        ON"},
            {12, 42, kTitle, "RESULT INFO"},
            {12, 50, kWhite, "        ON"},
            {12, 62, kCursor, "CHEAT"},
            {12, 70, kWhite, "        ON"},
        };
        texts.insert(texts.end(), rest.begin(), rest.end());
        // Built before Draw, since expected() wipes the screen at its end.
        const std::vector<uint8_t> want_screen = expected(texts);
        menu.Draw();
        const std::vector<uint8_t> got = screen();
        EXPECT_EQ(first_difference(got, want_screen), "none");
        // This second expected() paints over the menu's screen, which does no harm because got is
        // already a copy.
        EXPECT_NE(first_difference(got, expected(clock_page())), "none") << "more than the clock page";

        // A frame a page and one for the list, each two alpha-blended flat
        // rectangles: the rectangle grown by 2, then the rectangle.
        EXPECT_EQ(sprites->TagCount(), 4);
        // The inner rectangle is 160 by 40 at 300, 20. Two pixels more on each side give 298, 18
        // and 164 by 44, and it comes first so that the inner one lies over it.
        const SprRectFlat want[2] = {{spr_header(kSprRectFlat, -1), 298, 18, 164, 44, 0x80FFFFFF},
                                     {spr_header(kSprRectFlat, -1), 300, 20, 160, 40, 0x80300000}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(first[i].head.type, kSprRectFlat);
            EXPECT_EQ(first[i].head.blend, kSprBlendAlpha);
            EXPECT_EQ(first[i].x, want[i].x);
            EXPECT_EQ(first[i].y, want[i].y);
            EXPECT_EQ(first[i].w, want[i].w);
            EXPECT_EQ(first[i].h, want[i].h);
            EXPECT_EQ(first[i].color, want[i].color);
        }
        sprites->ResetTags();
    });
}

TEST(DebugMenu, WithoutTheSwitchOnlyPagesAlreadyOnShow) {
    with_menu([](CDebugMenu& menu) {
        // Every button the menu knows is tried with the switches off. Choice 3 means none chosen,
        // as the entries are 0 to 2.
        for (int32_t b : {kKeyRight, kKeyLeft, kKeyDown, kKeyUp, kKeyDecide}) step(menu, b);
        EXPECT_EQ(menu.cursor, 0);
        EXPECT_EQ(menu.choice, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(menu.Page(i)->shown, 0);
        CSharedRef<CSpriteMng> sprites;
        sprites->ResetTags();
        menu.Draw();
        EXPECT_EQ(first_difference(screen(), std::vector<uint8_t>(kScreenBytes, 0)), "none") << "nothing drawn";
        EXPECT_EQ(sprites->TagCount(), 0);

        // 0xFF7F has every one of its low 16 bits set except 0x80.
        g_switches = 0xFF7F;  // every switch but the debug one: still off
        step(menu, kKeyRight);
        EXPECT_EQ(menu.Page(0)->shown, 0);
        g_switches = kDebugSwitchBit;
        step(menu, kKeyRight);
        // With the switch off again, page 0 must stay on show although right is pressed once more.
        g_switches = 0;
        step(menu, kKeyRight);  // no longer works
        EXPECT_EQ(menu.Page(0)->shown, 1);
        const std::vector<uint8_t> want_screen = expected(clock_page());
        menu.Draw();
        EXPECT_EQ(first_difference(screen(), want_screen), "none") << "the page keeps drawing, the list does not";
        // Guards the compare above: two blank screens would also have matched.
        EXPECT_NE(first_difference(screen(), std::vector<uint8_t>(kScreenBytes, 0)), "none");
        sprites->ResetTags();
    });
}

TEST(DebugMenu, CursorWrapsAndAChoiceLastsOneFrame) {
    // The rows run on one menu, so each starts from the cursor and choice the row before it left.
    struct Step {
        int32_t pressed;
        int32_t cursor, choice;
    };
    // The cursor goes 0, 2, 0, 1 and then stays. The last row presses nothing: it uses up the
    // frame that forgets the second choice, so the repeat below is free to move.
    const Step steps[] = {
        {kKeyUp, 2, 3},       // up at the top wraps to the last entry
        {kKeyDown, 0, 3},     // down at the last wraps to the top
        {kKeyDown, 1, 3},
        {kKeyDecide, 1, 1},   // chosen
        {kKeyDown, 1, 3},     // the next frame forgets the choice and does not move
        {kKeyDecide | kKeyDown, 1, 1},  // choose takes precedence
        {0, 1, 3},
    };
    with_menu([&](CDebugMenu& menu) {
        g_switches = kDebugSwitchBit;
        for (const Step& s : steps) {
            step(menu, s.pressed);
            EXPECT_EQ(menu.cursor, s.cursor) << s.pressed;
            EXPECT_EQ(menu.choice, s.choice) << s.pressed;
        }
        // A repeating direction moves the cursor as a press does.
        pad(0, kKeyDown, kKeyDown);
        menu.Update();
        EXPECT_EQ(menu.cursor, 2);
    });
}

TEST(DebugMenu, ScorePageSteps) {
    // The up may come from any pad while the shoulder buttons and the down are pad 0's, hence the
    // separate fields.
    struct Case {
        const char* name;
        int32_t play_mode, player;
        int32_t held;           // pad 0
        int32_t up_pad;         // the pad whose up is pressed, -1 none
        bool down;              // pad 0's down pressed
        int32_t score, expected;
    };
    // L steps by 1000, R by 10 and both together by 100000. 99950000 + 100000 would be 100050000
    // and stops at 99999990. Play modes 0 and 2 allow a step, 1 and 3 do not.
    const Case cases[] = {
        {"L: a thousand up", 0, 0, kKeyL, 0, false, 5000, 6000},
        {"L and R: a hundred thousand up", 0, 0, kKeyL | kKeyR, 0, false, 5000, 105000},
        {"R: ten down", 0, 0, kKeyR, -1, true, 5000, 4990},
        {"5 minus 10 is 0", 0, 0, kKeyR, -1, true, 5, 0},
        {"past the top stops at 99999990", 0, 0, kKeyL | kKeyR, 0, false, 99950000, 99999990},
        {"up wins over down", 0, 0, kKeyL, 0, true, 5000, 6000},
        {"no shoulder button: no step", 0, 0, 0, 0, false, 5000, 5000},
        {"no direction", 0, 0, kKeyL, -1, false, 5000, 5000},
        {"wireless game just ended", 2, 0, kKeyL, 0, false, 5000, 6000},
        {"during a wireless game", 1, 0, kKeyL, 0, false, 5000, 5000},
        {"no play", 3, 0, kKeyL, 0, false, 5000, 5000},
        {"player 2 on this console: its own up", 0, 1, kKeyL, 1, false, 5000, 6000},
        {"player 2 on this console: pad 0's up is not its own", 0, 1, kKeyL, 0, false, 5000, 5000},
        {"player 2 on this console: pad 0's down", 0, 1, kKeyL, -1, true, 5000, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_menu([&](CDebugMenu& menu) {
            // The page is put on show directly and the debug switch stays off, so up and down
            // reach the score without moving the cursor.
            menu.Page(2)->shown = 1;
            sd->playMode = c.play_mode;
            sd->localPlayer = c.player;
            g_scores[c.player] = c.score;
            // The pads are filled in by hand because pad() sets one pad alone. The |= lets up and
            // down be pressed together on pad 0.
            for (KeyState& k : key_states) k = KeyState{};
            key_states[0].held = c.held;
            if (c.up_pad >= 0) key_states[c.up_pad].pressed |= kKeyUp;
            if (c.down) key_states[0].pressed |= kKeyDown;
            menu.Update();
            EXPECT_EQ(g_scores[c.player], c.expected);
            EXPECT_EQ(g_scores[1 - c.player], 0) << "the other player's score stays";
        });
    }
}

}  // namespace
