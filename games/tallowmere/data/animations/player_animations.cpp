// Our players' animation sets and chain letters (player_animations.h).
#include "games/tallowmere/data/animations/player_animations.h"

#include <cstddef>

namespace tallowmere {

namespace {

// A frame descriptor of kind 0: one 4 x 4 sprite, its code in the first
// piece; byte +0 is the anchor and the visibility class, word +4 the hit box
// (none).
struct FrameDescriptor {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(FrameDescriptor, piece) == 14);

constexpr uint16_t kSprite4x4 = 0x3300;
constexpr int kPoses = 4;  // frames per class: tiles 0, 4, 8, 12 of the class's page

// Class c's poses on page 2 + c, in palette c; the chain's letters on page 7.
constexpr FrameDescriptor pose(int c, int p) {
    return {0, 0, 1, 0, 0, static_cast<uint16_t>(kSprite4x4 | c), 0, 0,
            static_cast<uint16_t>(0x100 * (2 + c) + 4 * p)};
}
const FrameDescriptor kPoseFrames[kAnimClasses][kPoses] = {
    {pose(0, 0), pose(0, 1), pose(0, 2), pose(0, 3)}, {pose(1, 0), pose(1, 1), pose(1, 2), pose(1, 3)},
    {pose(2, 0), pose(2, 1), pose(2, 2), pose(2, 3)}, {pose(3, 0), pose(3, 1), pose(3, 2), pose(3, 3)},
    {pose(4, 0), pose(4, 1), pose(4, 2), pose(4, 3)},
};
constexpr FrameDescriptor letter(int n) {
    return {0, 0, 1, 0, 0, kSprite4x4, 0, 0, static_cast<uint16_t>(0x700 + 4 * n)};
}
const FrameDescriptor kLetterFrames[kChainLetterAnims] = {
    letter(0),  letter(1),  letter(2),  letter(3),  letter(4),  letter(5),  letter(6),  letter(7),  letter(8),
    letter(9),  letter(10), letter(11), letter(12), letter(13), letter(14), letter(15), letter(16), letter(17),
    letter(18), letter(19), letter(20), letter(21), letter(22), letter(23), letter(24), letter(25),
};

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// The records of every table, in static storage (tables hold their
// addresses in 32 bits).
constexpr size_t kRecordRoom = 1400;
AnimRecord g_records[kRecordRoom];
size_t g_used = 0;
uint32_t g_tables[kPlayerAnimSets][kAnimClasses];
uint32_t g_letter_table = 0;

// One table being written.
struct TableWriter {
    int c;
    size_t first = g_used;
    uint32_t start() const { return address_of(&g_records[first]); }
    AnimRecord& put(int p, uint8_t ticks, uint8_t control, uint16_t number) {
        AnimRecord& r = g_records[g_used++];
        r = {address_of(&kPoseFrames[c][p % kPoses]), ticks, control, number};
        return r;
    }
    // A sequence of one frame.
    void single(int p, uint8_t ticks) { put(p, ticks, kAnimEnd, 0); }
    // A run of `frames` records numbered from `from`, ending with the end code.
    void run(int frames, uint8_t ticks, uint16_t from = 0) {
        for (int i = 0; i < frames; ++i)
            put(i, ticks, i + 1 == frames ? kAnimEnd : kAnimNext, static_cast<uint16_t>(from + i));
    }
    // A loop of `frames` records: the last one's next 4 bytes hold the first's
    // address (the record after it is room for them).
    void loop(int frames, uint8_t ticks) {
        const uint32_t head = address_of(&g_records[g_used]);
        for (int i = 0; i < frames; ++i) put(i, ticks, i + 1 == frames ? kAnimLoop : kAnimNext, static_cast<uint16_t>(i));
        AnimRecord& tail = g_records[g_used++];
        tail = {head, 0, kAnimEnd, 0};
    }
};

void write_class(int c) {
    auto table = [c](int s, auto body) {
        TableWriter w{c};
        body(w);
        g_tables[s][c] = w.start();
    };
    table(kAnimStand, [](TableWriter& w) { w.single(0, 16); });
    table(kAnimWalk, [](TableWriter& w) { w.loop(4, 6); });
    table(kAnimWalkBack, [](TableWriter& w) { w.loop(4, 8); });
    table(kAnimJump, [](TableWriter& w) {
        for (int i = 0; i < 6; ++i) w.single(i, 8);
    });
    table(kAnimReady, [](TableWriter& w) { w.run(30, 2); });
    table(kAnimAppear, [](TableWriter& w) { w.run(30, 2); });
    table(kAnimDrop, [](TableWriter& w) { w.single(1, 0); });
    table(kAnimExit, [](TableWriter& w) { w.loop(4, 6); });
    table(kAnimPose, [](TableWriter& w) { w.run(16, 4); });
    table(kAnimTrapped, [](TableWriter& w) { w.loop(2, 8); });
    table(kAnimTrapBreak, [](TableWriter& w) { w.run(6, 3); });
    table(kAnimStagger, [](TableWriter& w) { w.single(2, 16); });
    table(kAnimHeldClass, [](TableWriter& w) { w.single(3, 0); });
    table(kAnimHeld, [](TableWriter& w) {
        w.single(0, 0), w.single(1, 0);
        w.single(3, 0);
    });
    table(kAnimKnockback, [](TableWriter& w) { w.run(6, 4); });
    table(kAnimFall, [](TableWriter& w) {
        for (int i = 0; i < 4; ++i) w.single(i, 0);
        w.run(4, 6);
    });
    table(kAnimFall2, [](TableWriter& w) {
        for (int i = 0; i < 5; ++i) w.single(i, 0);
    });
    table(kAnimLifeLost, [](TableWriter& w) {
        for (int i = 0; i < 3; ++i) w.single(i, 0);
        w.run(12, 3);
    });
    // The attack's steps, their ticks the frames of the following step.
    table(kAnimAttack, [c](TableWriter& w) {
        for (int i = 0; i < 8; ++i) w.put(i, static_cast<uint8_t>(c == 0 ? 6 - i % 3 : 5), kAnimEnd, 0);
    });
}

void write_all() {
    static bool written = false;
    if (written) return;
    written = true;
    for (int c = 0; c < kAnimClasses; ++c) write_class(c);
    g_letter_table = address_of(&g_records[g_used]);
    for (int n = 0; n < kChainLetterAnims; ++n) g_records[g_used++] = {address_of(&kLetterFrames[n]), 4, kAnimEnd, 0};
}

}  // namespace

uint32_t player_anim_table(int s, int c, int w) {
    write_all();
    (void)w;  // every weapon level of a class shares its tables
    if (s < 0 || s >= kPlayerAnimSets) s = kAnimStand;
    if (c < 0 || c >= kAnimClasses) c = 0;
    return g_tables[s][c];
}

uint32_t chain_letter_anim_table() {
    write_all();
    return g_letter_table;
}

const int8_t kChainLetters[kChainLetterRows][8] = {
    {0, 1, 2, 3, 4, 5, 6, -1},
    {6, 14, 14, 3, -1, -1, -1, -1},
    {7, 4, 11, 11, 14, -1, -1, -1},
    {4, 13, 3, -1, -1, -1, -1, -1},
};

}  // namespace tallowmere
