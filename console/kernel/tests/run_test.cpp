// The program-start record a run leaves in its state folder: read back as
// written, and a damaged record refused with a message instead of ending the
// program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/kernel/run.h"
#include "testing/harness/run_console.h"

namespace {

std::string state_with_record(const std::string& text) {
    const std::string dir = harness::temp_dir("state");
    harness::write_file(console::state_program_start_path(dir), text.data(), text.size());
    return dir;
}

TEST(ProgramStartRecord, ReadsPathAndArgumentBytes) {
    struct Case {
        const char* text;
        bool has_arguments;
        std::vector<uint8_t> arguments;
    };
    const Case cases[] = {
        {"path disc0:/A.PRX\nargs 5265007e9e00\n", true, {'R', 'e', 0, 0x7e, 0x9e, 0}},
        {"path disc0:/A.PRX\nargs 9EFF\n", true, {0x9e, 0xff}},
        {"path disc0:/A.PRX\nargs none\n", false, {}},
        {"path disc0:/A.PRX\nargs \n", true, {}},
    };
    for (const Case& c : cases) {
        console::ProgramStartRecord r;
        std::string error = "unset";
        ASSERT_TRUE(console::read_program_start(state_with_record(c.text), &r, &error)) << c.text;
        EXPECT_EQ(r.path, "disc0:/A.PRX");
        EXPECT_EQ(r.has_arguments, c.has_arguments) << c.text;
        EXPECT_EQ(r.arguments, c.arguments) << c.text;
        EXPECT_EQ(error, "");
    }
}

TEST(ProgramStartRecord, BadHexWordIsRefusedWithAMessage) {
    // "zz" once ended the program with an exception; "4z" and "-1" read as
    // bytes that were never written; an odd count lost its last digit.
    for (const char* args : {"52zz", "4z", "-1", " 52", "525", "0x52"}) {
        console::ProgramStartRecord r;
        std::string error;
        const std::string text = std::string("path disc0:/A.PRX\nargs ") + args + "\n";
        EXPECT_FALSE(console::read_program_start(state_with_record(text), &r, &error)) << args;
        EXPECT_NE(error.find("program_start"), std::string::npos) << error;
        EXPECT_TRUE(r.path.empty() && r.arguments.empty()) << args;
    }
}

TEST(ProgramStartRecord, NoRecordIsNoErrorMessage) {
    console::ProgramStartRecord r;
    std::string error = "unset";
    EXPECT_FALSE(console::read_program_start(harness::temp_dir("state"), &r, &error));
    EXPECT_EQ(error, "");
}

}  // namespace
