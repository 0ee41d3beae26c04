// The result list and its rows: which build step makes which row, the coins
// credited when the list is built (with the caps), a row's count and its
// sounds, the bar's walk down the rows, the silent fast-forward, and when a
// row shows itself live (its caption turning black), and every row's caption
// read back off the drawn, turned screen.
#include "shell/save/results/result_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "shell/graphics/sound/menu_se.h"
#include "shell/save/results/result_coin_panels.h"
#include "shell/save/results/tests/results_test_support.h"
#include "testing/disc_text/disc_shapes.h"

namespace {

using namespace results_test;

CSprSprite* sprite(int32_t i) {
    CSharedRef<CSpriteMng> sm;
    return sm->Sprite(i);
}

// Runs the build to its end, including the last step, which credits the coins and leaves the list
// ready to update.
void build(CResultList& list) {
    for (int i = 0; i < kResultBuildSteps; ++i) list.LoadStep();
}

// Updates of the list as the scene runs them, one frame each.
void frames(CResultList& list, int n) {
    // The frame number moves before the update, so a sound is recorded with the number of the
    // update that played it.
    for (int i = 0; i < n; ++i) {
        ++frame_number();
        list.Update();
    }
}

TEST(ResultList, EachBuildStepMakesItsRow) {
    struct Step {
        int32_t step, row;
        const std::type_info& type;
    };
    // Rows are not built from top to bottom: rows 0, 1, 7 and 8 come at steps 8 to 11, after rows
    // 2 to 6 and 9 to 11. Until the build is over, the list therefore has gaps of null rows.
    const Step steps[] = {
        {0, 2, typeid(CResultRankPanel)},      {1, 3, typeid(CResultLevelPanel)},
        {2, 4, typeid(CResultTimePanel)},      {3, 5, typeid(CResultFlagPanel)},
        {4, 6, typeid(CResultTimePanel)},      {5, 9, typeid(CResultCountPanel)},
        {6, 10, typeid(CResultCountPanel)},    {7, 11, typeid(CResultCountPanel)},
        {8, 0, typeid(CResultCountPanel)},     {9, 1, typeid(CResultFlagPanel)},
        {10, 7, typeid(CResultFlagPanel)},     {11, 8, typeid(CResultFlagPanel)},
        {12, 12, typeid(CResultTimeBandPanel)}, {14, 13, typeid(CResultCountPanel)},
        {15, 14, typeid(CResultCountPanel)},   {16, 15, typeid(CResultCountPanel)},
        {17, 16, typeid(CResultCountPanel)},   {19, 17, typeid(CResultBonusPanel)},
        {20, 18, typeid(CResultBonusPanel)},   {21, 19, typeid(CResultEarnedPanel)},
        {22, 20, typeid(CResultHeldPanel)},
    };
    run([&] {
        CResultList list;
        int built = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE("step " + std::to_string(s.step));
            // Runs the steps between two entries of the table, such as step 13 between 12 and 14.
            // The number of rows must stay as it was, which shows that such a step uses up a frame
            // without making a row.
            while (list.step < s.step) {
                list.LoadStep();  // steps 13 and 18 build nothing
                int now = 0;
                for (CResultPanel* r : list.rows) now += r != nullptr;
                EXPECT_EQ(now, built);
            }
            EXPECT_EQ(list.loaded, 0);
            list.LoadStep();
            ++built;
            ASSERT_NE(list.rows[s.row], nullptr);
            EXPECT_EQ(typeid(*list.rows[s.row]), s.type);
            EXPECT_EQ(list.rows[s.row]->CaptionY(), caption_y(s.row));
            EXPECT_EQ(sprite(list.rows[s.row]->caption)->layer, kResultTextLayer);
        }
        EXPECT_EQ(list.loaded, 1);
        // The counter stays on the last step instead of going on to 23; loaded, not step, tells
        // that the build is over.
        EXPECT_EQ(list.step, 22);
        list.LoadStep();  // nothing more once loaded
        EXPECT_EQ(list.step, 22);

        // Linked: row 0 revealed under the bar, the frame picture loaded.
        EXPECT_EQ(list.current, 0);
        EXPECT_EQ(list.rows[0]->revealed, 1);
        EXPECT_EQ(list.rows[1]->revealed, 0);
        ASSERT_NE(list.bar, nullptr);
        EXPECT_EQ(list.bar->y, caption_y(0) - 4);
        EXPECT_EQ(list.bar->width, 272);
        EXPECT_EQ(list.bar->height, 18);
        EXPECT_EQ(list.bar->layer, 2);
        EXPECT_EQ(list.bar->flags, kListAlive | kListDrawPass);
        for (CResultPanel* r : list.rows) EXPECT_EQ(r->flags, kListAlive | kListDrawPass | kListUpdatePass);
        EXPECT_GE(list.frame_texture, kTextureFixedSlots);
        EXPECT_EQ(list.flags & 3, 3);
    });
}

// The rows' captions as a player reads them, the screen turned: grey until a
// row shows itself live.
TEST(ResultList, EveryRowsCaptionReadsAsItsName) {
    const char* const names[kResultRows] = {
        "SCORE",         "MILESTONE",      "HIGH SCORE",      "GAME LEVEL",  "PLAY TIME",    "GAME CLEAR",
        "BEST TIME",     "NO CONTINUE",    "NO MISS",         "BUTTON PRESSES", "TITLE RELAY", "DAYS IN A ROW",
        "TIME OF DAY",   "GAMES PLAYED",   "CONTINUES",       "GAMES CLEARED", "WIRELESS PLAYS",
        "ALL HIGH SCORES", "ALL CLEARED",  "COINS EARNED",    "COINS HELD"};
    // The expected words come from the test disc's own caption table, so each caption is matched
    // against every other caption and a row that shows the wrong picture is read as that other
    // name.
    std::vector<std::string> words;
    for (const testdisc::ResultCaption& c : testdisc::result_captions()) words.push_back(c.text);
    const std::vector<harness::Shape> shapes =
        disc_text::caption_shapes(words, testdisc::kResultCaptionWidth, testdisc::kResultCaptionHeight);
    run([&] {
        CResultList list;
        build(list);
        gtest_support::begin_target();
        CSharedRef<CSpriteMng> sm;
        // Only the sprites are drawn, not the list, so no row's Draw has turned its caption black;
        // black ink could not be told from the background below.
        sm->DrawAll();
        sm->ResetTags();
        const console::Rgba pic = console::capture_buffer(0, 512, 1, 480, 272);
        for (int32_t row = 0; row < kResultRows; ++row) {
            SCOPED_TRACE(row);
            const CSprSprite* c = sprite(list.rows[row]->caption);
            ASSERT_NE(c, nullptr);
            // A pixel counts as ink when it is nearer to the caption's own colour than to black.
            // The colour is taken from the sprite because the bonus captions are white and the
            // others grey.
            const harness::InkMask seen = harness::ink_of_turned(pic, c->x, c->y, testdisc::kResultCaptionWidth,
                                                                 testdisc::kResultCaptionHeight,
                                                                 harness::nearer_to(c->prim.color, 0xFF000000u));
            EXPECT_EQ(harness::read_shape(seen, shapes, 30), names[row]);
        }
    });
}

TEST(ResultList, BuildingCreditsTheEarnedCoinsWithTheirCaps) {
    struct Case {
        const char* name;
        std::vector<uint32_t> awards;
        uint64_t balance;
        uint32_t earned;
        uint64_t total;
    };
    // The earned sum stops at 99999999 and the total at 9999999999. In the third case 99999990 +
    // 100000 is cut to 99999999, and adding 5 leaves it there. In the last, 9999999989 + 100 would
    // be 10000000089, so 90 of the 100 coins are lost, though the earned row still shows 100.
    const Case cases[] = {
        {"nothing earned", {}, 777, 0, 777},
        {"some rows", {100, 0, 1000, 100, 5}, 1000, 1205, 2205},
        {"earned capped after every addition", {99999990, 100000, 5}, 0, 99999999, 99999999},
        {"the total's surplus is lost", {100}, 9999999999ull - 10, 100, 9999999999ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            SystemDataRef sd;
            sd->coinBalance = c.balance;
            set_awards(c.awards);
            CResultList list;
            // Stops after step 21, which has made the earned row. The sum can be checked here
            // while the balance is still untouched.
            for (int i = 0; i < kResultBuildSteps - 1; ++i) list.LoadStep();
            EXPECT_EQ(sd->coinBalance, c.balance) << "credited before the last step";
            EXPECT_EQ(list.rows[kResultEarnedRow]->coins.value, c.earned);
            // The coins are paid on this step, before any row has counted. The rolling numbers are
            // display only, so skipping the count changes nothing in the balance.
            list.LoadStep();
            EXPECT_EQ(sd->coinBalance, c.total);
            auto* held = static_cast<CResultHeldPanel*>(list.rows[kResultHeldRow]);
            // The held row starts from the balance as it was before the credit and rolls to the
            // one after it; it could not take its start from the system data once the credit is
            // done.
            EXPECT_EQ(held->total.value, static_cast<int64_t>(c.balance));
            EXPECT_EQ(held->total.target, static_cast<int64_t>(c.total));
            for (int k = 0; k < 19; ++k) {
                const int rows_of_award[19] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
                // Awards left out of a case count as 0, so a short list sets the first rows only.
                const uint32_t a = k < static_cast<int>(c.awards.size()) ? c.awards[k] : 0;
                EXPECT_EQ(list.rows[rows_of_award[k]]->coins.target, a) << "row " << k;
            }
        });
    }
}

TEST(ResultList, ARowCountsInFifteenUpdatesWithItsSounds) {
    struct Case {
        uint32_t award;
        std::vector<Played> sounds;  // sound, voice, refused, update
    };
    // The start sound needs a value above 0.8 at the beginning of an update. An award of 1000
    // moves by about 66.7 each time and passes it on update 2; an award of 0 never does and stays
    // silent, yet still takes its 15 updates.
    const Case cases[] = {
        {0, {}},
        // The value at the start of update 7 is just below 0.8: counting
        // starts on update 8 with 2 ticks, which run out on update 9.
        {2, {{22, 1, 0, 8}, {24, 1, 0, 9}, {24, 1, 0, 15}}},
        {1000, {{22, 1, 0, 2}, {24, 1, 0, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.award);
        run([&] {
            CResultCountPanel row("DATA/RESULT/USA/r_score.BG", 5, c.award);
            row.flags = kListAlive | kListUpdatePass | kListDrawPass;
            // An unrevealed row keeps all its frames and so stays busy. This is what lets rows
            // wait, fully set up, until the bar reaches them.
            row.Update();  // not revealed: nothing moves
            EXPECT_TRUE(row.IsBusy());
            row.revealed = 1;
            int updates = 0;
            // The limit keeps a row that never rests from hanging the test.
            while (row.IsBusy() && updates < 100) {
                frame_number() = ++updates;
                row.Update();
            }
            EXPECT_EQ(updates, 15);
            EXPECT_EQ(row.coins.value, c.award);
            EXPECT_EQ(row.flags & kListUpdatePass, 0);
            EXPECT_EQ(played(), c.sounds);
        });
    }
}

TEST(ResultList, TheEarnedRowZoomsFlashesAndHoldsFiftySevenUpdates) {
    run([] {
        CResultEarnedPanel row("DATA/RESULT/USA/r_kakutokucoin.BG", 123);
        // The earned row holds its sum from the start, unlike the other rows, whose counters begin
        // at 0; what moves at its reveal is the scale, not the number.
        EXPECT_EQ(row.coins.value, 123.0);  // shown at once, no roll
        row.flags = kListAlive | kListUpdatePass | kListDrawPass;
        row.revealed = 1;
        std::vector<uint32_t> colours;
        int updates = 0;
        while (row.IsBusy() && updates < 200) {
            frame_number() = ++updates;
            row.Update();
            // The first flash colour comes with the update that ends the zoom.
            if (updates < 20) {
                EXPECT_EQ(row.colour, 0u);
            } else if (colours.size() < 9) {
                // These are updates 20 to 28: each flash colour stays for two updates, the first
                // one returns, and black follows on update 28. The row then holds for 29 more
                // updates before the bar may move on.
                colours.push_back(row.colour);
            }
        }
        EXPECT_EQ(updates, 57);
        EXPECT_FLOAT_EQ(row.scale.value, 0.7f);
        EXPECT_EQ(row.alpha.value, 255);
        const uint32_t* f = kResultFlashColours;
        EXPECT_EQ(colours, (std::vector<uint32_t>{f[0], f[0], f[1], f[1], f[2], f[2], f[0], f[0], kResultBlack}));
        EXPECT_EQ(played(), (std::vector<Played>{{17, 1, 0, 1}}));
        // It has to stay in the pass because its sum still rolls down to 0 after the bar has left
        // it.
        EXPECT_NE(row.flags & kListUpdatePass, 0);  // it never leaves the update pass
    });
}

TEST(ResultList, TheCoinTotalCountsInThirtyFramesWithItsSounds) {
    struct Case {
        const char* name;
        int64_t old_total, new_total;
        std::vector<Played> sounds;
    };
    // The sounds depend on the total, not on the gain: 50 to 50 plays both although the number
    // stands still, while a total of 0 is silent.
    const Case cases[] = {
        {"coins earned", 100, 400, {{22, 1, 0, 1}, {24, 1, 0, 30}}},
        {"nothing earned, a total", 50, 50, {{22, 1, 0, 1}, {24, 1, 0, 30}}},
        {"a total of 0", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            CResultHeldPanel row("DATA/RESULT/USA/r_syojicoin.BG", c.old_total, c.new_total);
            row.flags = kListAlive | kListUpdatePass | kListDrawPass;
            row.revealed = 1;
            int updates = 0;
            // The loop watches the update-pass flag, which this row drops when its total has
            // arrived, because the list does not wait for row 20 through IsBusy.
            while ((row.flags & kListUpdatePass) != 0 && updates < 100) {
                frame_number() = ++updates;
                row.Update();
                if (updates == 10) {
                    // The total moves by a whole number each frame. From 100 to 400 the step is
                    // 300 / 30 = 10, which gives 200 after ten updates.
                    EXPECT_EQ(row.total.value, c.old_total + 10 * ((c.new_total - c.old_total) / 30));
                }
            }
            EXPECT_EQ(updates, 30);
            EXPECT_EQ(row.total.value, c.new_total);
            EXPECT_EQ(row.colour, kResultBlack);
            EXPECT_EQ(played(), c.sounds);
            EXPECT_FALSE(row.IsBusy());  // the bar passes row 20 at once
        });
    }
}

TEST(ResultList, TotalDigits) {
    // 0 still takes one digit, and the count stops at ten: the last value has eleven digits and
    // answers 10.
    const std::pair<int64_t, int32_t> cases[] = {{0, 1},         {9, 1},          {10, 2},
                                                 {12345678, 8},  {9999999, 7},    {10000005, 8},
                                                 {9999999999, 10}, {99999999999, 10}};
    for (auto [total, digits] : cases) EXPECT_EQ(result_total_digits(total), digits) << total;
}

TEST(ResultList, TheTotalFliesToTheMiddleTurningUnlessTheGameGoesOnTurned) {
    struct Case {
        const char* name;
        int32_t display_mode;
        uint8_t leaving;
        Vec3 to;
        float angle;
    };
    // A total of 12345 has five digits.
    const Case cases[] = {
        {"rotated display, the game goes on", 2, 0, {4 * 5 + 56, 290, 0}, 0.0f},
        {"rotated display, leaving", 2, 1, {146, 280 - 4 * 5, 0}, 90.0f},
        {"landscape display", 3, 0, {146, 280 - 4 * 5, 0}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(
            [&] {
                SystemDataRef sd;
                sd->quitRequested = c.leaving;
                CResultHeldPanel row("DATA/RESULT/USA/r_syojicoin.BG", 12000, 12345);
                EXPECT_EQ(row.digits, 5);
                EXPECT_EQ(row.position.value, (Vec3{174, float(caption_y(20) - 2), 0}));
                row.FlyToCentre();
                EXPECT_EQ(row.position.target, c.to);
                EXPECT_EQ(row.position.frames, 20);
                EXPECT_EQ(row.angle.target, c.angle);
                // The trails take 3 frames more each than the 20 of the number itself, 20 + 3 (j +
                // 1), so they arrive after it one by one while fading to 0.
                const int32_t trail_frames[3] = {23, 26, 29};
                for (int j = 0; j < 3; ++j) {
                    EXPECT_EQ(row.trails[j].position.target, c.to);
                    EXPECT_EQ(row.trails[j].position.frames, trail_frames[j]);
                    EXPECT_EQ(row.trails[j].alpha.target, 0);
                }
                row.FadeOut();
                EXPECT_EQ(row.alpha.frames, 20);
            },
            c.display_mode);
    }
}

// Builds the list and runs it until the bar is past the last row, noting when
// each row was revealed and where the bar went.
TEST(ResultList, TheBarWalksDownTheRowsOneAfterAnother) {
    run([] {
        set_awards({});  // every award 0
        CResultList list;
        build(list);
        std::vector<int> revealed_at(kResultRows, -1);
        std::vector<std::pair<float, int32_t>> bar_at;  // y and height when a move ends
        int n = 0;
        revealed_at[0] = 0;
        while (!list.HeldIdle() && n < 2000) {
            // Read before the update: a move has ended when the bar had frames left before it and
            // has none after it.
            const bool moving = list.bar->frames != 0;
            frames(list, 1);
            ++n;
            for (int r = 0; r < kResultRows; ++r)
                if (revealed_at[r] < 0 && list.rows[r]->revealed) revealed_at[r] = n;
            if (moving && list.bar->frames == 0) bar_at.push_back({list.bar->y, list.bar->height});
        }
        // Each of rows 0-18 counts 15 updates, then the bar needs 3 to move;
        // row 19 holds 57; row 20 is passed at once.
        for (int r = 1; r < kResultRows; ++r) {
            SCOPED_TRACE(r);
            // Rows 1 to 19 follow 18 updates apart, so row 19 is revealed at 19 * 18 = 342 and row
            // 20 at 342 + 60 = 402. Rows without coins take as long as the others, since a roll
            // from 0 to 0 also lasts 15 frames.
            const int wait = r == 20 ? 57 + 3 : 15 + 3;
            EXPECT_EQ(revealed_at[r] - revealed_at[r - 1], wait);
        }
        // One past the last row: the bar has left row 20 as well, while the list is idle only once
        // the total has finished.
        EXPECT_EQ(list.current, kResultRows);
        // 21 rows need 20 moves, because the bar already stands on row 0 when the list is built.
        ASSERT_EQ(bar_at.size(), 20u);
        for (int r = 1; r < kResultRows; ++r) {
            const int32_t y = caption_y(r);
            // The bar is 18 high and sits 4 above the caption, except for the last four rows; at
            // row 19 it grows to 21 and starts 8 above.
            const float want = r == 17 || r == 18 ? y - 2 : r == 19 ? y - 8 : r == 20 ? y - 6 : y - 4;
            EXPECT_EQ(bar_at[r - 1].first, want) << r;
            EXPECT_EQ(bar_at[r - 1].second, r == 19 ? 21 : 18) << r;
        }
        const auto bar_sounds = played_of(18);
        EXPECT_EQ(bar_sounds.size(), 20u);
        for (const Played& p : bar_sounds) EXPECT_EQ(p.voice, 2);
        EXPECT_TRUE(played_of(22).empty());  // no count of 0
        EXPECT_TRUE(played_of(24).empty());
        EXPECT_EQ(list.rows[kResultEarnedRow]->coins.value, 0.0);
    });
}

TEST(ResultList, TheEarnedSumRollsDownWhileTheTotalRollsUp) {
    run([] {
        SystemDataRef sd;
        sd->coinBalance = 1000;
        set_awards({300});
        CResultList list;
        build(list);
        while (list.current < kResultHeldRow) frames(list, 1);
        auto* earned = list.rows[kResultEarnedRow];
        auto* held = static_cast<CResultHeldPanel*>(list.rows[kResultHeldRow]);
        // The roll down is set when the bar leaves row 19, before row 20 is revealed, so the
        // earned sum is already falling when the total begins to rise.
        EXPECT_EQ(earned->coins.target, 0.0);
        EXPECT_EQ(earned->coins.frames, 30);
        frames(list, 4);  // the bar's move ends and row 20 is revealed
        EXPECT_EQ(held->revealed, 1);
        frames(list, 30);
        EXPECT_TRUE(list.HeldIdle());
        // 1000 held before and 300 earned.
        EXPECT_EQ(held->total.value, 1300);
        EXPECT_LT(earned->coins.value, 300.0);
        // Past its count the list keeps stepping the total's flight.
        list.FlyHeld();
        frames(list, 20);
        EXPECT_FALSE(held->position.Moving());
        // The total of 1300 has four digits, which gives y = 280 - 16 = 264. Row 20 has left its
        // count by now, so arriving here shows that the flight does not depend on the row's own
        // update pass.
        EXPECT_EQ(held->position.value, (Vec3{146, 280 - 4 * 4, 0}));
    });
}

TEST(ResultList, FastForwardCountsRowsZeroToEighteenSilently) {
    run([] {
        std::vector<uint32_t> awards(19, 1000);
        set_awards(awards);
        CResultList list;
        build(list);
        // Row 0 needs 15 of these 20 updates, so both of its count sounds are already recorded,
        // and the fast-forward starts with the bar on its way or at the next row.
        frames(list, 20);  // row 0 counts with its sounds
        const size_t heard = played().size();
        ASSERT_GE(heard, 2u);
        list.FastForward();
        // The fast-forward stops at the earned row, so its zoom and the roll of the total are
        // still seen.
        EXPECT_EQ(list.current, kResultEarnedRow);
        for (int r = 0; r < kResultEarnedRow; ++r) EXPECT_FALSE(list.rows[r]->IsBusy()) << r;
        // Refused plays are recorded too. The rows still ask for their count sounds, and only
        // voice 1 turns them down; the bar's sound goes to voice 2 and is not refused.
        for (size_t i = heard; i < played().size(); ++i) {
            const Played& p = played()[i];
            if (p.sound == 22 || p.sound == 24) {
                EXPECT_EQ(p.refused, 1) << i;
            }
            if (p.sound == 18) {
                EXPECT_EQ(p.refused, 0) << i;
            }
        }
        CSharedRef<CMenuSe> se;
        // The busy mark has to be gone afterwards, or the sounds of rows 19 and 20 would be
        // refused as well.
        EXPECT_EQ(se->reserved_busy[1], 0);
        // Rows 19 and 20 then count normally.
        played().clear();
        while (!list.HeldIdle()) frames(list, 1);
        EXPECT_EQ(played_of(17).size(), 1u);
        ASSERT_EQ(played_of(24).size(), 1u);
        EXPECT_EQ(played_of(24)[0].refused, 0);
    });
}

// When each class shows itself live: its caption black; otherwise it stays
// grey (white for the bonus rows); the band caption only once revealed.
TEST(ResultList, ARowIsLiveOnlyWithWhatItShows) {
    struct Case {
        const char* name;
        std::function<CResultPanel*()> make;
        uint32_t caption_after;
    };
    const char* cap = "DATA/RESULT/USA/r_score.BG";
    // Count, place and flag rows go by the value they show, so coins alone leave them grey; level
    // and time rows go by their coins, so a level or a time without an award stays grey. Values
    // outside the table count as nothing to show. The time used, 3723000000 microseconds, is
    // 1:02:03.
    const Case cases[] = {
        {"count with a value", [&] { return new CResultCountPanel(cap, 12, 5); }, kResultBlack},
        {"count of 0 with coins", [&] { return new CResultCountPanel(cap, 0, 5); }, kResultGrey},
        {"place 3", [&] { return new CResultRankPanel(cap, 3, 5); }, kResultBlack},
        {"no place with coins", [&] { return new CResultRankPanel(cap, 0, 5); }, kResultGrey},
        {"a place out of the table", [&] { return new CResultRankPanel(cap, 6, 5); }, kResultGrey},
        {"achieved", [&] { return new CResultFlagPanel(cap, 1, 5); }, kResultBlack},
        {"not achieved", [&] { return new CResultFlagPanel(cap, 0, 5); }, kResultGrey},
        {"level with coins", [&] { return new CResultLevelPanel(cap, 1, 5); }, kResultBlack},
        {"level without coins", [&] { return new CResultLevelPanel(cap, 1, 0); }, kResultGrey},
        {"a level out of the table", [&] { return new CResultLevelPanel(cap, 7, 5); }, kResultGrey},
        {"time with coins", [&] { return new CResultTimePanel(cap, 3723000000ull, 5); }, kResultBlack},
        {"time without coins", [&] { return new CResultTimePanel(cap, 3723000000ull, 0); }, kResultGrey},
        {"bonus with coins", [&] { return new CResultBonusPanel(cap, 5); }, kResultWhite},
        {"bonus without", [&] { return new CResultBonusPanel(cap, 0); }, kResultWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            // The row is made inside run, since its constructor already creates a caption sprite;
            // the pointer then deletes it before run ends.
            std::unique_ptr<CResultPanel> row(c.make());
            const uint32_t before = sprite(row->caption)->prim.color;
            row->Draw();
            EXPECT_EQ(sprite(row->caption)->prim.color, before) << "live before it is revealed";
            row->revealed = 1;
            // 15 updates bring the coins to their full value, so a row that depends on them is
            // judged by its award and not by a half-rolled counter.
            for (int i = 0; i < 15; ++i) row->Update();
            row->Draw();
            EXPECT_EQ(sprite(row->caption)->prim.color, c.caption_after);
            drop_records();
        });
    }
}

TEST(ResultList, TheTimeRowsSplitTheirTicks) {
    run([] {
        // 62 minutes carry into the hours, 27 + 1 = 28, and leave 2; the 999999 microseconds are
        // dropped, not rounded up to a fourth second. The ull suffix is needed because the
        // product, about 1.009e11, does not fit in 32 bits.
        CResultTimePanel t("DATA/RESULT/USA/r_playtime.BG", (3600ull * 27 + 62 * 60 + 3) * 1000000 + 999999, 1);
        EXPECT_EQ(t.hours, 28);  // not limited to two digits
        EXPECT_EQ(t.minutes, 2);
        EXPECT_EQ(t.seconds, 3);
    });
}

TEST(ResultList, TheTimeBandPicksItsCaptionAndShowsItOnceRevealed) {
    // The x of the sprite tells which caption was picked. Band 7 gives the same 100 as band 2, so
    // a value outside the known bands still gets a caption.
    const std::pair<int32_t, int32_t> bands[] = {{0, 110}, {1, 120}, {2, 100}, {7, 100}};
    for (auto [band, x] : bands) {
        SCOPED_TRACE(band);
        run([&] {
            CResultTimeBandPanel row("DATA/RESULT/USA/r_jikantai.BG", CResultList::BandCaption(band), 0);
            CSprSprite* b = sprite(row.band);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->x, x);
            // The band sprite exists from construction but stays hidden. The sprite manager draws
            // it on its own, so without the flag it would show before the bar reaches the row; the
            // row's Draw clears the flag once revealed is set.
            EXPECT_EQ(b->hidden, 1);
            row.Draw();
            EXPECT_EQ(b->hidden, 1);
            row.revealed = 1;
            row.Draw();
            EXPECT_EQ(b->hidden, 0);
            EXPECT_EQ(b->prim.color, kResultGrey);  // no coins: not live
            drop_records();
        });
    }
}

TEST(ResultList, AlternativeCaptionsForTitlesThirteenToFifteenInPlayModeOne) {
    // Both conditions must hold: titles 12 and 16 lie just outside the range, and title 14 keeps
    // its normal caption in modes 0 and 2.
    const struct {
        int32_t title, mode;
        bool alt;
    } cases[] = {{12, 1, false}, {13, 1, true}, {14, 1, true}, {15, 1, true}, {16, 1, false},
                 {14, 0, false}, {14, 2, false}, {7, 1, false}};
    for (const auto& c : cases) EXPECT_EQ(CResultList::Alternative(c.title, c.mode), c.alt) << c.title << " " << c.mode;
}

TEST(ResultList, TheFakeTitleUsesTheNormalCaptionsAndTheBonusCaptionsFollowTheirAwards) {
    // Caption positions stand in for the pictures: a bonus caption has x 10 when not earned and 14
    // when earned. In the second case the awards at index 17 and 18 are 30000 and 100000, which
    // belong to rows 17 and 18.
    const struct {
        const char* name;
        std::vector<uint32_t> awards;
        int32_t x17, x18;
    } cases[] = {
        {"no bonus", {}, 10, 10},
        {"both bonuses", std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30000, 100000}, 14, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            PlayRecorderRef r;
            r->playModeAtStart = 1;  // title 7 has no alternative captions
            set_awards(c.awards);
            CResultList list;
            build(list);
            // These are the rows checked for an alternative caption; x 10 is where the normal ones
            // lie.
            for (int row : {0, 1, 7, 8}) EXPECT_EQ(sprite(list.rows[row]->caption)->x, 10) << row;
            EXPECT_EQ(typeid(*list.rows[7]), typeid(CResultFlagPanel));
            EXPECT_EQ(sprite(list.rows[17]->caption)->x, c.x17);
            EXPECT_EQ(sprite(list.rows[18]->caption)->x, c.x18);
            EXPECT_EQ(sprite(list.rows[17]->caption)->prim.color, kResultWhite);
        });
    }
}

TEST(ResultList, ReleaseGivesBackEverySpriteAndTheFrameTexture) {
    run([] {
        int32_t frame = -1;
        {
            CResultList list;
            build(list);
            // Copied before the list goes, so that its slot can still be looked up afterwards.
            frame = list.frame_texture;
        }
        CSharedRef<CSpriteMng> sm;
        // A layer of -1 marks a free sprite. Checking the whole table also catches sprites other
        // than the captions, such as the band caption of row 12.
        for (int i = 0; i < kSprSprites; ++i) EXPECT_EQ(sm->Sprite(i)->layer, -1) << i;
        CSharedRef<CTextureMng> tm;
        EXPECT_EQ(tm->Slot(frame)->format, -1);
        for (int i = kTextureFixedSlots; i < kTextureSlotCount; ++i) EXPECT_EQ(tm->Slot(i)->format, -1) << i;
    });
}

TEST(ResultList, RowsWithoutCaptionsDrawFromTheTop) {
    run([] {
        // Every sprite taken: the list's captions cannot be created.
        CSharedRef<CSpriteMng> sm;
        // A sprite with a layer other than -1 counts as taken, so every caption creation fails and
        // the rows get index -1.
        for (int i = 0; i < kSprSprites; ++i) sm->Sprite(i)->layer = 0;
        CResultList list;
        build(list);
        for (CResultPanel* r : list.rows) {
            EXPECT_EQ(r->caption, -1);
            EXPECT_EQ(r->CaptionY(), 0);
        }
        // Drawing and updating must work without captions: CaptionY answers 0, which places the
        // texts at the top, and a colour change has nothing to act on.
        list.Draw();
        frames(list, 40);
        drop_records();
        // The sprites were only marked as taken, and no row owns one, so they are freed by hand.
        for (int i = 0; i < kSprSprites; ++i) sm->Sprite(i)->layer = -1;
    });
}

}  // namespace
