// The ending's text: its waits, pages and end, and the bounded reading of the
// common file's scripts and pages (a file of the test's own in the common
// file's place).
#include "games/galvo/engine/ending/ending_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "games/galvo/data/writer/ending_files.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"

namespace galvo {
namespace {

class EndingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        kept_.keep(screen_files);
        kept_.keep(ending_text);
        kept_.keep(message_state);
        kept_.keep(ending_text_running);
        kept_.keep(ending_character);
        kept_.keep(text_entries);
        std::memset(screen_files, 0, sizeof screen_files);
        ending_text_stop();
        ending_character = 0;
    }
    void TearDown() override { kept_.restore(); }

    // A common file: the block with `pages` pages, character 0's scripts.
    struct File {
        std::vector<std::vector<uint16_t>> scripts;  // character 0's, by number
        std::vector<std::vector<uint8_t>> pages;
    };
    static std::vector<uint8_t> block(const File& f) {
        std::vector<uint8_t> b(0x4000, 0);
        const auto put16 = [&](size_t at, uint16_t v) {
            b[at] = uint8_t(v);
            b[at + 1] = uint8_t(v >> 8);
        };
        std::memcpy(b.data() + kTextBlockAt, "ETXT", 4);
        put16(kTextBlockAt + 4, uint16_t(f.pages.size()));
        size_t at = kTextPageTableAt + 2 * f.pages.size();
        for (size_t s = 0; s < f.scripts.size(); ++s) {
            put16(kTextTablesAt + 2 * s, uint16_t(at));
            for (uint16_t e : f.scripts[s]) put16(at, e), at += 2;
        }
        for (size_t p = 0; p < f.pages.size(); ++p) {
            put16(kTextPageTableAt + 2 * p, uint16_t(at));
            std::memcpy(b.data() + at, f.pages[p].data(), f.pages[p].size());
            at += f.pages[p].size();
        }
        return b;
    }
    static void install(const std::vector<uint8_t>& b) {
        auto* to = static_cast<uint8_t*>(screen_file_destination(5));
        std::memcpy(to, b.data(), std::min(b.size(), size_t(kScreenFileBytes)));
    }
    // Steps from the start of script 0 until its end; the steps taken (at
    // most `limit`), calling `each(n)` after step n.
    static int run_script(int limit, const std::function<void(int)>& each = {}) {
        ending_text_start(0);
        for (int n = 0; n < limit; ++n) {
            ending_text_step();
            if (each) each(n);
            if (ending_text_running == 0) return n + 1;
        }
        return limit;
    }
    static std::vector<uint8_t> page(const char* text) {
        std::vector<uint8_t> p = {14, 80, 80, 0x0D};
        for (const char* c = text; *c; ++c) p.push_back(*c == ' ' ? 0x20 : uint8_t(*c - 64));
        p.push_back(0xD2);
        return p;
    }
    static bool shown(int entry) { return text_entries[entry].page != 0; }

    Kept kept_;
};

TEST_F(EndingTextTest, AWaitEntryWaitsItsFramesAndTenMore) {
    struct Case {
        uint16_t entry;
        int frames;
    } const cases[] = {{0xC000, 10}, {0xC001, 11}, {0xC0FF, 265}};
    for (const Case& c : cases) {
        install(block({{{c.entry, 0xFFFF}}, {}}));
        // The wait is read at the first step and the end after it.
        EXPECT_EQ(run_script(1000) - 1, c.frames) << std::hex << c.entry;
    }
}

TEST_F(EndingTextTest, APageIsTypedHeldErasedAndFollowedByTheNext) {
    install(block({{{0, 1, 0xFFFF}}, {page("AB"), page("CDE")}}));
    std::vector<int> typed_at, erased_at;
    int16_t last = -1;
    const int steps = run_script(2000, [&](int n) {
        if (ending_text.typewriter == -2 && last != -2) typed_at.push_back(n);
        if (ending_text.typewriter == -1 && last == 0) erased_at.push_back(n);
        if (ending_text.typewriter == -1 && last == -2) erased_at.push_back(n);
        last = ending_text.typewriter;
    });
    ASSERT_EQ(typed_at.size(), 2u);
    ASSERT_EQ(erased_at.size(), 2u);
    // Typed, then 80 frames on the screen before its erase.
    EXPECT_EQ(erased_at[0] - typed_at[0], 81);
    EXPECT_EQ(erased_at[1] - typed_at[1], 81);
    // The second page's first character is its entry 14: "C".
    EXPECT_LT(erased_at[0], typed_at[1]);
    EXPECT_EQ(text_entries[14].code, uint16_t('C'));
    EXPECT_FALSE(shown(14)) << "erased at the end";
    // The end falls 10 frames after the last erase's gap began.
    EXPECT_EQ(steps - 1 - erased_at[1], 11);
}

TEST_F(EndingTextTest, TheCommonFileOfOurDataRunsEveryScriptToItsEnd) {
    const writer::DiscFile f = writer::ending_text_file();
    install(f.bytes);
    for (int c = 0; c < 8; ++c)
        for (int s = 0; s < 3; ++s) {
            ending_character = uint8_t(c);
            const std::vector<uint16_t> pages = writer::ending_script(c, s);
            ending_text_start(s);
            std::vector<int16_t> seen;
            for (int n = 0; n < 20000 && ending_text_running; ++n) {
                ending_text_step();
                if (ending_text.typewriter == 1 && (seen.empty() || seen.back() != ending_text.entry))
                    seen.push_back(ending_text.entry);
            }
            EXPECT_EQ(ending_text_running, 0) << c << " " << s;
            EXPECT_EQ(seen.size() + 1, pages.size()) << "every page typed, character " << c << " script " << s;
        }
}

TEST_F(EndingTextTest, BadScriptsAndPagesEndTheTextAndNeverReadPastTheFile) {
    std::vector<uint8_t> no_end = page("AB");
    no_end.pop_back();
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"no block", std::vector<uint8_t>(0x4000, 0)},
        {"a page past the table", block({{{5, 0xFFFF}}, {page("A")}})},
        {"a script without a table entry", block({{}, {page("A")}})},
    };
    for (Case& c : cases) {
        install(c.file);
        EXPECT_EQ(run_script(100), 1) << c.name;
        EXPECT_FALSE(shown(14)) << c.name;
    }
    // A page whose end mark is not in the file: the file's last bytes.
    std::vector<uint8_t> b = block({{{0, 0xFFFF}}, {page("A")}});
    auto* to = static_cast<uint8_t*>(screen_file_destination(5));
    std::memset(to, 0x41, kScreenFileBytes);
    std::memcpy(to, b.data(), kTextPageTableAt + 2);
    const uint16_t last = uint16_t(kScreenFileBytes - 8);
    to[kTextPageTableAt] = uint8_t(last), to[kTextPageTableAt + 1] = uint8_t(last >> 8);
    // (The page offset is 16-bit: a buffer this large keeps it in range.)
    EXPECT_EQ(EndingTextData({to, kScreenFileBytes}).page(0), nullptr);
    // A script running to the file's end stops there.
    EndingTextData d{b.data(), kTextPageTableAt + 4};
    EXPECT_EQ(d.script_entry(0, 0, 1000), -1);
}

TEST_F(EndingTextTest, ARestartAloneDoesNotHoldTheFrame) {
    install(block({{{0x8000}}, {}}));
    ending_text_start(0);
    for (int n = 0; n < 50; ++n) ending_text_step();
    EXPECT_EQ(ending_text_running, 0) << "the restart drops the flag";
    EXPECT_EQ(ending_text.entry, 0);
    EXPECT_NE(ending_text.callback, nullptr) << "it goes on reading, a callback a frame";
}

TEST(MessageScriptLength, CountsHeadersAndTwoByteCodesAndRefusesAnOpenEnd) {
    const uint8_t ok[] = {14, 80, 80, 13, 1, 0xC3, 7, 0xE1, 9, 0x2F, 1, 2, 3, 4, 0xD2, 99};
    EXPECT_EQ(message_script_length(ok, sizeof ok), 15u);
    // An 0xD2 inside a two-byte code or a header is not the end.
    const uint8_t hidden[] = {14, 80, 80, 13, 0xC3, 0xD2, 0x2F, 0xD2, 0xD2, 0xD2};
    EXPECT_EQ(message_script_length(hidden, sizeof hidden), 0u);
    EXPECT_EQ(message_script_length(ok, 4), 0u);
}

}  // namespace
}  // namespace galvo
