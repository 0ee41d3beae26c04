// Our animation sets of the raiders (raider_animations.h).
#include "games/tallowmere/data/animations/raider_animations.h"

#include "games/tallowmere/data/animations/anim_writer.h"

namespace tallowmere {

namespace {

// Page 16: the grabber (0-3), the brawler (4-9), the leaper (10-13), the
// striker (14-15); page 17: the strider (16-21).
constexpr uint16_t kPage = 16;
using Frame = SpriteFrame;
constexpr Frame frame(int p, uint16_t box) { return sprite_frame(kPage, p, box); }
const Frame kGrabber[4] = {frame(0, kRaiderBodyBox), frame(1, kRaiderBodyBox), frame(2, kRaiderBodyBox),
                           frame(3, kRaiderBodyBox)};
const Frame kBrawler[5] = {frame(4, kRaiderBodyBox), frame(5, kRaiderBodyBox), frame(6, kRaiderBodyBox),
                           frame(7, kRaiderBodyBox), frame(8, kRaiderBodyBox)};
const Frame kBrawlerBlow = frame(9, kRaiderBlowBox);
const Frame kLeaper[4] = {frame(10, kRaiderBodyBox), frame(11, kRaiderBodyBox), frame(12, kRaiderBodyBox),
                          frame(13, kRaiderBodyBox)};
const Frame kStrikerRest = frame(14, 0);
const Frame kStrikerBlow = frame(15, kRaiderStrikerBox);
const Frame kStrider[6] = {frame(16, kStriderBodyBox), frame(17, kStriderBodyBox), frame(18, kStriderBodyBox),
                           frame(19, kStriderBodyBox), frame(20, kStriderBodyBox), frame(21, kStriderBodyBox)};

AnimWriter<224> g_writer;
uint32_t g_tables[kRaiderAnimSets];

uint32_t here() { return g_writer.here(); }
void put(const Frame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) { g_writer.put(f, ticks, control, signal); }
uint32_t begin(RaiderAnimSet s) { return g_tables[s] = here(); }
// The record after a looping one holds the address to go on with.
void loop_to(uint32_t head) { g_writer.go_to(head); }
// A loop of `n` records of `ticks` from here over the frames `f` in turn,
// record k carrying `mark` | k (so that sequence k starts at phase k).
void phases(const Frame* f, int frames, int n, uint8_t ticks, uint16_t mark) {
    const uint32_t head = here();
    for (int k = 0; k < n; ++k)
        put(f[k % frames], ticks, k + 1 < n ? kAnimNext : kAnimLoop, static_cast<uint16_t>(mark | k));
    loop_to(head);
}
// One record per sequence: frame k % frames shown `ticks`, then the end.
void singles(const Frame* f, int frames, int n, uint8_t ticks, bool numbered) {
    for (int k = 0; k < n; ++k) put(f[k % frames], ticks, kAnimEnd, numbered ? static_cast<uint16_t>(k) : 0);
}

void write_grabber() {
    const Frame* g = kGrabber;
    begin(kGrabberFlight), phases(g, 2, 16, 4, 0);
    begin(kGrabberSwoop), phases(g + 2, 1, 1, 8, 0);
    begin(kGrabberChase), phases(g, 2, 16, 3, 0);
    begin(kGrabberDive), phases(g + 2, 2, 16, 3, kGrabberDiveMark);
    begin(kGrabberHit), put(g[3], 0, kAnimEnd, 0), put(g[3], 0, kAnimEnd, 1);
}

void write_brawler() {
    const Frame* b = kBrawler;
    begin(kBrawlerWalkEarly), singles(b, 4, 6, 6, true);
    begin(kBrawlerWalkLate), singles(b, 4, 6, 5, true);
    begin(kBrawlerJump), put(b[4], 6, kAnimEnd, 0), put(b[1], 0, kAnimEnd, 1), put(b[2], 0, kAnimEnd, 2),
        put(b[3], 0, kAnimEnd, 3);
    begin(kBrawlerStrike), put(b[1], 6, kAnimNext), put(kBrawlerBlow, 4, kAnimNext, 1),
        put(kBrawlerBlow, 4, kAnimNext, 1), put(kBrawlerBlow, 4, kAnimNext, 1), put(b[2], 8, kAnimEnd);
    begin(kBrawlerGuard), put(b[4], 0, kAnimEnd);
    begin(kBrawlerKnockDown), put(b[3], 0, kAnimEnd), put(b[3], 0, kAnimEnd), put(b[4], 40, kAnimNext),
        put(b[0], 12, kAnimEnd);
    begin(kBrawlerRunIn), phases(b, 4, 4, 4, 0);
    begin(kBrawlerThrow), put(b[1], 12, kAnimNext), put(b[2], 1, kAnimNext, 1), put(b[2], 16, kAnimEnd);
    begin(kBrawlerRiseUp);
    for (int k = 3; k >= 0; --k) put(b[k], 8, k != 0 ? kAnimNext : kAnimEnd);
    begin(kBrawlerRide), phases(b, 2, 2, 8, 0);
}

void write_leaper() {
    const Frame* l = kLeaper;
    begin(kLeaperRest), put(l[0], 0, kAnimEnd), put(l[0], 0, kAnimEnd), put(l[0], 0, kAnimEnd),
        put(l[3], 0, kAnimEnd);
    // The take-off's crouch goes on into the rising pose, sequence 1.
    begin(kLeaperLeap), put(l[1], 6, kAnimNext, 0), put(l[2], 0, kAnimEnd, 1), put(l[2], 0, kAnimEnd, 2),
        put(l[2], 0, kAnimEnd, 3), put(l[1], 8, kAnimEnd, 0), put(l[0], 16, kAnimEnd, 0);
    begin(kLeaperCling), put(l[3], 0, kAnimEnd), put(l[2], 0, kAnimEnd);
}

void write_striker() {
    begin(kStrikerStrike), put(kStrikerRest, 8, kAnimNext), put(kStrikerBlow, 4, kAnimNext, 1),
        put(kStrikerBlow, 4, kAnimNext, 1), put(kStrikerBlow, 4, kAnimNext, 1), put(kStrikerRest, 8, kAnimEnd);
    begin(kStrikerHop), put(kStrikerRest, 0, kAnimEnd), put(kStrikerBlow, 0, kAnimEnd);
}

void write_strider() {
    const Frame* s = kStrider;
    begin(kStriderStride), singles(s, 6, 6, 8, true);
    begin(kStriderFanAttack), put(s[1], 16, kAnimNext), put(s[2], 1, kAnimNext, 1), put(s[3], 12, kAnimEnd);
    // Eight groups of five records (difficulty / 2 = 0-7), quicker as the
    // difficulty rises; from group 4 on the fourth record is a second blow.
    begin(kStriderFirstAttack);
    for (int k = 0; k < 8; ++k) {
        put(s[1], static_cast<uint8_t>(20 - 2 * k), kAnimNext);
        put(s[2], 1, kAnimNext, 1);
        put(s[3], 10, kAnimNext);
        put(s[2], 1, kAnimNext, k >= 4 ? 1 : 0);
        put(s[0], 12, kAnimEnd);
    }
    begin(kStriderSecondAttack), put(s[4], 8, kAnimNext), put(s[5], 8, kAnimNext), put(s[4], 8, kAnimEnd);
    begin(kStriderDefeatWalk), singles(s, 6, 6, 10, true);
    begin(kStriderLeap), put(s[5], 24, kAnimNext), put(s[0], 24, kAnimEnd);
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    write_grabber();
    write_brawler();
    write_leaper();
    write_striker();
    write_strider();
}

}  // namespace

uint32_t raider_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kRaiderAnimSets) s = kGrabberFlight;
    return g_tables[s];
}

}  // namespace tallowmere
