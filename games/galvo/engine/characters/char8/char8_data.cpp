// Character 8's tables from the game (the charge windows, the rush, lunge and
// slide rows, the leap's target heights, the computer's attack table, the
// throw boxes, a copy for each module) and our own animation sets.
#include <initializer_list>

#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

#define CHAR8_WINDOWS 8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13, 8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10
const int8_t char8_charge_windows[3][32] = {{CHAR8_WINDOWS}, {CHAR8_WINDOWS}, {CHAR8_WINDOWS}};
#undef CHAR8_WINDOWS

const uint8_t char8_rush_sets[3] = {40, 41, 42};
const int16_t char8_rush_speeds[3] = {1280, 1792, 2304};
const int16_t char8_rush_hover[3] = {32, 36, 100};
const int16_t char8_lunge_speeds[3] = {1536, 1792, 2048};
const int16_t char8_slide[3][2] = {{2560, 128}, {3072, 128}, {3584, 128}};

#define CHAR8_HEIGHTS                                          \
    {81, 76, 71, 82, 81, 74, 97, 85, 78, 105, 94, 97},         \
        {60, 54, 48, 53, 60, 57, 58, 56, 48, 53, 62, 10},      \
    {                                                          \
        53, 64, 65, 66, 53, 73, 87, 70, 91, 109, 69, 104       \
    }
const uint8_t char8_leap_heights[3][kCharacters] = {CHAR8_HEIGHTS};
const uint8_t char8_cpu_leap_heights[3][kCharacters] = {CHAR8_HEIGHTS};
#undef CHAR8_HEIGHTS
const uint8_t char8_cpu_leap_variants[3] = {0, 5, 6};

const int8_t char8_cpu_attack_table[1][8] = {{0, 36, 0, 0, 2, 2, 0, 0}};

#define CHAR8_THROWS {-26, 53, 26, 16}, {-24, 53, 24, 16}, {-32, 53, 32, 16}, {-24, 53, 24, 16}, {-29, 52, 29, 30}, {0, 49, 53, 48}
const int8_t char8_throw_boxes[6][4] = {CHAR8_THROWS};
const int8_t char8_cpu_throw_boxes[6][4] = {CHAR8_THROWS};
#undef CHAR8_THROWS

namespace {

constexpr int kSets = 45, kVariants = 13, kCapacity = 2400;
using Sets = AnimSets<kSets, kVariants, kCapacity>;

// Attack entries (char8_boxes.cpp): 1-3 standing punches, 4-6 standing
// kicks, 7-9 crouching punches, 10-12 crouching kicks (12 the slide),
// 13-18 jump punches and kicks, 19-21 the rush, 22-24 the leap, 25-27 the
// punches after the bounce, 28-30 the low lunge.
void moves_put(Sets& s) {
    // The attacks that end at their first flagged frame carry no event code.
    auto plain = [&](int set, int v, uint8_t attack, uint8_t pose) {
        const FrameDef f[4] = {{4, 0, 0, 0, 0}, {4, 0, 0, attack, 0}, {6, 0, 0, 0, 0}, held(2)};
        frames_put(s, set, v, f, pose);
    };
    // The light punches repeat on their event frame.
    plain_attack_put(s, 34, 0, 1, kPoseStanding);
    plain_attack_put(s, 36, 0, 7, kPoseCrouching);
    for (int v = 1; v < 3; ++v) {
        plain(34, v, uint8_t(1 + v), kPoseStanding);
        plain(36, v, uint8_t(7 + v), kPoseCrouching);
    }
    for (int v = 0; v < 3; ++v) plain(35, v, uint8_t(4 + v), kPoseStanding);
    for (int v = 0; v < 2; ++v) plain(37, v, uint8_t(10 + v), kPoseCrouching);
    // The slide: the event frame is the slide itself, held while it runs.
    const FrameDef kSlide[4] = {{4, 0, 0, 0, 0}, {2, 1, 0, 12, 0}, {6, 0, 0, 0, 0}, held(2)};
    frames_put(s, 37, 2, kSlide, kPoseCrouching);
    // The throw: the grab's event, then the turn at event code 2.
    const FrameDef kThrow[6] = {{4, 0, 0, 0, 0}, {6, 1, 0, 0, 1}, {10, 0, 0, 0, 1},
                                 {6, 2, 0, 0, 0}, {8, 0, 0, 0, 0}, held(2)};
    frames_put(s, 34, 3, kThrow, kPoseStanding);
    frames_put(s, 34, 4, kThrow, kPoseStanding);
    for (int v = 0; v < 6; ++v) {
        plain_attack_put(s, 38, v, uint8_t(13 + v % 3), kPoseAirborne);
        plain_attack_put(s, 39, v, uint8_t(16 + v % 3), kPoseAirborne);
    }
    // The rush: take-off to its last frame, the flight (held while it
    // rises and falls, two frames after the landing), the hover's loop.
    for (int v = 0; v < 3; ++v) {
        const uint8_t a = uint8_t(19 + v);
        const FrameDef off[3] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {1, kLastFrame, 0, 0, 0}};
        const FrameDef flight[3] = {{1, 0, 0, a, 0}, {6, 0, 0, 0, 0}, {1, kLastFrame, 0, 0, 0}};
        const FrameDef hover[2] = {{4, 0, 0, a, 0}, {4, kLastFrame, -1, a, 0}};
        frames_put(s, 40 + v, 0, off, kPoseStanding);
        frames_put(s, 40 + v, 1, flight, kPoseAirborne);
        frames_put(s, 40 + v, 2, hover, kPoseAirborne);
    }
    // The leap: a crouch (event), the climb, the dive held (event) until it
    // connects or lands, the recovery to its last frame; the computer's
    // variants 5 and 6 the same.
    for (int v : {0, 1, 2, 5, 6}) {
        const uint8_t a = uint8_t(22 + (v < 3 ? v : v - 4));
        const FrameDef leap[5] = {{3, 1, 0, 0, 0}, {6, 0, 0, a, 0}, {1, 1, 0, a, 0}, {4, 0, 0, 0, 0}, held(1)};
        frames_put(s, 43, v, leap, kPoseAirborne);
    }
    // The bounce: pad-driven (3 to 5) an event frame and the flight; the
    // computer's (9 to 11) the flight after an event frame.
    const FrameDef kBounce[3] = {{2, 1, 0, 0, 0}, {30, 0, 0, 0, 0}, held(60)};
    const FrameDef kCpuBounce[3] = {{2, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, held(60)};
    for (int v = 0; v < 3; ++v) {
        frames_put(s, 43, 3 + v, kBounce, kPoseAirborne);
        frames_put(s, 43, 9 + v, kCpuBounce, kPoseAirborne);
        plain_attack_put(s, 43, 6 + v, uint8_t(25 + v), kPoseAirborne);
    }
    const FrameDef kFallBack[2] = {{6, 0, 0, 0, 0}, held(60)};
    frames_put(s, 43, 12, kFallBack, kPoseAirborne);
    // The low lunge: the wind-up (events), the flight (its last frame held
    // with an event until the landing), the recovery.
    for (int v = 0; v < 3; ++v) {
        const uint8_t a = uint8_t(28 + v);
        const FrameDef lunge[6] = {{2, 1, 0, 0, 0}, {2, 1, 0, 0, 0}, {4, 0, 0, a, 0},
                                    {60, 1, 0, a, 0}, {6, 0, 0, 0, 0}, held(2)};
        frames_put(s, 44, v, lunge, kPoseCrouching);
    }
    // Victory poses; the entrance's two parts end at their event frames.
    const FrameDef kPose[3] = {{10, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, held(30)};
    frames_put(s, 32, 0, kPose, kPoseStanding);
    frames_put(s, 32, 1, kPose, kPoseStanding);
    const FrameDef kEntrance0[3] = {{40, 0, 0, 0, 0}, {4, 1, 0, 0, 0}, held(30)};
    const FrameDef kEntrance1[3] = {{12, 0, 0, 0, 0}, {4, 1, 0, 0, 0}, held(30)};
    frames_put(s, 33, 0, kEntrance0, kPoseStanding);
    frames_put(s, 33, 1, kEntrance1, kPoseStanding);
}

Sets sets;

CharacterData make(const int8_t (&throw_boxes)[6][4], const uint32_t* holds, const uint32_t* boxes) {
    static const bool filled = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        return true;
    }();
    (void)filled;
    return CharacterData{throw_boxes, holds, sets.sets, boxes, boxes, nullptr};
}

}  // namespace

const CharacterData& char8_data() {
    static const CharacterData d = make(char8_throw_boxes, char8_hold_points(0), char8_body_box_set(0));
    return d;
}

const CharacterData& char8_cpu_data() {
    static const CharacterData d = make(char8_cpu_throw_boxes, char8_hold_points(1), char8_body_box_set(1));
    return d;
}

}  // namespace galvo
