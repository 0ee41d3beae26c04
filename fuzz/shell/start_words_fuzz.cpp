// The host front's start words: each word after "--" becomes one NUL-ended
// string of the argument block, \xHH any byte and \\ a backslash. The input is
// the words, one a line. A block the words give must print back, through the
// front's own form, as words that give the same block.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/host/start_arguments.h"

namespace {

// The words of format_start_arguments' output: 'quoted' groups, one a word.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (line[i] != '\'') std::abort();
        const size_t end = line.find('\'', i + 1);
        if (end == std::string::npos) std::abort();
        words.push_back(line.substr(i + 1, end - i - 1));
        i = end + 1;
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);

    std::vector<uint8_t> block;
    if (!console::host::parse_start_arguments(words, &block)) return 0;
    // One NUL-ended string a word.
    if (block.size() < words.size() || (!block.empty() && block.back() != 0)) std::abort();

    // A word holding a NUL byte (\x00) splits into two strings once printed,
    // so the printed form is compared by the block it gives, not by words.
    const std::string printed = console::host::format_start_arguments(block);
    std::vector<uint8_t> again;
    if (!console::host::parse_start_arguments(words_of(printed), &again)) std::abort();
    if (again != block) std::abort();
    return 0;
}
