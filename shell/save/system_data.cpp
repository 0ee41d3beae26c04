/*
 * Holds the shared system record: it sets the starting values, turns the record into byte streams
 * and back, and counts the days played in a row. Serialize and Deserialize walk the same fields in
 * the same order, so a change to one needs the same change in the other. Outside bytes come in
 * through system_data_read_stream, which works on a copy and replaces the target only when nothing
 * failed. The relay record and front-end words are not in that stream and have byte converters of
 * their own. The cheat and key questions at the end read the record through one shared reference.
 */
#include "shell/save/system_data.h"

#include <algorithm>

#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"

namespace {

// Raw runs go into the store byte by byte, lowest address first, exactly as
// the little-endian values lie in memory.
void put_raw(CArchive& a, uint64_t value, int bytes) {
    // Callers cast signed values through uint32_t first, so -1 with 4 bytes is written as FF FF FF
    // FF and casts back to -1 on reading.
    for (int i = 0; i < bytes; ++i) a.WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

// Reads past the end give zero bytes and leave the archive marked as failed, so nothing is checked
// here; system_data_read_stream asks once, after the whole record.
uint64_t take_raw(CArchive& a, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        uint8_t b = 0;
        a.ReadByte(b);
        // The byte is widened before the shift because 8-byte values shift by up to 56 bits.
        value |= static_cast<uint64_t>(b) << (8 * i);
    }
    return value;
}

// A date takes 16 bytes: six 2-byte fields, then 4 bytes of microseconds. take_date must read the
// same widths in the same order.
void put_date(CArchive& a, const console::DateTime& d) {
    put_raw(a, d.year, 2);
    put_raw(a, d.month, 2);
    put_raw(a, d.day, 2);
    put_raw(a, d.hour, 2);
    put_raw(a, d.minute, 2);
    put_raw(a, d.second, 2);
    put_raw(a, d.microsecond, 4);
}

console::DateTime take_date(CArchive& a) {
    console::DateTime d{};
    d.year = static_cast<uint16_t>(take_raw(a, 2));
    d.month = static_cast<uint16_t>(take_raw(a, 2));
    d.day = static_cast<uint16_t>(take_raw(a, 2));
    d.hour = static_cast<uint16_t>(take_raw(a, 2));
    d.minute = static_cast<uint16_t>(take_raw(a, 2));
    d.second = static_cast<uint16_t>(take_raw(a, 2));
    d.microsecond = static_cast<uint32_t>(take_raw(a, 4));
    return d;
}

// Counts every non-zero byte as one, whatever its value: {0, 1, 2} gives 2.
int32_t non_zero_count(const std::vector<uint8_t>& v) {
    return static_cast<int32_t>(std::count_if(v.begin(), v.end(), [](uint8_t b) { return b != 0; }));
}

void store_le32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each byte is widened to uint32_t before it is shifted; a plain byte would become a signed int,
// and a top byte of 0x80 or more would not fit it after the shift by 24.
uint32_t load_le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// 86,400,000,000 does not fit 32 bits, hence the ull factors.
constexpr uint64_t kMicrosecondsPerDay = 86400ull * 1000000ull;

}  // namespace

CSystemData::CSystemData() {
    std::fill(std::begin(bestClearTime), std::end(bestClearTime), kInitialBestClearTime);
    // A new record is not all zeros: this flag and the first art entry below start set, so
    // ArtUnlockedCount begins at 1.
    topRankFlags[5] = 1;
    for (auto& row : customOptions) std::fill(std::begin(row), std::end(row), -1);
    // Without a clock the date stays zeroed.
    if (console::GetCurrentClockLocalTime(&lastPlayDate) < 0) lastPlayDate = {};
    artUnlocks.resize(kArtUnlockCount);
    musicUnlocks.resize(kMusicUnlockCount);
    cheatUnlocks.resize(kCheatCount);
    artUnlocks[0] = 1;
    // The switch block is written without a count, so it must have its full length before
    // Deserialize fills it; the three vectors carry their own counts.
    cheatSwitches.Allocate(kCheatCount);
}

// ---- The stream ----------------------------------------------------------------

void CSystemData::Serialize(CArchive& a) {
    // With the standard lengths the parts add up to 1744 bytes: 240 up to reservedWord, 418 + 432
    // + 57 for the counted vectors, 53 for the switches, 12 for the unlock words and 532 for the
    // 19 rows of 7 options.
    put_raw(a, coinBalance, 8);
    for (uint64_t t : bestClearTime) put_raw(a, t, 8);
    put_raw(a, playCount, 4);
    put_raw(a, continueCount, 4);
    put_raw(a, clearCount, 4);
    put_raw(a, wirelessCount, 4);
    for (uint8_t f : topRankFlags) put_raw(a, f, 1);
    for (uint8_t f : clearedFlags) put_raw(a, f, 1);
    for (uint8_t f : clearedPad) put_raw(a, f, 1);
    put_date(a, lastPlayDate);
    put_raw(a, static_cast<uint32_t>(playDays), 4);
    put_raw(a, static_cast<uint32_t>(reservedWord), 4);
    a.WriteVector(artUnlocks);
    a.WriteVector(musicUnlocks);
    a.WriteVector(cheatUnlocks);
    a.WriteObject(cheatSwitches);
    for (uint32_t w : unlockWords) a.WriteUInt(w);
    for (const auto& row : customOptions)
        for (int32_t v : row) put_raw(a, static_cast<uint32_t>(v), 4);
}

// Overwrites the fields as it goes, so a short stream leaves a mix of read values and zeros
// behind. Data from outside should go through system_data_read_stream instead.
void CSystemData::Deserialize(CArchive& a) {
    coinBalance = take_raw(a, 8);
    for (uint64_t& t : bestClearTime) t = take_raw(a, 8);
    playCount = static_cast<uint32_t>(take_raw(a, 4));
    continueCount = static_cast<uint32_t>(take_raw(a, 4));
    clearCount = static_cast<uint32_t>(take_raw(a, 4));
    wirelessCount = static_cast<uint32_t>(take_raw(a, 4));
    for (uint8_t& f : topRankFlags) f = static_cast<uint8_t>(take_raw(a, 1));
    for (uint8_t& f : clearedFlags) f = static_cast<uint8_t>(take_raw(a, 1));
    for (uint8_t& f : clearedPad) f = static_cast<uint8_t>(take_raw(a, 1));
    lastPlayDate = take_date(a);
    playDays = static_cast<int32_t>(take_raw(a, 4));
    reservedWord = static_cast<int32_t>(take_raw(a, 4));
    a.ReadVector(artUnlocks);
    a.ReadVector(musicUnlocks);
    a.ReadVector(cheatUnlocks);
    a.ReadObject(cheatSwitches);
    for (uint32_t& w : unlockWords) a.ReadUInt(w);
    for (auto& row : customOptions)
        for (int32_t& v : row) v = static_cast<int32_t>(take_raw(a, 4));
}

// ---- Play state and settings forwarders -------------------------------------------

int CSystemData::ResetPlayState() {
    // fromFrontEnd and the quit and exit marks keep their values; the game level is taken afresh
    // from the settings store.
    localPlayer = 0;
    std::fill(std::begin(playerState), std::end(playerState), 0);
    playMode = 3;
    gameSharing = 0;
    gameLevel = settings_game_level();
    return 0;
}

// Display mode and screen size live in the settings store, so they are not part of this record or
// its stream.
void CSystemData::SetDisplayMode(int32_t mode) { settings_set_display_mode(mode); }
void CSystemData::SetScreenSize(int32_t size) { settings_set_screen_size(size); }
int32_t CSystemData::GetDisplayMode() const { return settings_display_mode(); }
int32_t CSystemData::GetScreenSize() const { return settings_screen_size(); }
int32_t CSystemData::GetTitleIndex() const { return game_title_index(); }
void CSystemData::SystemHook(int32_t value) { game_system_hook(value); }

// ---- Play days -------------------------------------------------------------------

int32_t next_play_days(const console::DateTime& stored, const console::DateTime& now, int32_t days) {
    // Measuring from the midnight that began the stored day makes calendar days count, not 24-hour
    // spans. Stored on the 10th at 23:50 and played on the 11th at 00:10, the distance is 24 h 10
    // min, which falls in the second day and adds one. Played at 00:00 on the 12th it is exactly
    // 48 h, and the count restarts at 1.
    console::DateTime midnight = stored;
    midnight.hour = midnight.minute = midnight.second = 0;
    midnight.microsecond = 0;
    uint64_t midnight_tick = 0;
    uint64_t now_tick = 0;
    if (console::GetTick(&midnight, &midnight_tick) < 0 || console::GetTick(&now, &now_tick) < 0) return 1;
    if (now_tick < midnight_tick) return 1;                        // the clock was set back
    if (now_tick < midnight_tick + kMicrosecondsPerDay) return days;  // the same day
    if (now_tick < midnight_tick + 2 * kMicrosecondsPerDay) return days < kMaxPlayDays ? days + 1 : days;
    return 1;                                                       // a day or more missed
}

void CSystemData::UpdatePlayDaysAt(const console::DateTime& now) {
    // The old date is kept aside because the next line overwrites it. The new date is stored even
    // when the clock went back, so later plays are measured from there.
    const console::DateTime stored = lastPlayDate;
    lastPlayDate = now;
    playDays = next_play_days(stored, now, playDays);
}

void CSystemData::UpdatePlayDays() {
    console::DateTime now{};
    if (console::GetCurrentClockLocalTime(&now) < 0) return;  // no time, nothing to count
    UpdatePlayDaysAt(now);
}

// ---- Counts and the unlock set -----------------------------------------------------

int32_t CSystemData::ArtUnlockedCount() const { return non_zero_count(artUnlocks); }
int32_t CSystemData::MusicUnlockedCount() const { return non_zero_count(musicUnlocks); }
int32_t CSystemData::CheatUnlockedCount() const { return non_zero_count(cheatUnlocks); }

UnlockSet CSystemData::CopyUnlockSet() const {
    UnlockSet set;
    set.artUnlocks = artUnlocks;
    set.musicUnlocks = musicUnlocks;
    set.cheatUnlocks = cheatUnlocks;
    set.cheatSwitches = cheatSwitches;
    std::copy(std::begin(unlockWords), std::end(unlockWords), set.unlockWords);
    return set;
}

// Replaces the vectors with their lengths, so a set of another size also changes the totals and
// the length of the stream.
void CSystemData::StoreUnlockSet(const UnlockSet& set) {
    artUnlocks = set.artUnlocks;
    musicUnlocks = set.musicUnlocks;
    cheatUnlocks = set.cheatUnlocks;
    cheatSwitches = set.cheatSwitches;
    std::copy(std::begin(set.unlockWords), std::end(set.unlockWords), unlockWords);
}

uint8_t CSystemData::CheatSwitch(int32_t index) const {
    // The limit is the block's actual length, not kCheatCount.
    if (index < 0 || index >= cheatSwitches.Count()) return 0;
    return cheatSwitches[index];
}

// ---- Raw blocks of the hand-over ---------------------------------------------------

std::array<uint8_t, kRelayRecordSize> CSystemData::RelayRecordBytes() const {
    // Bytes 0-3 hold the count, 4-22 the 19 played flags, 23 the pad byte and 24-27 the last
    // title. The pad byte is carried along so that a block read in and written out again stays
    // identical.
    std::array<uint8_t, kRelayRecordSize> out{};
    store_le32(&out[0], static_cast<uint32_t>(relayCount));
    std::copy(std::begin(playedFlags), std::end(playedFlags), &out[4]);
    out[23] = playedPad;
    store_le32(&out[24], static_cast<uint32_t>(lastTitle));
    return out;
}

void CSystemData::SetRelayRecordBytes(std::span<const uint8_t, kRelayRecordSize> in) {
    relayCount = static_cast<int32_t>(load_le32(&in[0]));
    std::copy(&in[4], &in[4] + kTitleCount, playedFlags);
    playedPad = in[23];
    lastTitle = static_cast<int32_t>(load_le32(&in[24]));
}

std::array<uint8_t, kFrontEndWordsSize> CSystemData::FrontEndWordBytes() const {
    std::array<uint8_t, kFrontEndWordsSize> out{};
    for (int i = 0; i < 6; ++i) store_le32(&out[4 * static_cast<size_t>(i)], static_cast<uint32_t>(frontEndWords[i]));
    return out;
}

void CSystemData::SetFrontEndWordBytes(std::span<const uint8_t, kFrontEndWordsSize> in) {
    for (int i = 0; i < 6; ++i) frontEndWords[i] = static_cast<int32_t>(load_le32(&in[4 * static_cast<size_t>(i)]));
}

bool system_data_read_stream(CSystemData& target, std::span<const uint8_t> bytes, size_t* used) {
    CArchive archive;
    archive.Buffer().assign(bytes.begin(), bytes.end());
    // Starting from the target rather than from a new record keeps the fields the stream does not
    // hold, such as the play state, relay record and front-end words.
    CSystemData copy = target;
    archive.ReadObject(copy);
    if (archive.Failed()) return false;
    target = copy;
    // The cursor stands just behind the record, so a caller can find what follows it in the same
    // bytes; extra bytes are not an error.
    if (used != nullptr) *used = static_cast<size_t>(archive.Cursor());
    return true;
}

// ---- The settings questions that read the system data ---------------------------------

namespace {
SystemDataRef g_system_data;
}  // namespace

int32_t cheat_is_on(int32_t cheatId) {
    CGameInterface* gi = game_interface();
    if (gi == nullptr) return 0;
    const int32_t index = gi->UnlockIndex(cheatId);
    // A negative index means the module has no such cheat.
    if (index < 0 || index >= kCheatCount) return 0;
    return g_system_data->CheatSwitch(index) != 0 ? 1 : 0;
}

int32_t key_config_value_saturated(int32_t action) {
    GameSettings* s = settings_block();
    const int32_t player = g_system_data->localPlayer;
    // localPlayer can be set to any number through system_word_set, so it is checked before it
    // picks a player's words. Action 0 is never reported as saturated.
    if (s == nullptr || action == 0 || player < 0 || player >= kSettingsPlayers) return 0;
    const int32_t* words = s->Player(player);
    int count = 0;
    // Each comparison adds 0 or 1 over the 8 main and 4 extra words; five matches still give 0,
    // six give 1.
    for (int i = 0; i < 8; ++i) count += words[GameSettings::kMainButtons + i] == action;
    for (int i = 0; i < 4; ++i) count += words[GameSettings::kExtraButtons + i] == action;
    return count > 5 ? 1 : 0;
}
