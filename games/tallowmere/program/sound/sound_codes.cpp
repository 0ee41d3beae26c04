/*
 * Holds the constant data that turns a sound code into something to play, and a small lookup that
 * swaps a few music tracks. A code indexes the table directly, which yields a kind and a number.
 * For music, that number can then go through music_track_for_option to get the track really
 * started. Nothing here changes at run time, so the order of calls does not matter.
 */
#include "games/tallowmere/program/sound/sound_codes.h"

namespace tallowmere {

// The position in the list is the code, so an entry must never be inserted or removed, only
// changed in place. Test the kind before using the number: a kSoundNothing entry also holds 0,
// which is a valid effect and track number. Numbers need not be unique or ascending: codes 72 and
// 114 both give effect 66, and code 44 gives effect 79. The stop code 0xF0 (240) lies past the 128
// entries.
const SoundCodeEntry kSoundCodeTable[kSoundCodes] = {
    {kSoundMusic, 0}, {kSoundMusic, 1}, {kSoundMusic, 2}, {kSoundMusic, 3},  // 0-3
    {kSoundMusic, 4}, {kSoundMusic, 5}, {kSoundMusic, 6}, {kSoundMusic, 7},  // 4-7
    {kSoundMusic, 8}, {kSoundMusic, 9}, {kSoundMusic, 10}, {kSoundMusic, 11},  // 8-11
    {kSoundMusic, 12}, {kSoundMusic, 13}, {kSoundNothing, 0}, {kSoundMusic, 14},  // 12-15
    {kSoundMusic, 15}, {kSoundNothing, 0}, {kSoundMusic, 16}, {kSoundMusic, 17},  // 16-19
    {kSoundMusic, 18}, {kSoundMusic, 19}, {kSoundMusic, 20}, {kSoundMusic, 21},  // 20-23
    {kSoundEffect, 0}, {kSoundEffect, 1}, {kSoundMusic, 22}, {kSoundEffect, 2},  // 24-27
    {kSoundEffect, 3}, {kSoundEffect, 4}, {kSoundEffect, 5}, {kSoundMusic, 23},  // 28-31
    {kSoundEffect, 6}, {kSoundEffect, 7}, {kSoundEffect, 8}, {kSoundEffect, 9},  // 32-35
    {kSoundEffect, 10}, {kSoundEffect, 11}, {kSoundEffect, 12}, {kSoundEffect, 13},  // 36-39
    {kSoundEffect, 14}, {kSoundNothing, 0}, {kSoundEffect, 15}, {kSoundNothing, 0},  // 40-43
    {kSoundEffect, 79}, {kSoundEffect, 16}, {kSoundMusic, 24}, {kSoundEffect, 17},  // 44-47
    {kSoundEffect, 18}, {kSoundNothing, 0}, {kSoundEffect, 19}, {kSoundEffect, 20},  // 48-51
    {kSoundEffect, 21}, {kSoundEffect, 22}, {kSoundEffect, 23}, {kSoundEffect, 24},  // 52-55
    {kSoundEffect, 25}, {kSoundEffect, 26}, {kSoundEffect, 27}, {kSoundEffect, 28},  // 56-59
    {kSoundEffect, 29}, {kSoundEffect, 30}, {kSoundEffect, 31}, {kSoundEffect, 32},  // 60-63
    {kSoundEffect, 33}, {kSoundEffect, 34}, {kSoundEffect, 35}, {kSoundEffect, 36},  // 64-67
    {kSoundEffect, 37}, {kSoundEffect, 80}, {kSoundNothing, 0}, {kSoundEffect, 38},  // 68-71
    {kSoundEffect, 66}, {kSoundEffect, 39}, {kSoundNothing, 0}, {kSoundEffect, 40},  // 72-75
    {kSoundMusic, 25}, {kSoundMusic, 26}, {kSoundEffect, 41}, {kSoundNothing, 0},  // 76-79
    {kSoundEffect, 42}, {kSoundNothing, 0}, {kSoundEffect, 43}, {kSoundNothing, 0},  // 80-83
    {kSoundEffect, 44}, {kSoundEffect, 45}, {kSoundEffect, 46}, {kSoundEffect, 47},  // 84-87
    {kSoundNothing, 0}, {kSoundNothing, 0}, {kSoundEffect, 48}, {kSoundEffect, 49},  // 88-91
    {kSoundEffect, 50}, {kSoundEffect, 51}, {kSoundEffect, 52}, {kSoundEffect, 53},  // 92-95
    {kSoundNothing, 0}, {kSoundEffect, 54}, {kSoundNothing, 0}, {kSoundEffect, 55},  // 96-99
    {kSoundEffect, 56}, {kSoundEffect, 57}, {kSoundEffect, 58}, {kSoundNothing, 0},  // 100-103
    {kSoundNothing, 0}, {kSoundEffect, 59}, {kSoundEffect, 60}, {kSoundNothing, 0},  // 104-107
    {kSoundEffect, 61}, {kSoundNothing, 0}, {kSoundEffect, 62}, {kSoundEffect, 63},  // 108-111
    {kSoundEffect, 64}, {kSoundEffect, 65}, {kSoundEffect, 66}, {kSoundEffect, 67},  // 112-115
    {kSoundEffect, 68}, {kSoundEffect, 69}, {kSoundEffect, 70}, {kSoundEffect, 71},  // 116-119
    {kSoundEffect, 72}, {kSoundEffect, 73}, {kSoundEffect, 74}, {kSoundEffect, 75},  // 120-123
    {kSoundEffect, 76}, {kSoundEffect, 77}, {kSoundEffect, 78}, {kSoundNothing, 0},  // 124-127
};

namespace {

struct TrackReplacement {
    int track;
    int played_as;
};
// The replacements 47 to 49 lie above the highest track in the table, 26, so no sound code reaches
// them directly.
constexpr TrackReplacement kReplacements[3] = {{2, 47}, {11, 48}, {25, 49}};

}  // namespace

int music_track_for_option(int track, uint8_t music_option) {
    if (music_option != 1) return track;
    // The first match returns at once, so a replacement is not looked up again.
    for (const TrackReplacement& r : kReplacements)
        if (r.track == track) return r.played_as;
    return track;
}

}  // namespace tallowmere
