// The sound rings and the vertical-blank sound step: what the program queues,
// what reaches the sound API and on which frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/sound/sound_codes.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

// The recorder's lambdas capture nothing, so the log they write and the modes they report have to
// live at namespace scope. Being shared by the tests, they are reset in SetUp.
std::vector<std::string> g_log;
int32_t g_session_mode = 0, g_net_mode = 0;

// The initializers are matched to the members by position, so their order must follow
// SoundOutput's. The last two log nothing: they only report the modes a test has set.
const SoundOutput kRecorder = {
    [](int v) { g_log.push_back("se_volume " + std::to_string(v)); },
    [](int n) { g_log.push_back("se " + std::to_string(n)); return 0; },
    [] { g_log.push_back("se_stop_all"); },
    [](int v) { g_log.push_back("bgm_volume " + std::to_string(v)); },
    [](int n) { g_log.push_back("bgm " + std::to_string(n)); return 0; },
    [] { g_log.push_back("bgm_stop"); return 0; },
    [] { return g_session_mode; },
    [] { return g_net_mode; },
};

class SoundTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        sound_output = kRecorder;
        g_log.clear();
        g_session_mode = g_net_mode = 0;
        sound_ring_reset();
        score_award_queue_reset();
        // Tests start in play: with this byte at 0 awards are not queued, and sound codes can be
        // held back by the attract setting.
        a5_wb(kPlayByte, 1);
    }
    void TearDown() override {
        g_log.clear();
        RecordsTest::TearDown();
    }
    // Only the low word of D0 is replaced; the upper half stays as the test left it.
    void push(uint16_t code) {
        m68k_set_low_w(M68kRegs.D0, code);
        sound_command_push();
    }
    // One frame of the vertical blank: the counter, then the sound step.
    void frame() {
        // The counter moves before the step because the step goes by it: a code is taken on every
        // second frame. Tests therefore call frame() twice for each code they want played.
        a5_ww(kFrameCounter, a5_rw(kFrameCounter) + 1u);
        sound_command_process();
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        // The space in "se " and "bgm " keeps the volume calls out, while "stop" lets both
        // se_stop_all and bgm_stop in.
        for (const std::string& s : g_log)
            if (s.rfind("se ", 0) == 0 || s.rfind("bgm ", 0) == 0 || s.find("stop") != std::string::npos) out.push_back(s);
        return out;
    }
    // Here i counts entries, but the ring's read and write indexes are byte offsets: after ten
    // entries the index is 20.
    uint16_t entry(const SoundRing& r, int i) { return a5_rw(static_cast<uint16_t>(r.entries + 2 * i)); }
};

TEST_F(SoundTest, OneCodeEverySecondFrameInQueueOrder) {
    const uint16_t codes[10] = {24, 25, 27, 32, 50, 51, 90, 110, 126, 45};
    for (uint16_t c : codes) push(c);
    std::vector<int> taken_on;
    for (int f = 1; f <= 20; ++f) {
        const size_t before = g_log.size();
        frame();
        // Any logged call counts here, volume included, so an odd frame must leave the sound API
        // entirely alone.
        if (g_log.size() != before) taken_on.push_back(f);
        // Odd frames show 0xFF for no code. Even frames walk the queue: frame 2 gives codes[0] =
        // 24 and frame 20 gives codes[9] = 45.
        EXPECT_EQ(M68kIo.sound_code, f % 2 ? 0xFF : codes[f / 2 - 1]) << f;
    }
    EXPECT_EQ(taken_on, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(played(), (std::vector<std::string>{"se 0", "se 1", "se 2", "se 6", "se 19", "se 20", "se 48", "se 62",
                                                  "se 78", "se 16"}));
    EXPECT_EQ(g_log[0], "se_volume 127");
    EXPECT_EQ(a5_b(kSoundRing.read_index), 20);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(entry(kSoundRing, i), 0xFFFF) << "every entry taken is freed";
}

TEST_F(SoundTest, TheCodeTableAndTheMusicHeldBackInSharedPlay) {
    struct Case {
        uint16_t code;
        int32_t session_mode, net_mode;
        std::vector<std::string> want;
    };
    // An empty list means the code starts nothing. Code 0 plays track 0 with both modes at 0 but
    // is silent with net mode 2, while code 2 still plays there. Effects are not held back: 25
    // sounds with both modes set.
    const Case cases[] = {
        {0, 0, 0, {"bgm 0"}},     {13, 0, 0, {"bgm 13"}},   {15, 0, 0, {"bgm 14"}},   {23, 0, 0, {"bgm 21"}},
        {26, 0, 0, {}},           {31, 0, 0, {"bgm 23"}},   {46, 0, 0, {"bgm 24"}},   {77, 0, 0, {"bgm 26"}},
        {14, 0, 0, {}},           {44, 0, 0, {"se 79"}},    {69, 0, 0, {"se 80"}},    {72, 0, 0, {"se 66"}},
        {127, 0, 0, {}},          {128, 0, 0, {}},          {0xF0, 0, 0, {"se_stop_all", "bgm_stop"}},
        {0, 0, 2, {}},            {2, 0, 2, {"bgm 2"}},     {8, 0, 2, {}},            {1, 1, 0, {}},
        {9, 1, 0, {}},            {11, 1, 0, {"bgm 11"}},   {25, 1, 2, {"se 1"}},
    };
    // The ring is not reset between cases. Two frames each consume the case's code, even one that
    // starts nothing, and keep the counter's parity for the next.
    for (const Case& c : cases) {
        g_log.clear();
        g_session_mode = c.session_mode;
        g_net_mode = c.net_mode;
        push(c.code);
        frame();
        frame();
        EXPECT_EQ(played(), c.want) << c.code << " " << c.session_mode << " " << c.net_mode;
    }
}

TEST_F(SoundTest, TheCodeHighByteIsKeptAndACodeOfNothingIsStillTaken) {
    // The word is split when taken: low byte 0x0E is the code, 14, and high byte 3 is kept beside
    // it.
    push(0x030E);  // code 14 starts nothing
    frame();
    frame();
    EXPECT_EQ(M68kIo.sound_code, 14);
    EXPECT_EQ(M68kIo.sound_code_high, 3);
    EXPECT_EQ(entry(kSoundRing, 0), 0xFFFF);
    EXPECT_EQ(a5_b(kSoundRing.read_index), 2);
}

TEST_F(SoundTest, AttractSilenceLetsCode26AloneThrough) {
    a5_wb(kPlayByte, 0);
    M68kIo.dip_c = 0x88 | kDipCAttractSilent;
    // Refused codes take up no entry: 24 comes first, yet 26 lands in entry 0, and even the stop
    // code 0xF0 is dropped.
    for (uint16_t c : {24, 26, 0xF0, 2}) push(c);
    EXPECT_EQ(entry(kSoundRing, 0), 26);
    EXPECT_EQ(entry(kSoundRing, 1), 0xFFFF);
    M68kIo.dip_c = 0x88;
    push(24);
    EXPECT_EQ(entry(kSoundRing, 1), 24) << "without bit 5 the attract mode is not silent";
}

TEST_F(SoundTest, AFullRingDropsTheCodeAndTheIndexWraps) {
    // 64 pushes of two bytes fill the 128-byte ring exactly and bring the write index back to 0,
    // where the read index also stands. Equal indexes thus occur both when the ring is empty and
    // when it is full.
    for (int i = 0; i < 64; ++i) push(static_cast<uint16_t>(24 + i % 2));
    EXPECT_EQ(a5_b(kSoundRing.write_index), 0) << "from 126 back to 0";
    std::vector<uint16_t> before;
    for (int i = 0; i < 64; ++i) before.push_back(entry(kSoundRing, i));
    // 50 is not among the queued 24s and 25s, so an overwritten entry would show.
    push(50);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(entry(kSoundRing, i), before[static_cast<size_t>(i)]);
    EXPECT_EQ(a5_b(kSoundRing.write_index), 0);

    // Jumps to the last entry, still holding a 25, so that taking one code is enough to wrap the
    // read index.
    a5_wb(kSoundRing.read_index, 126);
    frame();
    frame();
    EXPECT_EQ(a5_b(kSoundRing.read_index), 0);
}

TEST_F(SoundTest, PushKeepsD5D6AndA0) {
    M68kRegs.D5 = 0x11112222;
    M68kRegs.D6 = -7;
    M68kRegs.A0 = 0x08901234;
    for (uint16_t c : {24, 0xF0}) {
        push(c);
        EXPECT_EQ(M68kRegs.D5, 0x11112222);
        EXPECT_EQ(M68kRegs.D6, -7);
        EXPECT_EQ(M68kRegs.A0, 0x08901234u);
    }
    // The two pushes above filled entries 0 and 1, so this one lands in entry 2.
    sound_command_push_f0();
    EXPECT_EQ(entry(kSoundRing, 2), 0xF0);
}

TEST_F(SoundTest, AwardsAreQueuedOnlyDuringPlay) {
    a5_wb(kPlayByte, 0);
    m68k_set_low_w(M68kRegs.D0, 0x0103);
    score_award_queue_push();
    EXPECT_EQ(entry(kAwardRing, 0), 0xFFFF);
    EXPECT_EQ(a5_b(kAwardRing.write_index), 0);
    a5_wb(kPlayByte, 1);
    // D0 is not loaded again, so the refused push must also have left its low word at 0x0103.
    score_award_queue_push();
    EXPECT_EQ(entry(kAwardRing, 0), 0x0103);
    EXPECT_EQ(a5_b(kAwardRing.write_index), 2);
}

TEST_F(SoundTest, RingResetLeavesItsRegisters) {
    // Gives the reset an entry and a moved write index to undo.
    push(24);
    sound_ring_reset();
    EXPECT_EQ(entry(kSoundRing, 0), 0xFFFF);
    EXPECT_EQ(a5_b(kSoundRing.write_index), 0);
    EXPECT_EQ(M68kIo.sound_code, 0xF0);
    EXPECT_EQ(M68kIo.sound_code_high, 0);
    EXPECT_EQ(M68kRegs.A0, a5_address(0x906C));
    EXPECT_EQ(M68kRegs.D1, -1);
    EXPECT_EQ(m68k_low_w(M68kRegs.D0), 0xFFFF);
}

TEST_F(SoundTest, TheMusicOptionReplacesThreeTracks) {
    // Each row is track, option, expected track. With option 1, tracks 2, 11 and 25 become 47, 48
    // and 49; a replacement track passed in stays itself.
    const int rows[][3] = {{2, 0, 2},   {2, 1, 47},  {11, 1, 48}, {25, 1, 49}, {47, 0, 47}, {47, 1, 47},
                           {11, 0, 11}, {25, 0, 25}, {3, 1, 3},   {0, 1, 0},
                           {2, 2, 2}};  // only the value 1 replaces
    for (const auto& r : rows) EXPECT_EQ(music_track_for_option(r[0], static_cast<uint8_t>(r[1])), r[2]) << r[0] << " option " << r[1];
}

}  // namespace
}  // namespace tallowmere_test
