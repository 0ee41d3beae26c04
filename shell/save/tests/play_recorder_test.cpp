// The play recorder: the play's clock against the console's settable clock
// (hour bands, plays across midnight), the game's events, the play record, the
// title relay, the counters with their caps and the 19 coin awards that the
// results add to the coin balance; the presses counted by the pad reading.
#include "shell/save/play_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/host/headless/headless_testhooks.h"
#include "console/kernel/kernel.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "testing/fake_game/fake_game.h"
#include "testing/harness/run_console.h"

namespace {

using console::DateTime;
// Console time and play times are in microseconds.
constexpr uint64_t kSecond = 1000000;
constexpr int32_t kTitle = fake_game::kTitleIndex;

SystemDataRef sd;
PlayRecorderRef recorder;

// A console run starting at `start` with a fresh system data in local play
// and the fake game attached, its scores and stage cleared.
void run_at(const DateTime& start, const std::function<void()>& body) {
    console::RunConfig config = harness::test_config();
    config.start_time = start;
    // The longest play here takes 3660 s of console time, and the run must not end before it does.
    config.time_limit_seconds = 2 * 3600;  // plays of more than an hour
    const console::RunResult r = harness::run_console(config, [&] {
        // The settings block and the system data outlive a run, so both are cleared before the
        // game is attached and the defaults are set. Without this, counters from one test would
        // show up in the next.
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        *sd = CSystemData();
        sd->playMode = 0;
        fake_game::reset();
        game_interface_attach();
        settings_reset_defaults();
        body();
        game_interface_detach();  // other tests start with no game attached
    });
    // Stands outside the run, so a body that stalls or never returns fails the test with the run's
    // message.
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}
// Noon is in neither of the paid hour bands, so tests that start here get no time band coins
// unless they let hours pass.
void run(const std::function<void()>& body) { run_at({2026, 3, 14, 12, 0, 0, 0}, body); }

// Console time passes on "user_main" in steps the stall watch allows.
void wait_seconds(uint64_t seconds) {
    // Sleeps of at most 60 s each. 3660 s is 60 rounds of the loop and a last sleep of 60, and a
    // rest this small also fits the 32-bit argument.
    for (; seconds > 60; seconds -= 60) console::DelayThread(60 * kSecond);
    console::DelayThread(static_cast<uint32_t>(seconds * kSecond));
}

// A play record with every field distinct.
std::vector<uint8_t> sample_record() {
    // Bytes not set below stay zero. That matters for the ones after the single-byte flags, as the
    // round trip compares the whole record.
    std::vector<uint8_t> r(kPlayRecordSize, 0);
    // Writes a 32-bit value low byte first, whatever the byte order of the host.
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put(0, 12340);            // best score
    put(4, 10);               // milestone
    put(8, 2);                // place
    put(12, 1);               // game level
    // The two words make one 64-bit time, 0x189ABCDEF. With both of them non-zero, a lost or
    // swapped half would show.
    put(16, 0x89ABCDEF);      // play time, low word
    put(20, 0x01);            //            high word
    r[24] = 1;                // cleared
    r[25] = 0;                // no continue
    put(28, 3);               // no-down count
    r[32] = 1;                // no miss
    put(36, 4);               // no-damage count
    put(40, 777);             // presses
    put(44, 5);               // continues
    // Three players, with their best scores at 48 to 59 and their table scores at 60 to 71.
    for (int i = 0; i < 3; ++i) {
        put(48 + 4 * i, 1000u * (i + 1));
        put(60 + 4 * i, 2000u * (i + 1));
    }
    return r;
}

std::vector<uint8_t> saved() {
    // Filled with 0xEE so that a byte SaveState leaves unwritten differs from the zero expected
    // there.
    std::vector<uint8_t> r(kPlayRecordSize, 0xEE);
    recorder->SaveState(r.data());
    return r;
}

// ---- The clock ----------------------------------------------------------------------------

TEST(PlayRecorder, HourBandsAndDayChangesFromTheEndOfThePlay) {
    // The band goes by the hour in which the play ends, not the one it starts in.
    struct Case {
        const char* name;
        DateTime start;
        uint64_t seconds;
        int32_t band;
    };
    // 04:59:30 plus 60 s ends in hour 5 and is early morning, while 23:59:30 plus 60 s ends in
    // hour 0 and falls out of late night. From 23:59 on the leap day, 3660 s lead to 01:00 on 1
    // March.
    const Case cases[] = {
        {"ends at 05:00:30", {2026, 5, 1, 4, 59, 30, 0}, 60, kBandEarlyMorning},
        {"within 6 o'clock", {2026, 5, 1, 6, 10, 0, 0}, 30, kBandEarlyMorning},
        {"ends at 07:00:30", {2026, 5, 1, 6, 59, 30, 0}, 60, kBandOther},
        {"ends at 22:00:30", {2026, 5, 1, 21, 59, 30, 0}, 60, kBandLateNight},
        {"across midnight", {2026, 5, 1, 23, 59, 30, 0}, 60, kBandOther},
        {"across the year", {2027, 12, 31, 23, 59, 50, 0}, 20, kBandOther},
        {"onto the leap day, late", {2028, 2, 28, 23, 30, 0, 0}, 45, kBandLateNight},
        {"from the leap day to March", {2028, 2, 29, 23, 59, 0, 0}, 3600 + 60, kBandOther},
        {"noon", {2026, 5, 1, 12, 0, 0, 0}, 10, kBandOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_at(c.start, [&] {
            recorder->Begin();
            wait_seconds(c.seconds);
            recorder->End();
            EXPECT_EQ(recorder->timeBand, c.band);
            // The division drops any part of a second, so the compare is in whole seconds.
            EXPECT_EQ(recorder->playTime / kSecond, c.seconds) << "the play time is the console time that passed";
            // One coin for every two full seconds: 45 s give 22, 3660 s give 1830.
            EXPECT_EQ(recorder->coins[kCoinPlayTime], c.seconds / 2);
            // Both named bands pay the same 500, the rest of the day nothing.
            EXPECT_EQ(recorder->coins[kCoinTimeBand], c.band == kBandOther ? 0u : 500u);
        });
    }
}

TEST(PlayRecorder, TimeBandOfEveryHour) {
    // Hours 5 and 6 are early morning (band 0), 22 and 23 late night (band 1),
    // every other hour band 2.
    constexpr int32_t kBandByHour[24] = {2, 2, 2, 2, 2, 0, 0, 2, 2, 2, 2, 2,
                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    for (int32_t h = 0; h < 24; ++h) EXPECT_EQ(CPlayRecorder::TimeBandOfHour(h), kBandByHour[h]) << h;
}

TEST(PlayRecorder, TheClockStandsStillWhilePaused) {
    run([] {
        recorder->PauseClock();  // no play: nothing to pause
        // The clock reads as paused whenever no play runs: here before Begin, and again after End
        // below.
        EXPECT_EQ(recorder->paused, 1);
        recorder->Begin();
        EXPECT_EQ(recorder->paused, 0);
        wait_seconds(10);
        // The free functions act on the same recorder as the members do, so the pause and resume
        // can be checked through it.
        play_recorder_pause_clock();
        wait_seconds(30);
        play_recorder_resume_clock();
        wait_seconds(5);
        recorder->End();
        // 10 s before the pause and 5 after it; the 30 in between are left out.
        EXPECT_EQ(recorder->playTime / kSecond, 15u);
        EXPECT_EQ(recorder->paused, 1);
    });
}

TEST(PlayRecorder, PlayTimeCoinsAndTheHourMinuteSecondSplit) {
    struct Case {
        uint64_t play_time;
        uint32_t coins;
        int32_t h, m, s;
    };
    // 61900000 is 61.9 s. It counts as 61, shown as 0:01:01, and half of that is 30 coins. Hours
    // do not wrap at a day, so 100 hours stay 100.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {61900000, 30, 0, 1, 1},
        {3601 * kSecond, 1800, 1, 0, 1},
        {35999 * kSecond + 999999, 17999, 9, 59, 59},
        {100 * 3600 * kSecond, 180000, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play_time);
        // Started at -1, which no case expects, so an output left unwritten would be noticed.
        int32_t h = -1, m = -1, s = -1;
        CPlayRecorder::PlayTimeHMS(c.play_time, &h, &m, &s);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(s, c.s);
        run([&] {
            recorder->Begin();
            // The record of the fresh play is taken, its time bytes 16 to 23 are replaced and it
            // is loaded back. No console time passes before End, so the play time comes out
            // exactly as stored.
            std::vector<uint8_t> rec = saved();
            for (int i = 0; i < 8; ++i) rec[16 + i] = static_cast<uint8_t>(c.play_time >> (8 * i));
            recorder->LoadState(rec.data());
            recorder->End();
            EXPECT_EQ(recorder->playTime, c.play_time);
            EXPECT_EQ(recorder->coins[kCoinPlayTime], c.coins);
        });
    }
}

// ---- The play record ---------------------------------------------------------------------------

TEST(PlayRecorder, PlayRecordLayoutAndRoundTrip) {
    run([] {
        // The record is loaded into a running play: Begin makes the evaluator that takes over the
        // best values.
        recorder->Begin();
        const std::vector<uint8_t> rec = sample_record();
        recorder->LoadState(rec.data());
        EXPECT_EQ(recorder->playTime, 0x189ABCDEFull);
        EXPECT_EQ(recorder->presses, 777u);
        EXPECT_EQ(recorder->continues, 5);
        EXPECT_EQ(recorder->evaluator->best[2], 3000u) << "the evaluator takes the best values";
        EXPECT_EQ(recorder->evaluator->bestTable[1], 4000u);
        // No console time passes: saving gives the same bytes, pads as zero.
        EXPECT_EQ(saved(), rec);

        // The record holds what the play reached since: a higher score.
        fake_game::game().playerScore[0] = 5000;
        recorder_note_score(0);
        fake_game::game().playerScore[0] = 10;
        recorder_note_score(0);  // a lower reading keeps the best
        const std::vector<uint8_t> after = saved();
        // The low two bytes are enough, as 5000 is 0x1388.
        EXPECT_EQ(after[48] | after[49] << 8, 5000);
        // Everything from byte 52 on, from the other players' best scores to the table scores, has
        // to stay as it was.
        EXPECT_EQ(std::vector<uint8_t>(after.begin() + 52, after.end()),
                  std::vector<uint8_t>(rec.begin() + 52, rec.end()));
    });
}

TEST(PlayRecorder, AResumedPlayCountsOnFromItsStoredTime) {
    run([] {
        recorder->Begin();
        std::vector<uint8_t> rec = saved();
        rec[16] = 0;
        rec[17] = 0;
        rec[18] = 0;
        rec[19] = 0;
        // 2 to the power 32 microseconds, so the low word is zero and the time is in the high word
        // alone. A load that took 32 bits would start again from 0.
        const uint64_t stored = 0x100000000ull;  // 4295 s
        rec[20] = 1;
        recorder->LoadState(rec.data());
        wait_seconds(7);
        // The running clock already includes the stored time, before End copies it into playTime.
        EXPECT_EQ(recorder->clock.Elapsed(), stored + 7 * kSecond);
        recorder->End();
        EXPECT_EQ(recorder->playTime, stored + 7 * kSecond);
    });
}

// ---- Game events ---------------------------------------------------------------------------

TEST(PlayRecorder, GameEvents) {
    // The events run within a play, and the other fields are what the recorder must hold right
    // after them, before any End.
    struct Case {
        const char* name;
        int32_t play_mode;
        std::function<void()> events;
        uint8_t cleared, no_continue, no_miss;
        int32_t continues, no_down, no_damage;
        uint32_t wireless;
    };
    // A play starts uncleared, with no-continue and no-miss both 1. Continues are still counted
    // after the game's end, but neither they nor a miss take those flags away any more. In play
    // mode 3 the events are ignored while the three counters go on.
    const Case cases[] = {
        {"nothing", 0, [] {}, 0, 1, 1, 0, 0, 0, 0},
        {"continue, then miss", 0, [] { recorder_note_continue(0); recorder_note_miss(); }, 0, 0, 0, 1, 0, 0, 0},
        {"continue after the end", 0,
         [] { recorder_note_game_end(); recorder_note_continue(0); recorder_note_continue(0); recorder_note_miss(); },
         1, 1, 1, 2, 0, 0, 0},
        {"continue of another player", 0, [] { recorder_note_continue(1); }, 0, 1, 1, 0, 0, 0, 0},
        {"wireless game just ended", 2, [] { recorder_note_continue(0); }, 0, 0, 1, 1, 0, 0, 0},
        {"counters", 0,
         [] { recorder_count_no_down(); recorder_count_no_down(); recorder_count_no_damage(); recorder_count_total(); },
         0, 1, 1, 0, 2, 1, 1},
        {"no play: only the counters", 3,
         [] {
             recorder_note_game_end();
             recorder_note_continue(0);
             recorder_note_miss();
             recorder_count_no_down();
             recorder_count_no_damage();
             recorder_count_total();
         },
         0, 1, 1, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            // Takes the totals from the fresh system data first, so the wireless count starts at 0
            // in each case.
            recorder->FetchTotals();
            recorder->Begin();
            // Changed after Begin, so that every case starts as a local play and the mode matters
            // for the events alone.
            sd->playMode = c.play_mode;
            c.events();
            EXPECT_EQ(recorder->cleared, c.cleared);
            EXPECT_EQ(recorder->noContinue, c.no_continue);
            EXPECT_EQ(recorder->noMiss, c.no_miss);
            EXPECT_EQ(recorder->continues, c.continues);
            EXPECT_EQ(recorder->noDownCount, c.no_down);
            EXPECT_EQ(recorder->noDamageCount, c.no_damage);
            EXPECT_EQ(recorder->stats.wirelessCount, c.wireless);
        });
    }
}

TEST(PlayRecorder, ScoreReadingsAreForTheGivenPlayerAndOnlyDuringAPlay) {
    run([] {
        fake_game::game().playerScore[0] = 100;
        fake_game::game().playerScore[1] = 900;
        recorder_note_score(1);  // no play recorded yet: nothing to keep it
        recorder->Begin();
        sd->localPlayer = 0;
        recorder_note_score(1);
        EXPECT_EQ(sd->localPlayer, 0) << "the reading's player is restored";
        // The 900 goes to player 1's slot, and player 0's stays empty although that is the local
        // player.
        EXPECT_EQ(recorder->evaluator->best[1], 900u);
        EXPECT_EQ(recorder->evaluator->best[0], 0u);
        // The table score reads the same game score, 100, but is kept in bestTable apart from the
        // best score.
        recorder_note_rankscore(0);
        EXPECT_EQ(recorder->evaluator->bestTable[0], 100u);
        sd->playMode = 3;
        fake_game::game().playerScore[0] = 5000;
        recorder_note_score(0);
        EXPECT_EQ(recorder->evaluator->best[0], 0u) << "ignored without a play";
        // Past the three players. No value is expected afterwards; the run just has to come back
        // normally.
        recorder_note_score(7);  // no such player: nothing kept anywhere
    });
}

TEST(PlayRecorder, ABeginDuringAPlayStartsItAfresh) {
    run([] {
        recorder->Begin();
        fake_game::game().playerScore[0] = 900;
        recorder_note_score(0);
        recorder->presses = 5;
        // A second Begin with no End between. The first play is dropped with its score and presses
        // and is not counted, so the one End below makes the play count 1.
        recorder->Begin();  // the first play's evaluator goes
        EXPECT_EQ(recorder->evaluator->best[0], 0u);
        EXPECT_EQ(recorder->presses, 0u);
        recorder->End();
        EXPECT_EQ(sd->playCount, 1u);
    });
}

// ---- End, the relay and the counters -----------------------------------------------------------

TEST(PlayRecorder, TheTitleRelayCountsOncePerModuleRun) {
    // The relay counts titles played in a row. Each case plays the same title twice in one run and
    // looks at the count after each play.
    struct Case {
        const char* name;
        int32_t relay, last_title;
        int32_t relay_after_first, relay_after_second;
    };
    // Any change of title adds one, and so does having had no title before. The same title again
    // leaves the count, and at kMaxRelayCount it stops.
    const Case cases[] = {
        {"after another title", 4, 3, 5, 5},
        {"after no title", 0, kNoTitle, 1, 1},
        {"after the same title", 4, kTitle, 4, 4},
        {"at the limit", kMaxRelayCount, 3, kMaxRelayCount, kMaxRelayCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            sd->relayCount = c.relay;
            sd->lastTitle = c.last_title;
            // Starts a module run, in which the relay may count once. It is not called again
            // before the second play, and that is why that play adds nothing.
            play_recorder_startup();
            recorder->Begin();
            recorder->End();
            EXPECT_EQ(sd->relayCount, c.relay_after_first);
            // Paid on the count as it stands after the play, so an unchanged relay of 4 still
            // gives 200.
            EXPECT_EQ(recorder->coins[kCoinRelay], static_cast<uint32_t>(c.relay_after_first) * 50);
            // At the limit the last title is left as it was, too.
            EXPECT_EQ(sd->lastTitle, c.relay == kMaxRelayCount ? c.last_title : kTitle);
            EXPECT_EQ(sd->playedFlags[kTitle], 1);
            sd->lastTitle = 3;  // even after another title, not twice in one run
            recorder->Begin();
            recorder->End();
            EXPECT_EQ(sd->relayCount, c.relay_after_second);
        });
    }
}

TEST(PlayRecorder, BestClearTimeIsKeptWhenBeaten) {
    run([] {
        play_recorder_startup();
        // Two plays of exactly one hour. The first beats the initial time and earns 500, the
        // second equals the stored one, which is not a better time, and earns 0.
        for (uint32_t expected : {500u, 0u}) {
            recorder->Begin();
            std::vector<uint8_t> rec = saved();
            const uint64_t hour = 3600 * kSecond;
            for (int i = 0; i < 8; ++i) rec[16 + i] = static_cast<uint8_t>(hour >> (8 * i));
            recorder->LoadState(rec.data());
            // Makes the play a cleared one; the best time is one of clears.
            recorder_note_game_end();
            recorder->End();
            EXPECT_EQ(recorder->coins[kCoinBestClearTime], expected);
            EXPECT_EQ(sd->bestClearTime[kTitle], hour);
        }
        // The title next to it is untouched, so the time went to this title's entry.
        EXPECT_EQ(sd->bestClearTime[kTitle - 1], kInitialBestClearTime);
        EXPECT_EQ(sd->clearCount, 2u);
        EXPECT_EQ(sd->clearedFlags[kTitle], 1);
    });
}

// Counters stop at 99999999 and the coins paid on each of them at 999999, two separate limits that
// need not be met together.
TEST(PlayRecorder, CountersSaturateAndTheirCoinsAreCapped) {
    struct Case {
        const char* name;
        uint32_t plays, continues_before, clears, wireless;
        int32_t continues;
        uint32_t plays_after, continues_after, clears_after, wireless_after;
        uint32_t coins_plays, coins_continues, coins_clears, coins_wireless;
    };
    // Coins are 300 a play, 50 a continue, 3000 a clear and 200 a wireless game: 10 plays give
    // 3000. 3334 * 300 = 1000200 is past the coin limit long before the counter is at its own. A
    // stored 0xFFFFFFF0 is neither raised, which would soon wrap to 0, nor brought down.
    const Case cases[] = {
        {"small", 9, 4, 2, 7, 3, 10, 7, 3, 8, 3000, 350, 9000, 1600},
        {"at the caps", 99999999, 99999998, 99999999, 99999999, 5, 99999999, 99999999, 99999999, 99999999, 999999,
         999999, 999999, 999999},
        {"coins at their caps first", 3333, 19999, 333, 4999, 1, 3334, 20000, 334, 5000, 999999, 999999, 999999,
         999999},
        {"from a damaged file", 0xFFFFFFF0, 0xFFFFFFF0, 0, 0, 2, 0xFFFFFFF0, 0xFFFFFFF0, 1, 1, 999999, 999999, 3000,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            // The counters are put in place before the startup and the play, and are read back
            // from the system data after End has added to them.
            sd->playCount = c.plays;
            sd->continueCount = c.continues_before;
            sd->clearCount = c.clears;
            sd->wirelessCount = c.wireless;
            play_recorder_startup();
            // Play mode 1 is what makes this play add one to the wireless games.
            sd->playMode = 1;  // a wireless game
            recorder->Begin();
            // Each continue adds to the play's own count, which End adds to the total: 4 + 3 = 7
            // in the first case.
            for (int32_t i = 0; i < c.continues; ++i) recorder_note_continue(0);
            recorder_note_game_end();
            recorder->End();
            EXPECT_EQ(sd->playCount, c.plays_after);
            EXPECT_EQ(sd->continueCount, c.continues_after);
            EXPECT_EQ(sd->clearCount, c.clears_after);
            EXPECT_EQ(sd->wirelessCount, c.wireless_after);
            EXPECT_EQ(recorder->coins[kCoinPlays], c.coins_plays);
            EXPECT_EQ(recorder->coins[kCoinContinues], c.coins_continues);
            EXPECT_EQ(recorder->coins[kCoinClears], c.coins_clears);
            EXPECT_EQ(recorder->coins[kCoinWireless], c.coins_wireless);
        });
    }
}

// The whole end of a play: a wireless game of title 7 that completes every
// title's flags, against a system data with known counters.
TEST(PlayRecorder, ComputeBonusesAddsTheNineteenAwardsToTheCoinBalance) {
    run([] {
        sd->coinBalance = 1234;
        sd->playCount = 10;
        sd->continueCount = 4;
        sd->clearCount = 2;
        sd->wirelessCount = 8;
        sd->relayCount = 5;
        sd->lastTitle = 3;
        sd->playDays = 3;
        // Every title but this one already has its played, first place and cleared flags, so this
        // single play completes all three sets and earns the awards for them.
        for (int t = 0; t < kTitleCount; ++t)
            sd->playedFlags[t] = sd->topRankFlags[t] = sd->clearedFlags[t] = t == kTitle ? 0 : 1;
        play_recorder_startup();

        sd->playMode = 1;
        // The stage at the start of the play. The game ends in stage 4, and the two stages between
        // them pay 500 each.
        fake_game::game().stage = 2;
        recorder->Begin();
        fake_game::game().playerScore[0] = 1230000;
        // Both readings are needed: the best score gives the score award, and the table score is
        // kept separately.
        recorder_note_score(0);
        recorder_note_rankscore(0);
        // Comes before the game's end, so it does count and the no-miss award is 0.
        recorder_note_miss();
        fake_game::game().stage = 4;
        recorder_note_game_end();
        recorder->presses = 7;
        // Gives 5 coins for the play time, and a clear time of 10 s that beats the initial one.
        wait_seconds(10);
        recorder->End();

        // The order is that of the award entries, and End has to fill each of them. Counters pay
        // on their value after this play, so the 10 plays stored before pay as 11, and 7 presses
        // give 3 because the half is dropped.
        const uint32_t expected[kResultCoinEntries] = {
            123000 + 2 * 500,  // score / 10, and two stages
            10000,             // milestone 10 000
            1000,              // first place
            100,               // normal level
            5,                 // 10 s
            1000,              // cleared
            500,               // best clear time beaten
            100000,            // no continue
            0,                 // a miss
            3,                 // 7 presses
            6 * 50 + 10000,    // relay, and the last title played
            3 * 3 * 50,        // days in a row
            0,                 // noon
            11 * 300,          // plays
            4 * 50,            // continues
            3 * 3000,          // clears
            9 * 200,           // wireless games
            30000,             // first in every title
            100000,            // every title cleared
        };
        // Summed from the expected values, not from the recorder's, so the total is checked
        // independently: 391658.
        uint32_t sum = 0;
        for (int k = 0; k < kResultCoinEntries; ++k) {
            EXPECT_EQ(recorder->coins[k], expected[k]) << "entry " << k;
            sum += expected[k];
        }
        EXPECT_EQ(recorder->bestScore, 1230000);
        EXPECT_EQ(recorder->milestoneNumber, 10000);
        EXPECT_EQ(recorder->place, 1);
        // End closes the play, yet its awards and best values stay readable for the results.
        EXPECT_EQ(recorder->Recording(), false);
        EXPECT_EQ(sd->relayCount, 6);
        EXPECT_EQ(sd->lastTitle, kTitle);
        EXPECT_EQ(sd->topRankFlags[kTitle], 1);
        EXPECT_EQ(sd->bestClearTime[kTitle], 10 * kSecond);

        EXPECT_EQ(recorder->EarnedCoins(), sum);
        uint64_t old = 0;
        // Returns the new balance and stores the one before it through the pointer: 1234 becomes
        // 392892. The pointer may be left out, as the next test does.
        EXPECT_EQ(recorder->CreditCoins(*sd, &old), 1234 + sum);
        EXPECT_EQ(old, 1234u);
        EXPECT_EQ(sd->coinBalance, 1234 + sum);
    });
}

TEST(PlayRecorder, EarnedCoinsAndTheNewBalanceKeepTheirCaps) {
    // The awards are written straight into the recorder, so the two limits can be reached without
    // playing for them.
    struct Case {
        const char* name;
        std::vector<uint32_t> coins;
        uint64_t balance;
        uint32_t earned;
        uint64_t balance_after;
    };
    // 99999990 + 100000 is cut to 99999999, and the 5 after it changes nothing. In the last case
    // 100 coins count as earned although the balance has room for just 10 of them.
    const Case cases[] = {
        {"every row zero", {}, 5555, 0, 5555},
        {"every row zero at the cap", {}, kCoinBalanceCap, 0, kCoinBalanceCap},
        {"a few rows", {100, 0, 1000, 100}, 0, 1200, 1200},
        {"earned capped after each addition", {99999990, 100000, 5}, 0, 99999999, 99999999},
        {"the total's surplus is lost", {100}, kCoinBalanceCap - 10, 100, kCoinBalanceCap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            recorder->Begin();  // a new play's awards are all zero
            // Rows that a case does not list keep the zero Begin gave them.
            for (size_t k = 0; k < c.coins.size(); ++k) recorder->coins[k] = c.coins[k];
            sd->coinBalance = c.balance;
            EXPECT_EQ(recorder->EarnedCoins(), c.earned);
            EXPECT_EQ(recorder->CreditCoins(*sd), c.balance_after);
            EXPECT_EQ(sd->coinBalance, c.balance_after);
        });
    }
}

TEST(PlayRecorder, APlayEndedWithoutResultsChangesNoRecord) {
    run([] {
        play_recorder_startup();
        recorder->Begin();
        EXPECT_EQ(play_recorder_recording(), 1);
        recorder_note_game_end();
        // Without its evaluator the play no longer counts as recorded, so the End that follows has
        // nothing to credit, even though the game's end was noted.
        recorder->DropEvaluator();
        EXPECT_EQ(play_recorder_recording(), 0);
        recorder->End();
        EXPECT_EQ(sd->playCount, 0u);
        EXPECT_EQ(sd->clearCount, 0u);
        EXPECT_EQ(sd->relayCount, 0);
        EXPECT_EQ(sd->playedFlags[kTitle], 0);
        // The awards are also still the zeros from Begin.
        EXPECT_EQ(recorder->EarnedCoins(), 0u);
    });
}

// ---- Presses, counted by the pad reading ----------------------------------------------------------

TEST(PlayRecorder, PressesAreCountedFromThePadReading) {
    using namespace console::ctrl;
    // One pad reading: the buttons that are down, and the running total expected after it.
    struct Frame {
        const char* name;
        uint32_t buttons;
        uint32_t presses;  // after the frame
    };
    // A button counts on the frame it goes down. Cross held adds nothing, three new buttons lead
    // from 1 to 4, and L and R joining them add two, not five.
    const Frame frames[] = {
        {"cross pressed", kCross, 1},
        {"cross held", kCross, 1},
        {"released", 0, 1},
        {"circle, triangle, square", kCircle | kTriangle | kSquare, 4},
        {"L and R with them held", kCircle | kTriangle | kSquare | kL | kR, 6},
        {"released", 0, 6},
        {"start, select and the directions count nothing", kStart | kSelect | kUp | kDown | kLeft | kRight, 6},
        {"cross again", kCross, 7},
    };
    run([&] {
        // Static because the pad reading is given the buffers once, while the updates after it
        // take no arguments.
        static uint8_t buffers[2][8];
        psx_pad_init_buffers(buffers[0], buffers[1]);
        // A first reading with nothing down, so that cross in the first frame is a change from
        // released to pressed.
        psx_pad_update();
        recorder->Begin();
        for (const Frame& f : frames) {
            SCOPED_TRACE(f.name);
            // Sets the frame's buttons afresh. No reading happens between the release and the
            // hold, so a button in two frames running stays held and is not a new press.
            console::test::pad_release_all();
            console::test::pad_hold(f.buttons);
            psx_pad_update();
            EXPECT_EQ(recorder->presses, f.presses);
        }
        // Paused (a scene holds the game), or no play: nothing counts.
        recorder->PauseClock();
        // A reading with cross up is needed here. Without it, the next one would see cross as
        // still held and would count nothing even if the pause were ignored.
        console::test::pad_release_all();
        psx_pad_update();
        console::test::pad_hold(kCross);
        psx_pad_update();
        EXPECT_EQ(recorder->presses, 7u);
        // The clock is resumed first, so in the second half it is the missing play alone that
        // stops the count.
        recorder->ResumeClock();
        recorder->DropEvaluator();
        console::test::pad_release_all();
        psx_pad_update();
        console::test::pad_hold(kCross);
        psx_pad_update();
        EXPECT_EQ(recorder->presses, 7u);
    });
}

TEST(PlayRecorder, PressesStopAtTheirCap) {
    run([] {
        recorder->Begin();
        // Room for two more, while cross, circle and L alone would add three. The count has to
        // stop at the cap and not pass it.
        recorder->presses = kRecorderCountCap - 2;
        recorder->CountInputs(kKeyCross | kKeyCircle | kKeyL | kKeyStickUp);
        EXPECT_EQ(recorder->presses, kRecorderCountCap);
        // At the cap already, so further input must leave it there.
        recorder->CountInputs(kKeyStickDown | kKeyStickLeft | kKeyStickRight | kKeyUp);
        EXPECT_EQ(recorder->presses, kRecorderCountCap);
    });
}

TEST(PlayRecorder, ANewRunStartsWithNoPlay) {
    // Ends its run with a play still open and 3 presses counted, on purpose: the next run must not
    // inherit them.
    run([] {
        recorder->Begin();
        recorder->presses = 3;
    });
    run([] {
        // No Begin was called in this run, so the state is what a new console run sets up by
        // itself: no play, no presses and the clock paused.
        EXPECT_EQ(play_recorder_recording(), 0);
        EXPECT_EQ(recorder->presses, 0u);
        EXPECT_EQ(recorder->paused, 1);
    });
}

}  // namespace
