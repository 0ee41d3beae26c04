// Our animation sets of the last stages' bosses (late_boss_animations.h).
#include "games/tallowmere/data/animations/late_boss_animations.h"

#include "games/tallowmere/data/animations/anim_writer.h"

namespace tallowmere {

namespace {

// Page 18: the satellites (0-11), the brute (16-23), the grabbers (24-29);
// page 19: the layer boss's shadows (32-41).
constexpr uint16_t kFirstPage = 18;
constexpr SpriteFrame sprite(int p, uint16_t box) { return sprite_frame(kFirstPage, p, box); }

// Eight frames serve the 32 direction codes, each standing for four neighbouring codes, so their
// order here must follow the turn.
const SpriteFrame kSatellite[8] = {sprite(0, kSatelliteBox), sprite(1, kSatelliteBox), sprite(2, kSatelliteBox),
                                   sprite(3, kSatelliteBox), sprite(4, kSatelliteBox), sprite(5, kSatelliteBox),
                                   sprite(6, kSatelliteBox), sprite(7, kSatelliteBox)};
const SpriteFrame kSatelliteStruckFrame = sprite(8, kSatelliteBox);
// The burst carries hit box 0, unlike the turning and struck frames, which keep kSatelliteBox.
const SpriteFrame kSatelliteBurstFrames[3] = {sprite(9, 0), sprite(10, 0), sprite(11, 0)};
const SpriteFrame kBrute[8] = {sprite(16, kLateBossBodyBox), sprite(17, kLateBossBodyBox),
                               sprite(18, kLateBossBodyBox), sprite(19, kLateBossBodyBox),
                               sprite(20, kLateBossBodyBox), sprite(21, kLateBossBodyBox),
                               sprite(22, kLateBossBodyBox), sprite(23, kLateBossBodyBox)};
const SpriteFrame kGrabber[6] = {sprite(24, kLateBossBodyBox), sprite(25, kLateBossBodyBox),
                                 sprite(26, kLateBossBodyBox), sprite(27, kLateBossBodyBox),
                                 sprite(28, kLateBossBodyBox), sprite(29, kLateBossBodyBox)};
const SpriteFrame kShadow[10] = {sprite(32, 0), sprite(33, 0), sprite(34, 0), sprite(35, 0), sprite(36, 0),
                                 sprite(37, 0), sprite(38, 0), sprite(39, 0), sprite(40, 0), sprite(41, 0)};

// The brute's frame words: guarded frames, active attack frames, both.
constexpr uint16_t kGuarded = 0x0002, kActive = 0x0100, kBlow = kGuarded | kActive;

// All the sets lie back to back in this one writer and take 111 records as written; a longer
// script draws on the same room.
AnimWriter<160> g_writer;
uint32_t g_tables[kLateBossAnimSets];

uint32_t here() { return g_writer.here(); }
void put(const SpriteFrame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_writer.put(f, ticks, control, signal);
}
void held(const SpriteFrame& f, uint16_t signal = 0) { g_writer.held(f, signal); }
void go_to(uint32_t record) { g_writer.go_to(record); }
// Call this before a set's first record: sequence numbers count from the address stored here, and
// nothing separates a set from the one written before it.
void begin(LateBossAnimSet s) { g_tables[s] = here(); }

void write_satellites() {
    begin(kSatelliteTurn);
    // One record per direction code keeps sequence d at record d; codes 0-3 show frame 0, code 13
    // frame 3 and codes 28-31 frame 7.
    for (int d = 0; d < 32; ++d) held(kSatellite[d / 4]);
    begin(kSatelliteStruck), held(kSatelliteStruckFrame);
    begin(kSatelliteBurst), put(kSatelliteBurstFrames[0], 6, kAnimNext), put(kSatelliteBurstFrames[1], 6, kAnimNext),
        put(kSatelliteBurstFrames[2], 6, kAnimEnd);
}

void write_brute() {
    const SpriteFrame* b = kBrute;
    const uint32_t stand = here();
    begin(kBruteStand), put(b[0], 10, kAnimNext), put(b[1], 10, kAnimLoop), go_to(stand);
    // Only sequences 1 and 3 are named for use; records 0 and 2 keep those two at their numbers.
    begin(kBruteEntrance), held(b[4]), held(b[4]), held(b[0]), held(b[5]);
    begin(kBruteLanding), held(b[6]);
    begin(kBruteFlinch), held(b[7]);
    begin(kBruteDefeatFirst);
    // Even steps carry the mark, so k = 0, 2 and 4 give three thuds 24 ticks apart, and the
    // unmarked frame between them keeps them distinct.
    for (int k = 0; k < 5; ++k) put(b[k % 2 == 0 ? 7 : 6], 12, kAnimNext, k % 2 == 0 ? 1 : 0);
    put(b[6], 16, kAnimEnd);
    begin(kBruteDefeatSecond), held(b[6]);
    begin(kBruteDefeatThird), held(b[7]);
    // The held record is sequence 0, and sequence 1 enters at the next record: 14 ticks of
    // preparation, 12 guarded and active (0x0102), then 40 of recovery open to a flinch.
    begin(kBruteFirstSwing), held(b[2]), put(b[2], 14, kAnimNext), put(b[3], 12, kAnimNext, kBlow),
        put(b[0], 40, kAnimEnd);
    begin(kBruteSecondSwing), put(b[2], 10, kAnimNext), put(b[3], 12, kAnimNext, kBlow), put(b[0], 20, kAnimEnd);
    // The unmarked 8-tick frame parts the two active stretches, so the handler can tell two blows
    // from one long one.
    begin(kBruteCloseAttack), put(b[2], 12, kAnimNext), put(b[3], 10, kAnimNext, kBlow), put(b[2], 8, kAnimNext),
        put(b[3], 10, kAnimNext, kBlow), put(b[0], 8, kAnimEnd);
    begin(kBruteWindUp), held(b[2]), held(b[4]);
    const uint32_t run = here();
    begin(kBruteRun), put(b[1], 6, kAnimNext), put(b[5], 6, kAnimLoop), go_to(run);
    begin(kBruteCarry), held(b[4]), held(b[3]);
    begin(kBruteLeap), held(b[6]), held(b[5]);
    // Guarded but without the active byte: a blow does not make it flinch here, and the frame does
    // not count as an attack frame.
    begin(kBruteCrashDown), held(b[3], kGuarded);
    begin(kBruteCrashLanding), held(b[6]);
    begin(kBruteFinalLanding), held(b[6]), held(b[6]), held(b[5]), held(b[4]), held(b[6]), held(b[0]);
}

void write_grabbers() {
    const SpriteFrame* g = kGrabber;
    // Record 2 alone carries a non-zero word, which tells the reach and throw from the carry in
    // record 3.
    begin(kGrabberFirst), held(g[0]), held(g[1]), held(g[2], 1), held(g[3]), held(g[4]);
    // Sequence 0 jumps past the drift (4) and the closing (5) to the rest of
    // the burst: pieces (256-258), the volley (259, long enough for four
    // shots 11 frames apart), pieces of the second kind (260, 261).
    begin(kGrabberSecond);
    put(g[5], 8, kAnimLoop, 256);
    // Keeps the index of the address record, because the jump's target is known only after records
    // 2 to 5 are written.
    const size_t jump = g_writer.used();
    // The 0 is a placeholder filled in below. It occupies record 1, and two filler records follow
    // so that the drift falls on 4 and the closing on 5.
    go_to(0), held(g[5]), held(g[5]), held(g[4]), put(g[0], 24, kAnimEnd);
    // Six records are down by now, so the jump leads to record 6, 48 bytes past the start of the
    // set.
    g_writer.record(jump).frame = here();
    // Codes rise by one per record from 256 in record 0. Four shots at 11 ticks need 44, which the
    // volley's 48 cover; shortening it could cut off the last shot.
    put(g[5], 8, kAnimNext, 257), put(g[5], 8, kAnimNext, 258), put(g[2], 48, kAnimNext, kGrabberVolleyCode),
        put(g[5], 16, kAnimNext, 260), put(g[5], 8, kAnimEnd, 261);
    begin(kGrabberThird), held(g[1]), held(g[1]), held(g[4]);
}

void write_shadows() {
    begin(kLayerBossShadow);
    for (const SpriteFrame& f : kShadow) held(f);
}

// Runs once: a second pass would append every set again and move the addresses in g_tables away
// from those already handed out.
void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    write_satellites();
    write_brute();
    write_grabbers();
    write_shadows();
}

}  // namespace

// The first call builds all the sets, which must happen before g_tables is read, as its entries
// are zero until then.
uint32_t late_boss_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kLateBossAnimSets) s = kSatelliteTurn;
    return g_tables[s];
}

}  // namespace tallowmere
