// List-A type 64 (0x40), the hovering trio: three flying members fought as
// one boss with one gauge, placed by the arena event (list-D type 80,
// arena_event80.h), their owner, to which they report. Member 0 makes
// members 1 and 2 on its first frame (both or neither; with list A short it
// tries again the next frame); the three set off 48 frames apart, glide down
// to hover height and wait for each other; then each hovers in its depth
// lane steering against the nearest player, dives off the top of the screen
// and back in at a player, or lunges along X leaving a trail and ends with a
// shot. A knock-out sends the other two to regroup at two fixed points (the
// first) or gives the survivor the whole depth range and its last-member
// steering (the second); a knocked-out member floats up, falls back, lands
// with a group of drops and vanishes; the last one to end clears the gauge,
// sets the owner's routine byte to 4 and starts the closing scene actor
// (list-F type 68).
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void hovering_trio64_update();

namespace trio64 {
constexpr uint16_t kType = 64;
constexpr uint32_t index = 54;        // byte: the member 0-2
constexpr uint32_t band_max = 56;     // word: the depth band held while hovering
constexpr uint32_t band_min = 58;     // word
constexpr uint32_t lane_max = 88;     // word: the depths of the players in its lane
constexpr uint32_t lane_min = 90;     // word
constexpr uint32_t regroup = 92;      // byte: a regroup asked for by a knocked-out member
constexpr uint32_t owner = 96;        // long: the arena event
constexpr uint32_t partner_a = 100;   // long: member 0 for members 1 and 2, member 1 for member 0
constexpr uint32_t partner_b = 104;   // long: the third member
constexpr uint32_t flash = 108;       // word: flash count, the last animation's flicker, the dive's turn (bits 8-11)
constexpr uint32_t move_timer = 110;  // byte, signed
constexpr uint32_t aim_timer = 111;   // byte, signed
constexpr uint32_t trail = 112;       // word: the lunge's trail count
constexpr uint32_t last_member = 112; // byte: set on the knock-out of the last member
constexpr uint32_t fall_speed = 114;  // long, 16.16
constexpr uint32_t home_x = 118;      // word
constexpr uint32_t bounce = 120;      // byte: frames of doubled depth speed left
constexpr uint32_t dive_stage = 121;  // byte 0-2
constexpr uint32_t delay = 126;       // word: the entrance's delay, then its bend count
constexpr uint32_t point = 126;       // byte: the regroup point 0 or 4

enum Phase : uint8_t { kHover = 0, kDive = 2, kLunge = 4, kEntrance = 6, kRegroup = 8, kHop = 10 };

// By member: palette, home X past camera X, depth band max/min, lane
// max/min, entrance delay, start offset from member 0 (X, depth).
struct MemberStart {
    uint8_t palette;
    int16_t home_offset;
    int16_t band_max, band_min, lane_max, lane_min;
    int16_t delay;
    int16_t dx, dz;
};
extern const std::array<MemberStart, 3> kMemberStarts;
// The two regroup points (offset 0 and 4): X, depth, and the bands after.
struct RegroupPoint {
    int16_t x, z;
    int16_t band_max, band_min, lane_max, lane_min;
};
extern const std::array<RegroupPoint, 2> kRegroupPoints;
// Difficulty 0-15 (plus 8 with two members lost, held at 15): the largest
// four random bits that send a recovered member into its hop.
extern const std::array<uint8_t, 16> kRecovery;

// The hover steering's lane moves: (side, frames) by dx band (below 96, 96
// to 143, 144 and more) and four random bits; frames below 0 end the hover
// (side 0 the lunge, else the dive).
struct LaneMove {
    int8_t side, frames;
};
extern const std::array<std::array<LaneMove, 16>, 3> kLaneMoves;
// The last member's eight-way moves: (frames, eighth), twelve tables of
// 3 x X zone + depth zone; frames 0 the lunge, 255 the dive, eighth 8 still.
struct EightWayMove {
    uint8_t frames, eighth;
};
extern const std::array<std::array<EightWayMove, 16>, 12> kEightWayMoves;

constexpr int16_t kHoverHeight = 104, kDiveLine = 2272, kFallX = 2176;
}  // namespace trio64

}  // namespace tallowmere
