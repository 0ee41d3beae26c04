// Our animation sets of the hovering trio and the acrobat pair, and the arena
// event's colours (trio_acrobat_animations.h).
#include "games/tallowmere/data/animations/trio_acrobat_animations.h"

#include "games/tallowmere/data/animations/anim_writer.h"

namespace tallowmere {

namespace {

// Page 21: the trio (0-7), the acrobats (16-27).
constexpr uint16_t kPage = 21;
using Frame = SpriteFrame;
constexpr Frame sprite(int p, uint16_t box) { return sprite_frame(kPage, p, box); }

const Frame kTrio[8] = {sprite(0, kTrioBodyBox), sprite(1, kTrioBodyBox), sprite(2, kTrioBodyBox),
                        sprite(3, kTrioBodyBox), sprite(4, kTrioBodyBox), sprite(5, kTrioBodyBox),
                        sprite(6, kTrioBodyBox), sprite(7, kTrioBodyBox)};
const Frame kAcrobat[10] = {sprite(16, kAcrobatBodyBox), sprite(17, kAcrobatBodyBox), sprite(18, kAcrobatBodyBox),
                            sprite(19, kAcrobatBodyBox), sprite(20, kAcrobatBodyBox), sprite(21, kAcrobatBodyBox),
                            sprite(22, kAcrobatBodyBox), sprite(23, kAcrobatBodyBox), sprite(24, kAcrobatBodyBox),
                            sprite(25, kAcrobatBodyBox)};
const Frame kAcrobatBlow[2] = {sprite(26, kAcrobatBlowBox), sprite(27, kAcrobatBlowBox)};

constexpr uint16_t kLive = 0x0100, kSounding = 0x0200, kUndodged = 0x0002, kMarked = 1;

AnimWriter<96> g_writer;
uint32_t g_trio[kTrioAnimSets];
uint32_t g_acrobat[kAcrobatAnimSets];

uint32_t here() { return g_writer.here(); }
void put(const Frame& f, uint8_t ticks, uint8_t control, uint16_t signal = 0) {
    g_writer.put(f, ticks, control, signal);
}
void held(const Frame& f, uint16_t signal = 0) { g_writer.held(f, signal); }
// A loop of two frames of `ticks` from here; the record after the looping one
// holds the address to go on with.
void loop2(const Frame& a, const Frame& b, uint8_t ticks) {
    const uint32_t head = here();
    put(a, ticks, kAnimNext);
    put(b, ticks, kAnimLoop);
    g_writer.go_to(head);
}

void write_trio() {
    const Frame* t = kTrio;
    g_trio[kTrioHover] = here(), loop2(t[0], t[1], 6);
    g_trio[kTrioClimb] = here(), loop2(t[2], t[3], 4);
    g_trio[kTrioLunge] = here(), loop2(t[4], t[2], 4);
    g_trio[kTrioShot] = here(), put(t[4], 8, kAnimNext), put(t[5], 6, kAnimNext, kMarked), put(t[4], 12, kAnimEnd);
    g_trio[kTrioGlide] = here(), loop2(t[1], t[0], 8);
    g_trio[kTrioArrival] = here(), put(t[5], 24, kAnimEnd);
    g_trio[kTrioHop] = here(), put(t[3], 12, kAnimNext), put(t[5], 1, kAnimNext, kMarked), put(t[3], 6, kAnimNext),
        put(t[5], 1, kAnimNext, kMarked), put(t[3], 6, kAnimEnd);
    g_trio[kTrioHurt] = here(), loop2(t[6], t[7], 3);
    g_trio[kTrioFall] = here(), put(t[6], 2, kAnimNext, kMarked), put(t[7], 40, kAnimNext, kMarked),
        put(t[7], 60, kAnimEnd);
}

// A table whose sequences 0, 1 and `last` (record numbers) are the poses
// given; the records between hold the last pose of sequence 1.
void poses(const Frame& first, const Frame& second, int last, const Frame& end) {
    held(first);
    held(second);
    for (int k = 2; k < last; ++k) held(second);
    held(end);
}

void write_acrobats() {
    const Frame* a = kAcrobat;
    g_acrobat[kAcrobatIntro] = here(), held(a[0]);
    g_acrobat[kAcrobatWalk] = here(), loop2(a[1], a[2], 6);
    // The leaps: 0 the crouch; 1 the rise, its sound, the live frames and the
    // held air pose (records 1-4: the sound comes after the rise's first
    // frame, so that the start of sequence 1, shown twice, sounds once); 10
    // the landing.
    const Frame* look[2] = {a + 3, a + 6};
    for (int k = 0; k < 2; ++k) {
        g_acrobat[kAcrobatLeapA + k] = here();
        held(look[k][0]);
        put(look[k][1], 1, kAnimNext), put(look[k][1], 1, kAnimNext, kSounding),
            put(kAcrobatBlow[k], 12, kAnimNext, kLive), held(look[k][1]);
        for (int r = 5; r < 10; ++r) held(look[k][1]);
        held(look[k][2]);
    }
    g_acrobat[kAcrobatStrike] = here(), put(a[1], 6, kAnimNext), put(a[2], 1, kAnimNext, kSounding),
        put(kAcrobatBlow[0], 8, kAnimNext, kLive), put(a[2], 10, kAnimEnd);
    g_acrobat[kAcrobatHop] = here(), poses(a[3], a[4], 6, a[5]);
    g_acrobat[kAcrobatThrow] = here(), put(a[1], 10, kAnimNext, kUndodged), put(a[2], 1, kAnimNext, kLive),
        put(a[1], 14, kAnimEnd);
    g_acrobat[kAcrobatCharge] = here(), loop2(a[4], a[7], 3);
    g_acrobat[kAcrobatBackStep] = here(), held(a[8]);
    g_acrobat[kAcrobatHurt] = here(), held(a[9]), held(a[5]), held(a[9]), held(a[5]);
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    write_trio();
    write_acrobats();
}

}  // namespace

uint32_t trio_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kTrioAnimSets) s = kTrioHover;
    return g_trio[s];
}

uint32_t acrobat_pair_anim_table(int s) {
    write_all();
    if (s < 0 || s >= kAcrobatAnimSets) s = kAcrobatIntro;
    return g_acrobat[s];
}

// Ours: a dusky arena whose line flashes toward the struck member's colour
// and fades to black in four steps.
const uint16_t kArenaNormalColours[16] = {0xF000, 0xF211, 0xF322, 0xF433, 0xF544, 0xF655, 0xF766, 0xF877,
                                          0xF988, 0xFA99, 0xFBAA, 0xFCBB, 0xFDCC, 0xFEDD, 0xFFEE, 0xFFFF};
const uint16_t kArenaFlashColours[3][16] = {
    {0xF000, 0xF400, 0xF600, 0xF800, 0xFA00, 0xFC00, 0xFE00, 0xFF00, 0xFF22, 0xFF44, 0xFF66, 0xFF88, 0xFFAA,
     0xFFCC, 0xFFEE, 0xFFFF},
    {0xF000, 0xF004, 0xF006, 0xF008, 0xF00A, 0xF00C, 0xF00E, 0xF00F, 0xF22F, 0xF44F, 0xF66F, 0xF88F, 0xFAAF,
     0xFCCF, 0xFEEF, 0xFFFF},
    {0xF000, 0xF040, 0xF060, 0xF080, 0xF0A0, 0xF0C0, 0xF0E0, 0xF0F0, 0xF2F2, 0xF4F4, 0xF6F6, 0xF8F8, 0xFAFA,
     0xFCFC, 0xFEFE, 0xFFFF},
};
const uint16_t kArenaFadeColours[4][16] = {
    {0xF000, 0xF100, 0xF211, 0xF322, 0xF433, 0xF544, 0xF655, 0xF766, 0xF877, 0xF988, 0xFA99, 0xFBAA, 0xFCBB,
     0xFDCC, 0xFEDD, 0xFFEE},
    {0xF000, 0xF000, 0xF100, 0xF211, 0xF322, 0xF433, 0xF544, 0xF655, 0xF766, 0xF877, 0xF988, 0xFA99, 0xFBAA,
     0xFCBB, 0xFDCC, 0xFEDD},
    {0xF000, 0xF000, 0xF000, 0xF100, 0xF211, 0xF322, 0xF433, 0xF544, 0xF655, 0xF766, 0xF877, 0xF988, 0xFA99,
     0xFBAA, 0xFCBB, 0xFDCC},
    {0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000,
     0xF000, 0xF000, 0xF000},
};

}  // namespace tallowmere
