// Reading the current fighter's scripts: bytes by level, the forward skip,
// and the data errors that end a script instead of stopping the game.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/tests/cpu/cpu_guard.h"

namespace galvo {
namespace {

// The sub-script of the computer's script data, aggression 0, as bytes.
const uint8_t kSubScript[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x00, 0x00, 0x00, 0x9E, 0x38,
                              0x00, 0x04, 0x36, 0x00, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA0, 0x9E, 0x38,
                              0x00, 0x04, 0x36, 0x00, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA0, 0x92, 0x04,
                              0x00, 0x18, 0x00, 0x08, 0x00, 0x00, 0x0C, 0x84, 0x00, 0x94, 0x00, 0x08,
                              0x00, 0x00, 0x86};
const uint8_t kScripts[4][3] = {{0x62, 0x10, 0x11}, {0x64, 0x20, 0x21}, {0x02, 0x30, 0x31}, {0x02, 0x40, 0x41}};
// A long script: 300 bytes of wait commands' zeros.
uint8_t kLong[300];

using Reader = CpuGuard;

void set_scripts(FighterRecord& f) {
    f.ai_script0 = kScripts[0], f.ai_script1 = kScripts[1];
    f.ai_script2 = kScripts[2], f.ai_script3 = kScripts[3];
    f.ai_pos0 = f.ai_pos1 = f.ai_pos2 = f.ai_pos3 = 1;
}

TEST_F(Reader, EachLevelReadsItsOwnScriptAndPosition) {
    FighterRecord& f = fighters[0];
    set_scripts(f);
    for (int level = 3; level >= 0; --level) {
        f.ai_level = int8_t(level);
        EXPECT_EQ(ai_next_byte(), 0x10 * (level + 1)) << level;
        EXPECT_EQ(ai_next_byte(), 0x10 * (level + 1) + 1) << level;
        EXPECT_EQ(*ai_position_of(f, level), 3) << level;
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Reader, ACommandReadRefusesBytesThatAreNoCommand) {
    static const uint8_t script[] = {0x62, 0x0E, 0x8E, 0x10, 0x00};
    FighterRecord& f = fighters[0];
    f.ai_script0 = script;
    f.ai_pos0 = 1;
    EXPECT_EQ(ai_next_command(), 0x0E);
    EXPECT_EQ(ai_next_command(), 0x8E);
    EXPECT_EQ(new_errors(), 0u);
    EXPECT_EQ(ai_next_command(), 0x00);  // 0x10: the main script ends on a wait
    EXPECT_EQ(new_errors(), 1u);
    EXPECT_EQ(ai_last_data_error, AiDataError::command);
}

TEST_F(Reader, ForwardSkipsLandAfterTheirEndCommand) {
    FighterRecord& f = fighters[0];
    f.ai_script0 = kSubScript;
    f.ai_level = 0;
    const struct {
        int16_t from;
        uint8_t end;
        int16_t after;
    } cases[] = {
        {12, 0xA0, 22},  // after the first 0x9E 0x38: over a wait and a special move
        {24, 0xA0, 34},
        {35, 0x94, 46},  // after 0x92: over a walk, a wait and the short throw 0x0C 0x84
        {1, 0xA0, 22},   // from the first command: the 0x00 0x02 wait's operands are not matched
    };
    for (const auto& c : cases) {
        f.ai_pos0 = c.from;
        ai_skip_to(c.end);
        EXPECT_EQ(f.ai_pos0, c.after) << c.from;
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Reader, OperandsEqualToTheEndAreSteppedOver) {
    // 0x0E 0xC2 0xA0: a guard whose time byte is 0xA0; 0xAE 8 v 0xA0: a
    // condition whose third operand is 0xA0; then the real end.
    static const uint8_t script[] = {0x02, 0x0E, 0xC2, 0xA0, 0xAE, 0x08, 0x10, 0xA0, 0xA0, 0x80};
    FighterRecord& f = fighters[0];
    f.ai_level = 2;
    f.ai_script2 = script;
    f.ai_pos2 = 1;
    ai_skip_to(0xA0);
    EXPECT_EQ(f.ai_pos2, 9);
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Reader, ADataErrorEndsTheScriptOfItsLevel) {
    static const uint8_t skip_into_flow[] = {0x62, 0x9E, 0x38, 0x0A, 0x50, 0, 0, 0, 0x84};
    static const uint8_t no_command[] = {0x62, 0x9E, 0x38, 0x55, 0xA0, 0x84};
    // What a read gives once the script has ended: a wait at level 0, the
    // return to the main script at level 1, the end of a reaction at 2 and 3.
    const uint8_t end_of[4] = {0x00, 0x84, 0x80, 0x80};
    const struct {
        const char* name;
        const uint8_t* script;
        int16_t position;
        bool skip;
        AiDataError error;
    } cases[] = {
        {"skip meets a flow command", skip_into_flow, 3, true, AiDataError::skip_flow},
        {"skip meets no command", no_command, 3, true, AiDataError::command},
        {"skip runs off the script", kLong, 1, true, AiDataError::position},
        {"read at 256", kLong, 256, false, AiDataError::position},
        {"read before the script", kLong, -1, false, AiDataError::position},
        {"no script", nullptr, 1, false, AiDataError::no_script},
    };
    for (int level = 0; level < 4; ++level) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", level " << level);
            FighterRecord& f = fighters[0];
            set_scripts(f);
            f.ai_level = int8_t(level);
            const uint32_t before = ai_data_error_count;
            ai_fetch_begin();
            (level == 0 ? f.ai_script0 : level == 1 ? f.ai_script1 : level == 2 ? f.ai_script2 : f.ai_script3) =
                c.script;
            *ai_position_of(f, level) = c.position;
            if (c.skip) ai_skip_to(0xA0);
            const uint8_t first = ai_next_byte();
            EXPECT_EQ(ai_data_error_count - before, 1u);
            EXPECT_EQ(ai_last_data_error, c.error);
            EXPECT_EQ(first, end_of[level]);
            // The script starts afresh when read next; reads give the end
            // until the next fetch.
            EXPECT_EQ(*ai_position_of(f, level), 1);
            EXPECT_EQ(ai_next_byte(), end_of[level]);
            EXPECT_EQ(ai_next_command(), end_of[level]);
            // The throw commands' look-back and step-over do nothing either.
            ai_skip_bytes(-2);
            ai_skip_bytes(5);
            EXPECT_EQ(*ai_position_of(f, level), 1);
            EXPECT_EQ(ai_data_error_count - before, 1u);
        }
    }
}

TEST_F(Reader, ALevelOutsideTheFourIsAnErrorAndFallsBackToTheMainScript) {
    FighterRecord& f = fighters[0];
    for (int8_t level : {int8_t(4), int8_t(-1), int8_t(127)}) {
        set_scripts(f);
        f.ai_pos0 = 2;
        ai_fetch_begin();
        f.ai_level = level;
        EXPECT_EQ(ai_next_byte(), 0x00) << int(level);
        EXPECT_EQ(ai_last_data_error, AiDataError::level);
        EXPECT_EQ(f.ai_level, 0);
        ai_fetch_begin();
        EXPECT_EQ(ai_next_byte(), 0x10);  // the main script from its first command
    }
}

TEST_F(Reader, AFetchThatNeverReachesAnActionIsStopped) {
    // Throw shield and restart, over and over: a fetch of control commands
    // only. The reader ends it with a wait.
    static const uint8_t loop[] = {0x62, 0x88, 0x80};
    FighterRecord& f = fighters[0];
    f.ai_level = 0;
    f.ai_script0 = loop;
    f.ai_pos0 = 1;
    int reads = 0;
    uint8_t b = 0;
    while (reads < 10 * kAiFetchByteLimit) {
        b = ai_next_command();
        ++reads;
        if (b == 0x80) f.ai_pos0 = 1;
        if (b < 0x80) break;
    }
    EXPECT_EQ(b, 0x00);
    EXPECT_EQ(reads, kAiFetchByteLimit + 1);
    EXPECT_EQ(ai_last_data_error, AiDataError::fetch_loop);
    EXPECT_EQ(new_errors(), 1u);
}

}  // namespace
}  // namespace galvo
