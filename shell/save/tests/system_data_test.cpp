/*
 * Pins the byte layout of CSystemData's saved stream and the rules of its counts, play days and
 * play-state reset. Most stream tests go through serialize(), which writes the object into a fresh
 * CArchive, and then look at fixed offsets or read the bytes back. fill_distinct and
 * expect_same_stored_fields form a pair for the round trip: a stored field has to appear in both
 * to be covered. The raw relay and front-end blocks are tested apart, since they do not travel in
 * the stream. The play-day and reset tests use no archive; the last one attaches the game
 * interface and has to detach it again.
 */
#include "shell/save/system_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "testing/fake_game/fake_game.h"

namespace {

using Bytes = std::vector<uint8_t>;
using console::DateTime;

Bytes serialize(CSystemData& sd) {
    CArchive a;
    a.WriteObject(sd);
    return a.Buffer();
}

// Reads a little-endian word. The top byte is cast before its shift because a uint8_t promotes to
// int, where a value of 0x80 or more shifted by 24 would reach the sign bit. There is no bounds
// check, so callers assert the stream's size first.
uint32_t le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Offsets of the stream's items with the standard vector lengths.
constexpr size_t kCounters = 8 + 152;
// The offsets chain, each one built on an earlier item. With the standard lengths they come to 160
// for the counters, 176 here, 216 for the date, 240, 658 and 1090 for the three count words, 1147
// for the switches, 1200 for the words and 1212 for the options. The 532 option bytes then end the
// stream at 1744. Each vector is a 4-byte count followed by one byte per entry; the switches have
// no count of their own.
constexpr size_t kTopRank = kCounters + 16;
constexpr size_t kDate = 8 + 208;
constexpr size_t kArt = 240;
constexpr size_t kMusic = kArt + 4 + 414;
constexpr size_t kCheats = kMusic + 4 + 428;
constexpr size_t kSwitches = kCheats + 4 + 53;
constexpr size_t kWords = kSwitches + 53;
constexpr size_t kOptions = kWords + 12;

// A size mismatch stops the test here, because the checks below index the bytes directly. The
// eight bytes expected for a best time are the little-endian form of 35,999,000,000, and comparing
// entry 18 with entry 0 covers the last of the 19 titles.
TEST(SystemData, FreshObjectSerialisesToTheStandardStream) {
    CSystemData sd;
    const Bytes s = serialize(sd);
    ASSERT_EQ(s.size(), kSystemDataStreamSize);
    EXPECT_EQ(Bytes(s.begin(), s.begin() + 8), Bytes(8, 0));
    EXPECT_EQ(Bytes(s.begin() + 8, s.begin() + 16), (Bytes{0xC0, 0x25, 0xB5, 0x61, 0x08, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(s.begin() + 8 + 18 * 8, s.begin() + 8 + 19 * 8), Bytes(s.begin() + 8, s.begin() + 16))
        << "all 19 best times";
    EXPECT_EQ(Bytes(s.begin() + kCounters, s.begin() + kTopRank), Bytes(16, 0));
    EXPECT_EQ(s[kTopRank + 5], 1) << "title 5's top-rank flag";
    EXPECT_EQ(s[kTopRank + 4] + s[kTopRank + 6], 0);
    EXPECT_EQ(le32(s, kDate + 16), 1u) << "playDays";
    EXPECT_EQ(le32(s, kArt), 414u);
    EXPECT_EQ(s[kArt + 4], 1) << "the first picture is unlocked";
    EXPECT_EQ(le32(s, kMusic), 428u);
    EXPECT_EQ(le32(s, kCheats), 53u);
    EXPECT_EQ(Bytes(s.begin() + kSwitches, s.begin() + kWords), Bytes(53, 0));
    EXPECT_EQ(le32(s, kWords), 1u);
    EXPECT_EQ(le32(s, kWords + 4) + le32(s, kWords + 8), 0u);
    // 532 bytes are 19 titles times 7 options times 4 bytes; an int32 of -1 is four 0xFF bytes.
    EXPECT_EQ(Bytes(s.begin() + kOptions, s.end()), Bytes(532, 0xFF)) << "every custom option -1";
}

TEST(SystemData, CountsAndTotalsOfAFreshObject) {
    CSystemData sd;
    EXPECT_EQ(sd.ArtUnlockedCount(), 1);
    EXPECT_EQ(sd.ArtTotal(), 414);
    EXPECT_EQ(sd.MusicUnlockedCount(), 0);
    EXPECT_EQ(sd.MusicTotal(), 428);
    EXPECT_EQ(sd.CheatUnlockedCount(), 0);
    EXPECT_EQ(sd.CheatTotal(), 53);
    // An unlock counts once whatever its nonzero value, so 9 adds one and not nine. Indexes 427
    // and 52 are the last entries, which shows that the counting reaches the end of each vector.
    sd.musicUnlocks[427] = 9;
    sd.cheatUnlocks[0] = sd.cheatUnlocks[52] = 1;
    EXPECT_EQ(sd.MusicUnlockedCount(), 1);
    EXPECT_EQ(sd.CheatUnlockedCount(), 2);
}

// Gives the stored fields values that a fresh object does not have, so a field lost on the way
// shows up. The coin balance needs more than 32 bits, the reserved word is negative, and the last
// art and switch entries are set.
void fill_distinct(CSystemData& sd) {
    sd.coinBalance = 9999999999ull;
    for (int t = 0; t < kTitleCount; ++t) {
        sd.bestClearTime[t] = 1000000ull * (t + 1) + 7;
        sd.topRankFlags[t] = static_cast<uint8_t>(t & 1);
        sd.clearedFlags[t] = static_cast<uint8_t>(t % 3 == 0);
        // With seven options per title, t * 10 + j is different for every pair: title 2, option 3
        // holds 23. Swapped or shifted entries therefore cannot compare equal.
        for (int j = 0; j < kCustomOptionCount; ++j) sd.customOptions[t][j] = t * 10 + j;
    }
    sd.playCount = 99999999;
    sd.continueCount = 12;
    sd.clearCount = 3;
    sd.wirelessCount = 0x01020304;
    sd.lastPlayDate = {2031, 12, 31, 23, 59, 58, 999999};
    sd.playDays = 365;
    sd.reservedWord = -5;
    sd.artUnlocks[413] = 1;
    sd.musicUnlocks[200] = 2;
    sd.cheatUnlocks[7] = 1;
    sd.cheatSwitches[50] = 1;
    sd.cheatSwitches[52] = 3;
    sd.unlockWords[0] = 0xDEADBEEF;
    sd.unlockWords[2] = 77;
}

// Compares only what the stream carries; relayCount, playedFlags and the front-end words are left
// out because a read does not bring them back. A new stored field needs a line here and a value in
// fill_distinct.
void expect_same_stored_fields(const CSystemData& a, const CSystemData& b) {
    EXPECT_EQ(a.coinBalance, b.coinBalance);
    for (int t = 0; t < kTitleCount; ++t) {
        EXPECT_EQ(a.bestClearTime[t], b.bestClearTime[t]);
        EXPECT_EQ(a.topRankFlags[t], b.topRankFlags[t]);
        EXPECT_EQ(a.clearedFlags[t], b.clearedFlags[t]);
        for (int j = 0; j < kCustomOptionCount; ++j) EXPECT_EQ(a.customOptions[t][j], b.customOptions[t][j]);
    }
    EXPECT_EQ(a.playCount, b.playCount);
    EXPECT_EQ(a.continueCount, b.continueCount);
    EXPECT_EQ(a.clearCount, b.clearCount);
    EXPECT_EQ(a.wirelessCount, b.wirelessCount);
    EXPECT_EQ(0, std::memcmp(&a.lastPlayDate, &b.lastPlayDate, sizeof a.lastPlayDate));
    EXPECT_EQ(a.playDays, b.playDays);
    EXPECT_EQ(a.reservedWord, b.reservedWord);
    EXPECT_EQ(a.artUnlocks, b.artUnlocks);
    EXPECT_EQ(a.musicUnlocks, b.musicUnlocks);
    EXPECT_EQ(a.cheatUnlocks, b.cheatUnlocks);
    // The counts must agree before the memcmp, which takes its length from a alone. A failed
    // ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_EQ(a.cheatSwitches.Count(), b.cheatSwitches.Count());
    EXPECT_EQ(0, std::memcmp(a.cheatSwitches.Data(), b.cheatSwitches.Data(), a.cheatSwitches.Count()));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.unlockWords[i], b.unlockWords[i]);
}

TEST(SystemData, StreamRoundTripRestoresEveryStoredField) {
    CSystemData out;
    fill_distinct(out);
    CArchive a;
    a.WriteObject(out);
    ASSERT_EQ(a.Buffer().size(), kSystemDataStreamSize);
    CSystemData in;
    // Reading continues on the archive that was just written. Remaining() at 0 shows that the
    // reader consumes exactly what the writer produced.
    a.ReadObject(in);
    EXPECT_FALSE(a.Failed());
    EXPECT_EQ(a.Remaining(), 0u);
    expect_same_stored_fields(out, in);
}

TEST(SystemData, StreamWithOtherVectorLengthsIsReadWithThem) {
    CSystemData out;
    out.artUnlocks.assign(10, 1);
    out.musicUnlocks.clear();
    out.cheatUnlocks.assign(60, 0);
    const Bytes s = serialize(out);
    // The art vector shrinks from 414 to 10 entries (-404), music from 428 to none, and cheats
    // grow from 53 to 60 (+7). The count words stay in place even for an empty vector.
    ASSERT_EQ(s.size(), kSystemDataStreamSize - 404 - 428 + 7);
    CSystemData in;
    size_t used = 0;
    ASSERT_TRUE(system_data_read_stream(in, s, &used));
    EXPECT_EQ(used, s.size());
    EXPECT_EQ(in.ArtTotal(), 10);
    EXPECT_EQ(in.ArtUnlockedCount(), 10);
    EXPECT_EQ(in.MusicTotal(), 0);
    EXPECT_EQ(in.CheatTotal(), 60);
    // The switches keep their fixed length although the stream brought 60 cheat unlocks.
    EXPECT_EQ(in.cheatSwitches.Count(), kCheatCount);
}

// Streams from outside that are not whole are refused and leave the target as
// it was; nothing is read or allocated beyond the bytes given.
TEST(SystemData, DamagedStreamsAreRefusedWithoutHarm) {
    CSystemData good;
    fill_distinct(good);
    const Bytes whole = serialize(good);
    struct Case {
        const char* name;
        Bytes stream;
    };
    // The whole stream with the 4-byte word at `at` replaced.
    auto with_word = [&](size_t at, uint32_t v) {
        const auto split = whole.begin() + static_cast<std::ptrdiff_t>(at);
        Bytes b(whole.begin(), split);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        b.insert(b.end(), split + 4, whole.end());
        return b;
    };
    // The cuts fall inside a fixed field, a count word, a vector's bytes and the fixed tail. The
    // last case is the tightest: after the cheat count word 650 bytes remain (53 + 53 + 12 + 532),
    // and the count claims 651.
    const Case cases[] = {
        {"empty", {}},
        {"7 bytes", Bytes(whole.begin(), whole.begin() + 7)},
        {"cut in the art count", Bytes(whole.begin(), whole.begin() + kArt + 2)},
        {"cut in the art bytes", Bytes(whole.begin(), whole.begin() + kArt + 100)},
        {"cut in the switches", Bytes(whole.begin(), whole.begin() + kSwitches + 10)},
        {"one byte short", Bytes(whole.begin(), whole.end() - 1)},
        {"art count 0xFFFFFFFF", with_word(kArt, 0xFFFFFFFFu)},
        {"music count 0x7FFFFFFF", with_word(kMusic, 0x7FFFFFFFu)},
        {"cheat count one too many for the rest", with_word(kCheats, 53 + 53 + 12 + 532 + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSystemData target;
        // These marks differ from a fresh object, so a target that was reset or partly filled
        // would be noticed. The art count expected below is 2: the first picture plus entry 5.
        target.coinBalance = 42;
        target.artUnlocks[5] = 1;
        size_t used = 12345;
        EXPECT_FALSE(system_data_read_stream(target, c.stream, &used));
        EXPECT_EQ(used, 12345u);
        EXPECT_EQ(target.coinBalance, 42u);
        EXPECT_EQ(target.ArtTotal(), 414);
        EXPECT_EQ(target.ArtUnlockedCount(), 2);
        // The same bytes through CArchive directly: here the failure is reported by Failed(), and
        // nothing is asked about the object's contents.
        CArchive a;
        a.Buffer() = c.stream;
        CSystemData direct;
        a.ReadObject(direct);
        EXPECT_TRUE(a.Failed());
    }
}

TEST(SystemData, RelayRecordAndFrontEndWordsAsRawBytes) {
    CSystemData sd;
    sd.relayCount = 999;
    for (int t = 0; t < kTitleCount; ++t) sd.playedFlags[t] = static_cast<uint8_t>(t == 7 || t == 18);
    sd.lastTitle = 7;
    for (int i = 0; i < 6; ++i) sd.frontEndWords[i] = -1 - i;
    const auto relay = sd.RelayRecordBytes();
    // 999 is 0x03E7, stored low byte first. After the count come 19 flag bytes, then one zero byte
    // that brings the offset from 23 to 24, where the 4-byte lastTitle starts.
    Bytes expected = {0xE7, 0x03, 0, 0};
    for (int t = 0; t < kTitleCount; ++t) expected.push_back(sd.playedFlags[t]);
    expected.insert(expected.end(), {0, 7, 0, 0, 0});
    EXPECT_EQ(Bytes(relay.begin(), relay.end()), expected);
    const auto words = sd.FrontEndWordBytes();
    EXPECT_EQ(Bytes(words.begin(), words.begin() + 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}));

    CSystemData copy;
    copy.SetRelayRecordBytes(relay);
    copy.SetFrontEndWordBytes(words);
    EXPECT_EQ(copy.relayCount, 999);
    EXPECT_EQ(copy.lastTitle, 7);
    EXPECT_EQ(copy.playedFlags[18], 1);
    EXPECT_EQ(copy.playedFlags[6], 0);
    EXPECT_EQ(copy.frontEndWords[5], -6);
    EXPECT_EQ(serialize(copy), serialize(sd)) << "the raw blocks are not part of the stream";
}

// The count follows calendar dates and not elapsed hours: 23:00 to midnight is one hour and adds a
// day, while noon to midnight a day later is 36 hours and starts again at 1. The same date leaves
// it alone, 365 is the ceiling, and a date that went back or is not valid also gives 1.
TEST(SystemData, PlayDaysCountConsecutiveDays) {
    struct Case {
        const char* name;
        DateTime stored, now;
        int32_t before, after;
    };
    const Case cases[] = {
        {"same day, later", {2030, 5, 10, 0, 0, 1, 0}, {2030, 5, 10, 23, 59, 59, 999999}, 4, 4},
        {"next day, just after midnight", {2030, 5, 10, 23, 0, 0, 0}, {2030, 5, 11, 0, 0, 0, 0}, 4, 5},
        {"next day at 365", {2030, 5, 10, 12, 0, 0, 0}, {2030, 5, 11, 12, 0, 0, 0}, 365, 365},
        {"next day at 364", {2030, 5, 10, 12, 0, 0, 0}, {2030, 5, 11, 12, 0, 0, 0}, 364, 365},
        {"two days later", {2030, 5, 10, 12, 0, 0, 0}, {2030, 5, 12, 0, 0, 0, 0}, 30, 1},
        {"clock set back", {2030, 5, 10, 12, 0, 0, 0}, {2030, 5, 9, 23, 0, 0, 0}, 30, 1},
        {"across a year", {2030, 12, 31, 20, 0, 0, 0}, {2031, 1, 1, 8, 0, 0, 0}, 9, 10},
        {"across a leap day", {2028, 2, 28, 20, 0, 0, 0}, {2028, 2, 29, 8, 0, 0, 0}, 9, 10},
        {"leap day missed", {2028, 2, 28, 20, 0, 0, 0}, {2028, 3, 1, 8, 0, 0, 0}, 9, 1},
        {"stored date is no date", {2030, 13, 40, 0, 0, 0, 0}, {2030, 5, 11, 0, 0, 0, 0}, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSystemData sd;
        sd.lastPlayDate = c.stored;
        sd.playDays = c.before;
        sd.UpdatePlayDaysAt(c.now);
        EXPECT_EQ(sd.playDays, c.after);
        // The date is replaced in every case, even when the count stays or falls back to 1, so the
        // next comparison starts from now. Both sides are compared as raw bytes.
        EXPECT_EQ(0, std::memcmp(&sd.lastPlayDate, &c.now, sizeof c.now)) << "the date becomes the current time";
    }
}

// The reset clears the session's fields and puts playMode at 3, but relayCount survives it. The
// level is fetched from the settings at each reset, which is why the second half changes the
// setting and resets again.
TEST(SystemData, ResetPlayStateTakesTheSettingsGameLevel) {
    CSystemData sd;
    sd.localPlayer = 2;
    sd.playerState[1] = 4;
    sd.playMode = 1;
    sd.gameSharing = 1;
    sd.relayCount = 5;
    EXPECT_EQ(sd.ResetPlayState(), 0);
    EXPECT_EQ(sd.localPlayer, 0);
    EXPECT_EQ(sd.playerState[1], 0);
    EXPECT_EQ(sd.playMode, 3);
    EXPECT_EQ(sd.gameSharing, 0);
    EXPECT_EQ(sd.gameLevel, 3) << "the settings' fallback without a game";
    EXPECT_EQ(sd.relayCount, 5);

    game_interface_attach();
    settings_set_game_level(1);
    settings_set_display_mode(2);
    sd.ResetPlayState();
    EXPECT_EQ(sd.gameLevel, 1);
    EXPECT_EQ(sd.GetDisplayMode(), 2);
    EXPECT_EQ(sd.GetTitleIndex(), 7);
    // The attachment outlives the object, so it is undone here for the tests that follow in the
    // same process.
    game_interface_detach();
}

}  // namespace
