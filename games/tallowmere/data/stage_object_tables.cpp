// Our stage objects' tables (stage_object_tables.h).
#include "games/tallowmere/data/stage_object_tables.h"

#include <array>
#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }
int bound(int v, int count) { return v >= 0 && v < count ? v : 0; }

// ---- Wave scripts ----------------------------------------------------------------------

// One record: trigger, then (kind, content, X offset, Z, unused) for 1, 2, 3 players.
struct WaveRecord {
    int16_t trigger;
    int16_t entries[3][5];
};
static_assert(sizeof(WaveRecord) == 32);

constexpr int16_t kNone = -1;
// Stage 2: a crate of every kind and the contents that lock contact and start
// the transition to section row 1; the other stages share a short script of
// two crates.
constexpr WaveRecord kWaveStage2[] = {
    {48, {{0, 14, 288, 96, 0}, {0, 14, 288, 96, 0}, {1, 15, 288, 96, 0}}},
    {96, {{2, 28, 300, 112, 0}, {3, 32, 300, 112, 0}, {4, 16, 300, 112, 0}}},
    {144, {{5, 1, 280, 88, 0}, {6, 8, 280, 88, 0}, {7, 27, 280, 88, 0}}},
    {192, {{8, 17, 296, 104, 0}, {kNone, 0, 0, 0, 0}, {8, 18, 296, 104, 0}}},
    {640, {{0, 37, 300, 100, 0}, {0, 37, 300, 100, 0}, {0, 37, 300, 100, 0}}},
    {960, {{1, 39, 320, 100, 0}, {1, 39, 320, 100, 0}, {1, 39, 320, 100, 0}}},
    {-1, {}},
};
constexpr WaveRecord kWaveShared[] = {
    {64, {{0, 14, 288, 96, 0}, {0, 15, 288, 96, 0}, {0, 16, 288, 96, 0}}},
    {320, {{3, 20, 300, 112, 0}, {3, 21, 300, 112, 0}, {4, 22, 300, 112, 0}}},
    {-1, {}},
};
// Byte offsets for parameter rows 1 and 2, by variant: start at the second or third record.
constexpr int16_t kWaveOffsets[kWaveOffsetRows][4] = {{32, 32, 32, 32}, {64, 64, 64, 64}};

// ---- Ambush scripts --------------------------------------------------------------------

struct AmbushRecord {
    int16_t list, type, parameter, word72, x, y, z, delay, limit;
};
static_assert(sizeof(AmbushRecord) == 18);

// Ambush 0: two grapplers (list-A type 12), the second a frame after the
// first, under limit 1: the second comes out while one is alive.
constexpr AmbushRecord kAmbush0[] = {
    {0, 12, 4, 1, 400, 0, 80, 1, 1},
    {0, 12, 4, 1, -48, 0, 96, 0, 1},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Ambush 1: the stage's list-D pieces (a standing crate, a scenery piece, a
// palette script, an empty type, message window 1) and a list-F enemy with
// random tactics. None of them reports its end to the spawner, so its trigger
// is never reached: it does not lock the camera.
constexpr AmbushRecord kAmbush1[] = {
    {1, 32, 3, 14, 256, 0, 96, 0, 8},
    {1, 8, 0, 0, 96, 0, 64, 0, 8},
    {1, 4, 0, 0, 0, 0, 0, 0, 8},
    {1, 48, 0, 0, 0, 0, 0, 0, 8},
    {2, 236, 0, 0, 320, 0, 96, 30, 8},
    {1, 36, 1, 0, 0, 0, 0, 0, 8},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Ambush 2: a grappler, a second one 60 frames after the first falls, a third.
constexpr AmbushRecord kAmbush2[] = {
    {0, 12, 4, 1, 400, 0, 80, 0, 0},
    {0, 12, 4, 1, -48, 0, 96, 60, 1},
    {0, 12, 4, 1, 400, 0, 72, 0, 1},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Ambush 3, stage 2's opening: a releasing container (list-D type 24, +72 =
// 400: it drops its weight at once) and, 30 frames later, a grappler (+72 =
// 0: not a boss's escort, which would fall while the camera is free). The
// container hands the spawner's count on to the hovering hazard it lets out,
// so the camera, locked at X 96, is freed 30 frames after the hazard and the
// grappler are beaten.
constexpr AmbushRecord kAmbush3[] = {
    {1, 24, 0, 400, 280, 0, 96, 30, 1},
    {0, 12, 4, 0, 420, 0, 80, 0, 1},
    {-1, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr const AmbushRecord* kAmbushes_[kAmbushes] = {kAmbush0, kAmbush1, kAmbush2, kAmbush3};
constexpr int16_t kAmbushTriggers[kAmbushes] = {512, 0x7FFF, 1536, 96};

// ---- Section rows ----------------------------------------------------------------------

constexpr int16_t kSections[3][11] = {
    {48, 96, 64, 112, 80, 80, 0, 0, 0, 0, 1},
    {3232, 96, 3248, 112, 3264, 80, 3200, 0, 1600, 0, 2},
    {32, 100, 48, 116, 64, 84, 0, 256, 0, 128, 3},
};

// ---- Stage banners and title windows ---------------------------------------------------

struct BannerBox {
    uint8_t column, row;
    uint16_t attribute, width;
};
constexpr BannerBox kBannerNarrow = {14, 10, 6, 20}, kBannerWide = {14, 10, 6, 22};
constexpr std::array<uint8_t, 4> kBannerClearNarrow = {14, 10, 20, 4}, kBannerClearWide = {14, 10, 22, 4};

// A word text of the game's tile codes: column, row, attribute, codes, 0x4040.
template <size_t N>
constexpr std::array<uint16_t, N + 3> codes(uint8_t column, uint8_t row, uint16_t attribute,
                                           const std::array<uint16_t, N>& words) {
    std::array<uint16_t, N + 3> r{};
    r[0] = static_cast<uint16_t>(column | row << 8), r[1] = attribute;
    for (size_t i = 0; i < N; ++i) r[2 + i] = words[i];
    r[N + 2] = 0x4040;
    return r;
}
constexpr auto kBannerStage = codes<5>(16, 11, 6, {0x0E53, 0x0E54, 0x0E41, 0x0E47, 0x0E45});
constexpr auto kBannerName = codes<4>(17, 12, 6, {0x0E4E, 0x0E41, 0x0E4D, 0x0E45});

// A byte text: column, row, attribute, bytes, 0x40.
template <size_t N>
constexpr std::array<uint8_t, N + 4> bytes(uint8_t column, uint8_t row, uint16_t attribute, const char (&text)[N]) {
    std::array<uint8_t, N + 4> r{};
    r[0] = column, r[1] = row, r[2] = static_cast<uint8_t>(attribute), r[3] = static_cast<uint8_t>(attribute >> 8);
    for (size_t i = 0; i + 1 < N; ++i) r[4 + i] = static_cast<uint8_t>(text[i]);
    r[N + 3] = 0x40;
    return r;
}
constexpr std::array<uint8_t, 4> kTitleWindow = {12, 8, 24, 6};
alignas(2) constexpr auto kTitleText = bytes(14, 10, 6, "THE NEXT STAGE");

// ---- Message windows -------------------------------------------------------------------

// A typed text: column, row, attribute, delay, codes, 0x4040.
template <size_t N>
constexpr std::array<uint16_t, N + 4> typed(uint8_t column, uint8_t row, const char (&text)[N]) {
    std::array<uint16_t, N + 4> r{};
    r[0] = static_cast<uint16_t>(column | row << 8), r[1] = 6, r[2] = 1;
    for (size_t i = 0; i + 1 < N; ++i) r[3 + i] = static_cast<uint16_t>(text[i] == '/' ? 0x2F2F : 0x80 + text[i]);
    r[N + 2] = 0x4040;
    return r;
}
struct MessageEntry {
    std::array<uint8_t, 4> opening;
    std::array<uint8_t, 5> closing;
    std::array<uint8_t, 4> clear;
};
// The opening descriptor names the row the window grows from: its rows run
// from that row - (height - 2) / 2 down to the bottom row of the closing
// descriptor and of the clearing rectangle. Message 1 opens at column 8 about
// row 19, 24 wide and 8 high (rows 16-23), and closes in 3 steps; messages 4
// and 6 fill the rectangle at column 7, row 14, 34 wide and 10 high.
constexpr MessageEntry kMessages[7] = {
    {{8, 18, 24, 6}, {8, 16, 21, 24, 3}, {8, 16, 24, 6}},
    {{8, 19, 24, 8}, {8, 16, 23, 24, 3}, {8, 16, 24, 8}},
    {{6, 16, 28, 6}, {6, 14, 19, 28, 3}, {6, 14, 28, 6}},
    {{6, 16, 28, 6}, {6, 14, 19, 28, 3}, {6, 14, 28, 6}},
    {{7, 18, 34, 10}, {7, 14, 23, 34, 4}, {7, 14, 34, 10}},
    {{6, 16, 28, 6}, {6, 14, 19, 28, 3}, {6, 14, 28, 6}},
    {{7, 18, 34, 10}, {7, 14, 23, 34, 4}, {7, 14, 34, 10}},
};
constexpr auto kText0 = typed(10, 18, "READY");
constexpr auto kText1 = typed(10, 18, "THE REWARD FALLS");
constexpr auto kText2 = typed(8, 16, "NO MORE HARM");
constexpr auto kText3 = typed(8, 16, "STAND FAST");
constexpr auto kText4 = typed(9, 16, "THE BOSS SPEAKS/AND GOES");
constexpr auto kText5 = typed(8, 16, "ONWARD");
constexpr auto kText6 = typed(9, 16, "THE LAST WORD");
const uint16_t* const kTexts[7] = {kText0.data(), kText1.data(), kText2.data(), kText3.data(),
                                   kText4.data(), kText5.data(), kText6.data()};
// The second set: the same windows with its own texts one row lower.
constexpr auto kTextB0 = typed(10, 19, "READY");
constexpr auto kTextB1 = typed(10, 19, "A GIFT FROM ABOVE");
const uint16_t* const kTextsB[7] = {kTextB0.data(), kTextB1.data(), kText2.data(), kText3.data(),
                                    kText4.data(), kText5.data(), kText6.data()};

// ---- Palette scripts -------------------------------------------------------------------

constexpr int16_t kPaletteRepeat[] = {0x40, 1, 1, 8, 0x1F00, 0x10F0, 0x100F, 0x1F0F, 0};
constexpr int16_t kPaletteOnce[] = {0x60, 0, 0, 4, 0x1888, 0x1444, 1};
// The route map's two colour cycles (scripts 18 and 19): palettes 14 and 15
// of the first bank, four colours, 6 frames a step.
constexpr int16_t kPaletteMapA[] = {0x1C0, 0, 3, 6, 0x1F00, 0x1A00, 0x1600, 0x1A00,
                                    0x1A00, 0x1600, 0x1A00, 0x1F00, 0};
constexpr int16_t kPaletteMapB[] = {0x1E0, 0, 3, 6, 0x100F, 0x100A, 0x1006, 0x100A,
                                    0x100A, 0x1006, 0x100A, 0x100F, 0};
const int16_t* const kPalettes[kPaletteScripts] = {
    kPaletteRepeat, kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteOnce,
    kPaletteOnce,   kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteOnce,
    kPaletteOnce,   kPaletteOnce, kPaletteOnce, kPaletteOnce, kPaletteMapA, kPaletteMapB};

// ---- Animation tables ------------------------------------------------------------------

struct Frame {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(sizeof(Frame) == 16);
constexpr uint16_t kSprite4x4 = 0x3300, kBodyBox = 12, kForwardBox = 48, kPage = 10;
constexpr Frame frame(int p, uint16_t box) {
    return {0, 0, 1, box, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x100 * kPage + 4 * p)};
}
const Frame kFrames[8] = {frame(0, kBodyBox), frame(1, kBodyBox), frame(2, kBodyBox), frame(3, kBodyBox),
                          frame(4, kForwardBox), frame(5, 0), frame(6, 0), frame(7, 0)};

constexpr size_t kRecordRoom = 96;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_crate = 0, g_crate9 = 0, g_opening = 0, g_scenery = 0, g_low_time = 0, g_time_over = 0;
uint32_t g_tactics[kTacticsAnims];

uint32_t here() { return address_of(&g_records[g_used]); }
void put(int f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_records[g_used++] = {address_of(&kFrames[f]), ticks, control, signal};
}
void loop_to(uint32_t head) { g_records[g_used++] = {head, 0, kAnimEnd, 0}; }
void looping(int f, int g, uint8_t ticks, uint16_t second_signal = 0) {
    const uint32_t head = here();
    put(f, ticks, kAnimNext), put(g, ticks, kAnimLoop, second_signal);
    loop_to(head);
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    g_crate = here();
    put(0, 1, kAnimNext), put(5, 4, kAnimNext, 1), put(6, 4, kAnimNext, 1), put(7, 4, kAnimEnd);
    g_crate9 = here();
    put(0, 8, kAnimNext), put(1, 8, kAnimNext), put(2, 0, kAnimEnd, 1);
    g_opening = here();
    put(2, 6, kAnimNext);
    const uint32_t marked = here();
    put(3, 8, kAnimNext, 1), put(2, 8, kAnimLoop, 1);
    loop_to(marked);
    g_scenery = here();
    for (int i = 0; i < 4; ++i) put(i, 0, kAnimEnd);
    g_low_time = here();
    looping(5, 6, 6);
    g_time_over = here();
    looping(6, 7, 4);

    g_tactics[kTacticsWalk] = here();
    looping(0, 1, 6);
    g_tactics[kTacticsWait] = here();
    put(2, 0, kAnimEnd);
    g_tactics[kTacticsThrow] = here();
    {
        const uint32_t head = here();
        put(0, 4, kAnimNext), put(1, 4, kAnimNext), put(2, 4, kAnimNext), put(3, 4, kAnimLoop, 1);
        loop_to(head);
    }
    g_tactics[kTacticsLunge] = here();
    put(0, 4, kAnimNext), put(4, 4, kAnimNext, 0x0100), put(4, 4, kAnimNext, 0x0100), put(0, 4, kAnimEnd);
    g_tactics[kTacticsJump] = here();
    looping(1, 4, 4, 0x0100);
    g_tactics[kTacticsHurt] = here();
    put(3, 8, kAnimNext), put(3, 0, kAnimEnd, 1);
    g_tactics[kTacticsDodge] = here();
    put(1, 6, kAnimNext), put(2, 6, kAnimNext), put(1, 6, kAnimNext), put(2, 6, kAnimEnd);
    g_tactics[kTacticsDie] = here();
    put(3, 10, kAnimNext), put(5, 10, kAnimNext), put(6, 10, kAnimNext), put(7, 0, kAnimEnd, 1);
}

}  // namespace

uint32_t wave_script(int entry) {
    const int stage = (entry >> 2) & 15;
    return address_of(stage == 2 ? static_cast<const void*>(kWaveStage2) : static_cast<const void*>(kWaveShared));
}

int16_t wave_script_offset(int row, int variant) {
    if (row < 0 || row >= kWaveOffsetRows) return 0;
    return kWaveOffsets[row][variant & 3];
}

uint32_t ambush_script(int number, int players_minus_1, int difficulty_c) {
    (void)players_minus_1, (void)difficulty_c;  // one script for every player count and difficulty
    return address_of(kAmbushes_[bound(number, kAmbushes)]);
}
int16_t ambush_trigger(int number) { return kAmbushTriggers[bound(number, kAmbushes)]; }

uint32_t section_row(int row) { return address_of(kSections[bound(row, 3)]); }

uint32_t banner_box(int stage) { return address_of((stage & 15) < 9 ? &kBannerNarrow : &kBannerWide); }
uint32_t banner_text(int stage, int which) {
    (void)stage;
    return which == 0 ? address_of(kBannerStage.data()) : address_of(kBannerName.data());
}
uint32_t banner_clear(int stage) {
    return address_of((stage & 15) < 9 ? kBannerClearNarrow.data() : kBannerClearWide.data());
}
uint32_t title_window(int stage) {
    (void)stage;
    return address_of(kTitleWindow.data());
}
uint32_t title_text(int stage) {
    (void)stage;
    return address_of(kTitleText.data());
}

uint32_t message_opening(int entry) { return address_of(kMessages[bound(entry, kMessageEntries) % 7].opening.data()); }
uint32_t message_text(int entry) {
    entry = bound(entry, kMessageEntries);
    return address_of(entry < 7 ? kTexts[entry] : kTextsB[entry - 7]);
}
uint32_t message_closing(int entry) { return address_of(kMessages[bound(entry, kMessageEntries) % 7].closing.data()); }
uint32_t message_clear(int entry) { return address_of(kMessages[bound(entry, kMessageEntries) % 7].clear.data()); }

uint32_t palette_script(int n) { return address_of(kPalettes[n >= 0 && n < kPaletteScripts ? n : 1]); }

uint32_t crate_anim_table(int kind) {
    write_all();
    return kind == 9 ? g_crate9 : g_crate;
}
uint32_t crate_opening_anim_table() {
    write_all();
    return g_opening;
}
uint32_t scenery_anim_table() {
    write_all();
    return g_scenery;
}
uint32_t low_time_anim_table() {
    write_all();
    return g_low_time;
}
uint32_t time_over_anim_table() {
    write_all();
    return g_time_over;
}
uint32_t tactics_anim_table(int which) {
    write_all();
    return g_tactics[bound(which, kTacticsAnims)];
}

}  // namespace tallowmere
