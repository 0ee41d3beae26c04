/*
 * Goes through the text line by line, carrying a small state that says whether the next line
 * begins in code, in a block comment or in a raw string. A line is tried as an include only when
 * it begins in code, and afterwards every line is followed to its end to find the state for the
 * next.
 */
#include "tools/include_rules/include_scan.h"

#include <cctype>
#include <cstddef>

namespace include_rules {

namespace {

// Only what can run past the end of a line needs a state; line comments and ordinary literals are
// finished within `pass_line`.
enum class State { Code, BlockComment, RawString };

// The cast matters because `isalnum` is undefined for negative values, which a plain char may hold
// for non-ASCII bytes.
bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A directive `#include "path"` at the start of `line` (after blanks).
bool directive(const std::string& line, std::string* path) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    // Turns away `#include <vector>` and also `#include_next`, whose next character after
    // "include" is an underscore.
    if (i == std::string::npos || line[i] != '"') return false;
    const size_t end = line.find('"', i + 1);
    if (end == std::string::npos) return false;
    *path = line.substr(i + 1, end - i - 1);
    return true;
}

// Follows comments and literals through one line, from `state`; the state at
// its end.
State pass_line(const std::string& line, State state, std::string* raw_end) {
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        if (state == State::BlockComment) {
            const size_t end = line.find("*/", i);
            if (end == std::string::npos) return state;
            i = end + 2;
            state = State::Code;
        } else if (state == State::RawString) {
            const size_t end = line.find(*raw_end, i);
            if (end == std::string::npos) return state;
            i = end + raw_end->size();
            state = State::Code;
        } else {
            const char c = line[i];
            if (c == '/' && i + 1 < n && line[i + 1] == '/') return state;
            if (c == '/' && i + 1 < n && line[i + 1] == '*') {
                state = State::BlockComment;
                i += 2;
            } else if (c == 'R' && i + 1 < n && line[i + 1] == '"' && (i == 0 || !is_identifier_char(line[i - 1]) ||
                                                                        line[i - 1] == '8' || line[i - 1] == 'u' ||
                                                                        line[i - 1] == 'U' || line[i - 1] == 'L')) {
                // What stands between the quote and the parenthesis is the delimiter: `R"ab(` ends
                // only at `)ab"`, so a plain `)"` inside does not close it.
                const size_t open = line.find('(', i + 2);
                if (open == std::string::npos) return state;
                *raw_end = ")" + line.substr(i + 2, open - i - 2) + "\"";
                state = State::RawString;
                i = open + 1;
            } else if (c == '"' || c == '\'') {
                // An ordinary literal ends on its line.
                size_t j = i + 1;
                while (j < n && line[j] != c) j += line[j] == '\\' ? 2 : 1;
                // `j` is at the closing quote, or at or past the end of an unclosed literal, which
                // ends the outer loop.
                i = j + 1;
            } else {
                ++i;
            }
        }
    }
    return state;
}

}  // namespace

std::vector<Include> scan_includes(const std::string& text) {
    std::vector<Include> found;
    State state = State::Code;
    std::string raw_end;
    size_t start = 0;
    int number = 0;
    // With `<=`, a text that ends in a newline gets one more, empty line, which yields nothing.
    // After the last line `start` is size + 1 and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;
        std::string path;
        if (state == State::Code && directive(line, &path)) found.push_back({number, path});
        // Runs for include lines too, as a block comment may open behind the path.
        state = pass_line(line, state, &raw_end);
        start = end + 1;
    }
    return found;
}

}  // namespace include_rules
