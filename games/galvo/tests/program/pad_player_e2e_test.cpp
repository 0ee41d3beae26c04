// GALVO at the pad, the program's own entry on the test disc: a player who
// watches the program's memory (the text layer, the palettes, the shell's
// music and effect players and its scene stack) and acts only through the
// console's pad. He waits for the test card to stand (its words in the text
// layer, the fade-in over) with its music playing, presses CROSS and hears
// the engine's effect of the card's game sound on its voice, then presses
// START: the shell's play-mode scene opens over the
// card, he takes new game there, and the card goes on to the end of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task_seam.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/program/program_state.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

using shell_harness::SeenScreens;

constexpr int kFrames = 900;
constexpr int32_t kPlayModeScene = 6;

// The card's game sound 87 is effect code 6, whose voice in the common bank's
// table is 22 (not fixed, so side 0 keeps it). The standard set's first
// common bank is registered as kind 5, whose effects start at id 102 of the
// module's effect bank; the writer's bank gives entry 6 the tone of sample
// number 7: effect 102 + 7 - 1.
constexpr int kCardVoice = 22;
constexpr int kCardEffect = 102 + 7 - 1;

// What the player saw, with the vertical blank of each sighting (0: never).
struct Seen {
    uint32_t card = 0;           // the card's words shown and its fade-in over
    bool music = false;          // the shell's music player busy with a track then
    uint32_t effect = 0;         // the card's effect playing on its voice after CROSS
    int effect_volume = 0;       // the effect player's output volume then
    bool effect_elsewhere = false;  // the card's effect on a voice not its own
    uint32_t start = 0;          // START pressed
    uint32_t play_mode = 0;      // the play-mode scene on top of the shell's stack
    uint32_t card_again = 0;     // the card drawing frames again after the scene closed
    std::string words;           // the card's first text, read off the text layer
    int32_t card_frames_at_start = 0;
};

// The text layer's visible entries from the first, as characters.
std::string shown_words() {
    std::string s;
    for (const galvo::TextEntry& e : galvo::text_entries) {
        if (e.page == 0) break;
        s.push_back(static_cast<char>(e.code));
    }
    return s;
}

// The fade-in is over: its task has ended and every shown colour is within
// the fade's last step (1 of 31 in red, green and blue) of its source colour.
bool fade_over() {
    if (galvo::palette_fade_running != 0) return false;
    bool any = false;
    for (int i = 0; i < 9 * galvo::kPaletteSetColours; ++i) {
        const int w = galvo::working_palettes[i], s = galvo::source_palettes[i];
        if ((w == 0) != (s == 0)) return false;
        for (int shift : {0, 5, 10})
            if ((s >> shift & 31) - (w >> shift & 31) > 1 || (w >> shift & 31) > (s >> shift & 31)) return false;
        any = any || s != 0;
    }
    return any;
}

int32_t top_scene() {
    CSceneManager* m = scene_manager();
    const int32_t top = m != nullptr ? m->Top() : -1;
    return top >= 0 ? m->Stack(top).id : -1;
}

class GalvoPlayer : public shell_harness::ShellPadPlayer {
public:
    explicit GalvoPlayer(Seen& seen) : seen_(seen) {}

    // Before the shell's side, every blank: the effect after CROSS (it lasts
    // a few frames) and the play-mode scene the blank it shows.
    void look(uint32_t now) {
        if (cross_ != 0 && seen_.effect == 0) {
            const SeVoice& v = se_voice(kCardVoice);
            if (v.state != kSeVoiceFree && v.bank == kSeBankGame && v.effect == kCardEffect) {
                seen_.effect = now;
                seen_.effect_volume = se_output_volume();
            }
            for (int other = 0; other < kSeVoices; ++other)
                if (other != kCardVoice && se_voice(other).state != kSeVoiceFree &&
                    se_voice(other).effect == kCardEffect)
                    seen_.effect_elsewhere = true;
        }
        if (seen_.play_mode == 0 && top_scene() == kPlayModeScene) seen_.play_mode = now;
        if (seen_.play_mode != 0 && seen_.card_again == 0 && top_scene() < 0 &&
            galvo::test_card.frames > seen_.card_frames_at_start + 30)
            seen_.card_again = now;
    }

private:
    void game(SeenScreens&, uint32_t now) override {
        switch (step_) {
        case 0:  // the card stands: its words shown, the fade-in over
            if (galvo::test_card.frames < 1 || !fade_over()) return;
            seen_.words = shown_words();
            if (seen_.words.rfind("GALVO", 0) != 0) return;
            seen_.card = now;
            seen_.music = sound_api_bgm_busy() != 0;
            cross_ = now;
            step_ = 1;
            return press(kCross, now, 4);
        case 1:  // a while to hear the effect out
            if (steady() < 20) return;
            seen_.start = now;
            seen_.card_frames_at_start = galvo::test_card.frames;
            step_ = 2;
            return press(kStart, now, 4);
        default:
            return;
        }
    }

    Seen& seen_;
    int step_ = 0;
    uint32_t cross_ = 0;  // the blank CROSS was pressed
};

GalvoPlayer* g_player = nullptr;
SeenScreens* g_screens = nullptr;

int watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        g_player->look(console::display::GetVcount());
        g_player->step(*g_screens);
    }
    return 0;
}

TEST(GalvoPadPlayer, SeesTheTestCardHearsCrossAndStartOpensThePlayModeScene) {
    const std::string out = harness::temp_dir("galvo_pad_player");
    console::RunConfig c = harness::test_config();
    const std::vector<std::string> made = {out, c.disc_dir, c.memstick_dir, c.host_dir};
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = kFrames;
    std::filesystem::create_directories(c.memstick_dir);
    Seen seen;
    SeenScreens screens;
    GalvoPlayer player(seen);
    g_player = &player;
    g_screens = &screens;
    const galvo_test::ProgramState keep;
    const console::RunResult r = harness::run_console(c, [] {
        const int id = console::CreateThread("player", watch, 8, 0x10000);
        ASSERT_GT(id, 0);
        console::StartThread(id);
        char name[] = "galvo";
        char* argv[] = {name, nullptr};
        module_main(1, argv);
    });
    g_player = nullptr;
    g_screens = nullptr;
    const galvo::TestCardState card = galvo::test_card;
    for (const std::string& dir : made) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.card, 0u) << "the test card never stood";
    EXPECT_EQ(seen.words, "GALVOTEST CARDPRESS START") << "the card's three lines in the text layer";
    EXPECT_TRUE(seen.music) << "the card's music plays";
    ASSERT_NE(seen.effect, 0u) << "CROSS plays the card's effect of the common bank on its voice";
    EXPECT_GT(seen.effect, seen.card);
    EXPECT_LE(seen.effect, seen.card + 10) << "within a few frames of the press";
    EXPECT_GT(seen.effect_volume, 0) << "the effect is heard, not keyed silent";
    EXPECT_FALSE(seen.effect_elsewhere);
    EXPECT_EQ(card.effects, 1);
    ASSERT_NE(seen.start, 0u);
    ASSERT_NE(seen.play_mode, 0u) << "START opens the shell's play-mode scene";
    EXPECT_GT(seen.play_mode, seen.start);
    EXPECT_LE(seen.play_mode, seen.start + 10) << "within a few frames of the press";
    EXPECT_GT(screens.play_mode_items, 0u) << "the player read the scene's items";
    EXPECT_TRUE(screens.selected_new_game) << "the scene offered new game";
    EXPECT_EQ(card.scene_asks, 1);
    EXPECT_TRUE(card.last_choice == kPlayRequestNewGame || card.last_choice == kPlayRequestNewGameAlt)
        << "the choice of a new game reached the game: " << card.last_choice;
    EXPECT_NE(seen.card_again, 0u) << "the card runs on once the scene has closed";
    EXPECT_EQ(play_mode_request, kPlayRequestNone) << "the game took the request";
}

}  // namespace
