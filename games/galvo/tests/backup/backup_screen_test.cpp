// The memory-card screen: against the platform layer's stubs a save from the
// option screen's item 9 ends in the no-card message within a bounded number
// of frames, the game task handing back every frame; the top menu does not
// wrap; a question confirmed at once takes its default, the second choice;
// against a card the test holds, a save merges the card's other blocks and
// writes the whole record, a load restores the card's blocks, and a reset on
// a card without the file reports that and writes nothing.
#include "games/galvo/engine/backup/backup_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/galvo/engine/backup/backup_ops.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/card_record.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/tests/backup/card_double.h"
#include "games/galvo/tests/screen_text/screen_task_fixture.h"

namespace galvo {
namespace {

// Button bits of the pad word, one bit for a button, in the usual PlayStation layout.
constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kLeft = 0x8000, kStart = 0x0800, kCross = 0x0040;

// Runs the card screen's functions as a game task and feeds the pad frame by frame. Tests that
// install no card double meet the platform layer's stubs, which act as an empty slot.
class BackupScreenTest : public ScreenTaskTest {
protected:
    void SetUp() override {
        ScreenTaskTest::SetUp();
        // These come before any assignment below, so that the values handed over are the ones the
        // test found.
        kept_.keep(backup_image), kept_.keep(card_record_buffer), kept_.keep(backup_edition);
        kept_.keep(backup_state), kept_.keep(backup_reset_count), kept_.keep(backup_menu_cursor);
        kept_.keep(backup_scroll), kept_.keep(option_state);
        engine_records_init();
        edition_byte = 0;
        backup_state = kBackupClosed;
        backup_menu_cursor = 1;
        // Done before and after a test, so that a card installed by one test is not there for the
        // next, which may count on having no card.
        card_device_reset();
    }
    void TearDown() override {
        card_device_reset();
        ScreenTaskTest::TearDown();
    }
    // The title of the set or message shown (the first block's text).
    static std::string title(int length) { return shown(kBackupBlockEntry, length); }
    // Compares as many characters as `t` has, so a longer title that begins with `t` matches as
    // well. "SAVE" does not match "CANNOT SAVE", since the comparison starts at the first
    // character.
    static bool showing(const std::string& t) { return title(int(t.size())) == t; }

    // A script of steps: each waits for its condition, then presses its
    // buttons for one frame (the frame after it lets them go).
    struct Step {
        std::function<bool()> when;
        uint16_t press;
    };
    // Returns a callback for `play` that takes one step at a time. A press on frame 10 is let go
    // on frame 11, and frame 12 is the earliest for the next. `done_at` receives the frame of the
    // last press, not of its release.
    std::function<void(int)> script(std::vector<Step> steps, int* done_at = nullptr) {
        // The position in the script is held through shared pointers, because a std::function may
        // be copied and the copies have to go on from the same step.
        auto next = std::make_shared<size_t>(0);
        auto up = std::make_shared<bool>(true);
        return [steps, next, up, done_at](int n) {
            // The order of the tests counts: the end of the script is checked before `steps` is
            // indexed, and in a release frame the condition is not asked at all, so a `settled`
            // count does not advance there.
            if (!*up || *next >= steps.size() || !steps[*next].when()) {
                pads(0);
                *up = true;
                return;
            }
            pads(steps[*next].press);
            *up = false;
            if (++*next == steps.size() && done_at) *done_at = n;
        };
    }
    static bool menu_shown() { return backup_state == kBackupShown && showing("MEMORY CARD"); }
    // True once `what` has held for four frames in a row (the screen takes
    // input by then).
    static std::function<bool()> settled(std::function<bool()> what) {
        // Every call of `settled` makes its own counter, which moves only when the condition is
        // asked. A step therefore starts counting once it is its turn, and one miss starts it
        // over: true, true, false, true counts 1, 2, 0, 1.
        auto held = std::make_shared<int>(0);
        return [what, held] {
            *held = what() ? *held + 1 : 0;
            return *held >= 4;
        };
    }
};

// Goes the whole way a player would: up from item 1 to item 9 of the options, into the card
// screen, save, yes, then out of both screens again. Left is needed before the confirming press
// because the question starts on its second choice.
TEST_F(BackupScreenTest, ASaveFromOptionItem9EndsInTheNoCardMessageWithinABoundedNumberOfFrames) {
    // -1 stands for "not yet" in the first two; frame numbers begin at 0.
    int confirmed_at = -1, message_at = -1, frames_seen = 0;
    std::string body;
    auto steps = script({
        {settled([] { return !palette_fade_running && option_state.cursor == 1; }), kUp},  // 1 wraps to 9
        {settled([] { return option_state.cursor == 9; }), kCross},                        // the card screen
        {settled(menu_shown), kCross},                                                     // item 1: save
        {settled([] { return showing("SAVE"); }), kLeft},                                  // yes
        {settled([] { return showing("SAVE"); }), kCross},
    }, &confirmed_at);
    auto leave = script({
        {settled([] { return showing("CANNOT SAVE"); }), kCross},  // any press ends the message
        {settled(menu_shown), kStart},                             // the card screen ends
        {settled([] { return backup_state == kBackupClosed && !palette_fade_running; }), kStart},  // the options
    });
    const int frames = play(
        [] {
            option_screen_run();
            task_end();
        },
        3000, [&](int n) {
            frames_seen = n;
            // The two scripts never run in the same frame. The frame after the confirming press
            // belongs to `leave`, whose first condition cannot have settled yet, so it sets the
            // pad to 0 and lets the button go.
            if (confirmed_at < 0) {
                steps(n);
                return;
            }
            // The body is read in the first frame that shows the message and before `leave` runs,
            // as the press in that script ends the message.
            if (message_at < 0 && showing("CANNOT SAVE")) {
                message_at = n;
                body = shown(kBackupBlockEntry + 24, 14);
            }
            leave(n);
        });
    ASSERT_GE(confirmed_at, 0) << "the save was confirmed";
    // Has to stop the test: with `message_at` still -1 the difference below would be negative and
    // pass as under 120.
    ASSERT_GE(message_at, 0) << "the no-card message showed";
    EXPECT_LT(message_at - confirmed_at, 120) << "within a bounded number of frames, each one a task frame";
    EXPECT_EQ(body, "NO MEMORY CARD") << "the body of the load's no-card message";
    EXPECT_LT(frames, 3000) << "both screens left through START";
    // The callback's frames count from 0, so the last one is `frames` - 1; a task that kept a
    // frame to itself would upset this.
    EXPECT_EQ(frames_seen + 1, frames);
    EXPECT_EQ(backup_state, kBackupClosed);
}

// The cursor stays within 1 to 3. A press against either end leaves it there without a sound, and
// a real move gives one.
TEST_F(BackupScreenTest, TheTopMenuDoesNotWrap) {
    struct Case {
        uint8_t from;
        uint16_t press;
        uint8_t to;
        int sounds;
    } const cases[] = {{3, kDown, 3, 0}, {1, kUp, 1, 0}, {1, kDown, 2, 1}, {3, kUp, 2, 1}};
    for (const Case& c : cases) {
        backup_menu_cursor = c.from;
        hearing_clear();
        // Static so that the callbacks can use it without a capture. A static is initialised only
        // once, so the value is assigned separately in every round.
        static uint16_t press;
        press = c.press;
        play(
            [] {
                backup_state = kBackupShown;
                backup_top_menu(false);
                task_end();
            },
            12, [](int n) { pads(n == 3 ? press : 0); });
        EXPECT_EQ(backup_menu_cursor, c.to) << "from " << int(c.from);
        EXPECT_EQ(heard(33), c.sounds) << "from " << int(c.from);
    }
}

// Moves to item 2 and confirms the load question without touching left or right. The counters of
// the card double then prove that the answer was no: the file was neither opened nor read.
TEST_F(BackupScreenTest, AQuestionConfirmedAtOnceTakesTheSecondChoiceAndTheMenuComesBack) {
    card_double_install({});
    int back_at = -1;
    bool asked = false;
    auto steps = script({{settled(menu_shown), kDown},
                         {settled(menu_shown), kCross},
                         {settled([] { return showing("LOAD"); }), kCross}});
    const int ran = play(
        [] {
            backup_screen_run();
            task_end();
        },
        400, [&](int n) {
            steps(n);
            asked = asked || showing("LOAD");
            // `asked` is needed because the menu also shows with its cursor on 2 before the
            // question, right after the press of down.
            if (back_at < 0 && asked && menu_shown() && backup_menu_cursor == 2) back_at = n;
            // Comes after `steps` and so overrides the empty pad that the finished script sets.
            // START is pressed on odd frames only, which gives the screen a fresh press each time.
            if (back_at > 0 && n > back_at + 5) pads(n % 2 ? kStart : 0);
        });
    EXPECT_GT(back_at, 0) << "back on the top menu with its cursor kept";
    EXPECT_LT(ran, 400) << "START left the screen";
    EXPECT_EQ(card_double().reads, 0) << "nothing loaded";
    EXPECT_EQ(card_double().opens, 0);
}

// Calls the save directly, without menu and question. Edition 1 must come through from the card
// apart from the shared position, and edition 0 must be replaced by the working copies.
TEST_F(BackupScreenTest, ASaveMergesTheCardsOtherBlocksAndWritesTheWholeRecord) {
    // The card's file: its image's edition 1 block marked, its edition 0
    // block other values.
    CardDouble card;
    card.has_file = true;
    // Outside the image the file stays zero, so the "SC" at its start and the check value found
    // later can only come from the save.
    card.file.assign(kCardRecordSize, 0);
    BackupImage on_card{};
    std::memset(&on_card, 0x11, sizeof on_card);
    std::memset(&backup_image_block(on_card, 1), 0x5A, sizeof(EditionRecords));
    std::memcpy(card.file.data() + kCardImageOffset, &on_card, sizeof on_card);
    card_double_install(card);
    engine_records.current_options.bytes[kOptionDifficulty] = 6;
    engine_records.current_options.bytes[kOptionScreenX] = 3;
    play(
        [] {
            backup_state = kBackupShown;
            backup_edition = 0;
            backup_save();
            task_end();
        },
        3000, [](int) { pads(0); });
    const std::vector<uint8_t>& f = card_double().file;
    // Stops the test on a short file, which the indexing and copying below would read past.
    ASSERT_EQ(f.size(), kCardRecordSize);
    EXPECT_EQ(f[0], 'S');
    EXPECT_EQ(f[1], 'C');
    BackupImage written;
    std::memcpy(&written, f.data() + kCardImageOffset, sizeof written);
    EXPECT_EQ(backup_image_block(written, 0).options.bytes[kOptionDifficulty], 6) << "the running edition's block";
    const EditionRecords& other = backup_image_block(written, 1);
    // The score is four bytes of the 0x5A mark read as one number.
    EXPECT_EQ(other.scores[0].score, int32_t(0x5A5A5A5A)) << "the other edition's block from the card";
    EXPECT_EQ(other.options.bytes[kOptionScreenX], 3) << "with the current screen position";
    uint32_t check = 0;
    std::memcpy(&check, f.data() + kCardCheckOffset, 4);
    EXPECT_EQ(check, card_check_value(f.data() + kCardImageOffset));
    EXPECT_EQ(showing("SAVE"), true) << "the save-done notice";
}

// `edition_byte` is 0 from `SetUp` and equals `backup_edition`, so the loaded block has to reach
// both the stored records and the working copies.
TEST_F(BackupScreenTest, ALoadRestoresTheCardsBlocks) {
    CardDouble card;
    card.has_file = true;
    card.file.assign(kCardRecordSize, 0);
    BackupImage on_card{};
    // Starts from the defaults and changes two values, so that the difficulty 5 and the score 4321
    // can only have come from the card.
    backup_image_block(on_card, 0) = kEditionDefaults;
    backup_image_block(on_card, 0).options.bytes[kOptionDifficulty] = 5;
    backup_image_block(on_card, 0).scores[2].score = 4321;
    std::memcpy(card.file.data() + kCardImageOffset, &on_card, sizeof on_card);
    card_double_install(card);
    play(
        [] {
            backup_state = kBackupShown;
            backup_edition = 0;
            backup_load();
            task_end();
        },
        3000, [](int) { pads(0); });
    EXPECT_EQ(engine_records.stored[0].options.bytes[kOptionDifficulty], 5);
    EXPECT_EQ(engine_records.current_options.bytes[kOptionDifficulty], 5) << "applied to the running edition";
    EXPECT_EQ(engine_records.current_scores[2].score, 4321);
    EXPECT_TRUE(showing("LOAD"));
}

// A card is present but has no file, which is a different case from an empty slot: reset must
// report it and must not create the file.
TEST_F(BackupScreenTest, AResetOnACardWithoutTheFileReportsItAndWritesNothing) {
    card_double_install({});
    play(
        [] {
            backup_state = kBackupShown;
            backup_reset();
            task_end();
        },
        3000, [](int) { pads(0); });
    EXPECT_EQ(card_double().writes, 0);
    EXPECT_FALSE(card_double().has_file);
    EXPECT_TRUE(showing("RESET FAILED"));
    EXPECT_EQ(shown(kBackupBlockEntry + 24, 15), "THE FILE IS NOT") << "message 8";
}

// No button is pressed, so the messages have to end by themselves. A save names its own failure in
// the title, while load and reset put the missing card there.
TEST_F(BackupScreenTest, EveryCardOperationEndsInItsMessageAgainstTheStubs) {
    struct Case {
        void (*op)();
        const char* title;
    } const cases[] = {
        {[] { backup_save(); }, "CANNOT SAVE"},
        {[] { backup_load(); }, "NO MEMORY CARD"},
        {[] { backup_reset(); }, "NO MEMORY CARD"},
    };
    for (const Case& c : cases) {
        // The task body is a plain function pointer and cannot capture `c`, so the operation
        // reaches it through a static that is set again in every round.
        static void (*op)();
        op = c.op;
        const int frames = play(
            [] {
                backup_state = kBackupShown;
                op();
                task_end();
            },
            2000, [](int) { pads(0); });
        EXPECT_TRUE(showing(c.title)) << c.title;
        // Of the at most 399 frames allowed, 241 go to the message, which leaves 158 for the
        // attempts on the card.
        EXPECT_LT(frames, 400) << c.title << ": the message's 241 frames and the card's bounded attempts";
    }
}

}  // namespace
}  // namespace galvo
