// The fake module's compiled sound tables (title 7's files on the test disc).
// A module's tests may compile this file alone for the test disc's sounds.
#include "testing/fake_game/fake_sound_tables.h"

namespace fake_game {
namespace {

// Intro tracks run into their looping parts: 2 -> 16, 5 -> 6 -> 2 -> 16, and so on.
constexpr BgmTrack kTracks[] = {
    {0, 32924, 1, 1.0f, -1},
    {32924, 21724, 0, 1.0f, -1},
    {54648, 16404, 0, 1.0f, 16},
    {71052, 149124, 1, 1.0f, -1},
    {220176, 32644, 0, 1.0f, -1},
    {252820, 35724, 0, 1.0f, 6},
    {288544, 21164, 0, 1.0f, 2},
    {309708, 39084, 0, 1.0f, 17},
    {348792, 38524, 0, 1.0f, 9},
    {387316, 17804, 0, 1.0f, 10},
    {405120, 25924, 0, 1.0f, 18},
    {431044, 17804, 0, 1.0f, 19},
    {448848, 44964, 0, 1.0f, 20},
    {493812, 24244, 0, 1.0f, -1},
    {518056, 38804, 0, 1.0f, -1},
    {556860, 27324, 0, 1.0f, 21},
    {584184, 161444, 1, 1.0f, -1},
    {745628, 77724, 1, 1.0f, -1},
    {823352, 159764, 1, 1.0f, -1},
    {983116, 34604, 1, 1.0f, -1},
    {1017720, 81644, 1, 1.0f, -1},
    {1099364, 155004, 1, 1.0f, -1},
};

// Every effect plays once at full volume and at its recorded rate.
constexpr SeBankEntry effect(int32_t offset, int32_t size) { return {offset, size, 0, 128, 4096, -1}; }

constexpr SeBankEntry kEffects[] = {
    effect(48, 8048),     effect(8144, 47408),  effect(55600, 9312),   effect(64960, 14608),
    effect(79616, 12464), effect(92128, 2896),  effect(95072, 1584),   effect(96704, 14976),
    effect(111728, 12752), effect(124528, 52976), effect(177552, 1600), effect(179200, 6800),
    effect(186048, 10000), effect(196096, 352),
};

constexpr int32_t kSampleOffsets[] = {
    0x0,     0x1F70,  0xD8A0,  0xFD00,  0x13610, 0x166C0, 0x17210,
    0x17840, 0x1B2C0, 0x1E490, 0x2B380, 0x2B9C0, 0x2D450, 0x2FB50,
};

constexpr GameSoundTables kTables = {
    "disc0:/PSP_GAME/USRDIR/PELLAM/PSX_DATA/BGM.DAT",
    kTracks,
    static_cast<int32_t>(sizeof kTracks / sizeof kTracks[0]),
    "disc0:/PSP_GAME/USRDIR/PELLAM/PSX_DATA/SE.DAT",
    kEffects,
    static_cast<int32_t>(sizeof kEffects / sizeof kEffects[0]),
    kSampleOffsets,
    static_cast<int32_t>(sizeof kSampleOffsets / sizeof kSampleOffsets[0]),
};

}  // namespace

const GameSoundTables& sound_tables() { return kTables; }

}  // namespace fake_game
