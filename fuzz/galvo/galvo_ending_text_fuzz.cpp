// The ending's text from the input as the ending's common file: every page
// the block names and every script entry read through the bounded reader of
// a buffer of exactly the input's bytes, each page typed and erased by the
// message writer; then every script of characters 0-7 stepped from the
// common file's place for a bounded number of frames. What must hold: a page
// given lies inside the input with its end mark, a script's entries past the
// input are the end, the typewriter writes no entry past the text layer, and
// no step holds its frame (each returns).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/text/text_layer.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

constexpr int kStepsPerScript = 400;
constexpr int kTypingFrames = 3 * 256;

void read_bounded(const uint8_t* data, size_t size) {
    // A buffer of exactly the input: a read past it is the sanitizer's to see.
    std::vector<uint8_t> copy(data, data + size);
    const EndingTextData d{copy.data(), copy.size()};
    const int32_t pages = d.page_count();
    require(pages >= 0 && pages <= kTextPagesMax, "page count out of range");
    for (int32_t n = -1; n <= pages; ++n) {
        const uint8_t* p = d.page(n);
        if (p == nullptr) continue;
        require(n >= 0 && n < pages, "a page outside the table");
        require(p >= copy.data() && p < copy.data() + copy.size(), "a page outside the file");
        const size_t length = message_script_length(p, size_t(copy.data() + copy.size() - p));
        require(length > 0, "a page without its end mark");
        message_state = MessageState{};
        for (int f = 0; f < kTypingFrames && !message_state.done; ++f) message_typewriter(p, 1);
        message_typewriter(p, 0);
        require(message_state.entry <= kTextEntries + 4 * 16, "the writer ran past the layer");
    }
    for (int c = -1; c <= kTextCharacters; ++c)
        for (int s = -1; s <= kTextScripts; ++s) {
            const int32_t past = int32_t(size / 2 + 1);
            require(d.script_entry(c, s, past) == -1, "an entry past the file");
            if (c < 0 || c >= kTextCharacters || s < 0 || s >= kTextScripts)
                require(d.script_entry(c, s, 0) == -1, "a script outside the tables");
        }
}

void run_scripts(const uint8_t* data, size_t size) {
    auto* file = static_cast<uint8_t*>(screen_file_destination(5));
    std::memset(file, 0, kScreenFileBytes);
    std::memcpy(file, data, size < kScreenFileBytes ? size : kScreenFileBytes);
    for (int c = 0; c < kTextCharacters; ++c)
        for (int s = 0; s < kTextScripts; ++s) {
            ending_character = uint8_t(c);
            ending_text_stop();
            message_state = MessageState{};
            ending_text_start(s);
            for (int n = 0; n < kStepsPerScript && ending_text.callback != nullptr; ++n) ending_text_step();
        }
    ending_text_stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    read_bounded(data, size);
    run_scripts(data, size);
    return 0;
}
