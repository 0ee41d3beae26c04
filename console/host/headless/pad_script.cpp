// The pad script's reader. A line is "FRAME COMMAND ARGUMENTS", '#' starts a
// comment; the whole format is in console/README.md, "Pad scripts".
#include "console/host/headless/pad_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/input/pad.h"

namespace console {

namespace {

// Also bounds a press: the largest frame plus the largest length is 2000000000, which still fits
// the 32-bit vblank of a PadEvent.
constexpr uint64_t kMaxFrame = 1000000000;  // about 193 days of frames

struct ButtonName {
    const char* name;
    uint32_t bits;
};
constexpr ButtonName kButtons[] = {
    {"SELECT", ctrl::kSelect}, {"START", ctrl::kStart},       {"UP", ctrl::kUp},
    {"RIGHT", ctrl::kRight},   {"DOWN", ctrl::kDown},         {"LEFT", ctrl::kLeft},
    {"L", ctrl::kL},           {"R", ctrl::kR},               {"TRIANGLE", ctrl::kTriangle},
    {"CIRCLE", ctrl::kCircle}, {"CROSS", ctrl::kCross},       {"SQUARE", ctrl::kSquare},
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A whole word as an unsigned number (decimal, or hexadecimal after 0x).
bool parse_number(const std::string& word, uint64_t limit, uint64_t* out) {
    // The digit test comes first because strtoull would skip leading blanks and accept a sign,
    // turning "-1" into a huge value.
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(word.c_str(), &end, 0);
    // errno catches a value beyond 64 bits, *end a tail such as the x in "12x".
    if (errno != 0 || end == word.c_str() || *end != 0 || v > limit) return false;
    *out = v;
    return true;
}

// Keeps the state that runs from line to line: the last frame, the latest change and whether 'end'
// was seen. Line must be called for the lines in order and Finish once after the last; until
// Finish the events may be out of frame order.
class Reader {
public:
    explicit Reader(std::vector<PadEvent>* events) : events_(events) {}

    bool Line(int number, const std::string& raw, std::string* error) {
        std::string text = raw.substr(0, raw.find('#'));
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) return true;
        auto fail = [&](const std::string& what) {
            *error = "line " + std::to_string(number) + ": " + what;
            return false;
        };
        if (ended_) return fail("nothing may follow 'end'");
        if (words.size() < 2) return fail("a frame number and a command are needed");

        uint64_t frame = 0;
        // "+N" counts from the line above: after a line at frame 30, "+15" means 45. A lone "+"
        // leaves an empty word, which parse_number refuses.
        const bool relative = words[0][0] == '+';
        if (!parse_number(relative ? words[0].substr(1) : words[0], kMaxFrame, &frame))
            return fail("'" + words[0] + "' is not a frame number");
        if (relative) frame += frame_;
        if (frame < frame_) return fail("frame " + std::to_string(frame) + " comes before the line above");
        if (frame > kMaxFrame) return fail("frame number too large");
        frame_ = frame;

        const std::string command = upper(words[1]);
        std::vector<std::string> args(words.begin() + 2, words.end());
        const auto v = static_cast<uint32_t>(frame);
        if (command == "HOLD" || command == "PRESS" || command == "RELEASE") {
            uint64_t length = 1;
            // The last two words are taken off before the rest is read as buttons; without 'for'
            // the length stays 1. "PRESS FOR 5" leaves no words and fails below as having no
            // buttons.
            if (command == "PRESS" && args.size() >= 2 && upper(args[args.size() - 2]) == "FOR") {
                if (!parse_number(args.back(), kMaxFrame, &length) || length == 0)
                    return fail("'for' needs a number of frames of 1 or more");
                args.resize(args.size() - 2);
            }
            if (command == "RELEASE" && args.size() == 1 && upper(args[0]) == "ALL") {
                Add({v, PadEvent::Kind::ReleaseAll});
                return true;
            }
            uint32_t bits = 0;
            std::string bad;
            if (!Buttons(args, &bits, &bad))
                return fail(bad.empty() ? "no buttons given" : "'" + bad + "' is not a button");
            if (command == "RELEASE") {
                Add({v, PadEvent::Kind::Release, bits});
            } else {
                Add({v, PadEvent::Kind::Hold, bits});
                // "10 PRESS CROSS FOR 5" holds at 10 and releases at 15; frame_ stays at 10, so
                // the next line may still name frame 12.
                if (command == "PRESS") Add({static_cast<uint32_t>(frame + length), PadEvent::Kind::Release, bits});
            }
            return true;
        }
        if (command == "STICK") {
            PadEvent e{v, PadEvent::Kind::Stick};
            // A new PadEvent already has x and y at 128, so centring needs no values.
            if (args.size() == 1 && (upper(args[0]) == "CENTRE" || upper(args[0]) == "CENTER")) {
                Add(e);
                return true;
            }
            uint64_t x = 0, y = 0;
            if (args.size() != 2 || !parse_number(args[0], 255, &x) || !parse_number(args[1], 255, &y))
                return fail("'stick' needs two values 0-255, or 'centre'");
            e.x = static_cast<uint8_t>(x);
            e.y = static_cast<uint8_t>(y);
            Add(e);
            return true;
        }
        if (command == "END") {
            if (!args.empty()) return fail("'end' takes no arguments");
            ended_ = true;
            end_ = v;
            return true;
        }
        return fail("unknown command '" + words[1] + "'");
    }

    void Finish() {
        // Without 'end' the script closes one blank after its latest change, so that change is not
        // wiped at its own blank: a press released at 15 gives end 16. A script with no changes
        // ends at 0.
        if (!ended_) end_ = events_->empty() ? frame_ : last_ + 1;
        // A press's release is stored ahead of later lines that may have smaller frames, so
        // sorting is needed; its stability keeps the line order within a blank.
        std::stable_sort(events_->begin(), events_->end(),
                         [](const PadEvent& a, const PadEvent& b) { return a.vblank < b.vblank; });
        // A press that would outlast the end is cut by it.
        events_->erase(std::remove_if(events_->begin(), events_->end(),
                                      [&](const PadEvent& e) { return e.vblank > end_; }),
                       events_->end());
        // Pushed after the sort and the cut so that it comes last, even behind changes at end_
        // itself. With 'end' at 12, a press from 10 to 15 loses its own release and is let go here
        // at 12.
        events_->push_back({end_, PadEvent::Kind::ReleaseAll});
    }

private:
    // Words may be separate or joined by '+': "UP+CROSS L" collects three buttons. `bad` stays
    // empty when no argument was given, which is how the caller picks its message; for an empty
    // piece, as in "CROSS+", it takes the whole argument.
    static bool Buttons(const std::vector<std::string>& args, uint32_t* bits, std::string* bad) {
        for (const std::string& arg : args) {
            std::string rest = arg;
            for (;;) {
                const size_t plus = rest.find('+');
                const std::string word = rest.substr(0, plus);
                const uint32_t b = pad_button_bits(word);
                if (b == 0) {
                    *bad = word.empty() ? arg : word;
                    return false;
                }
                *bits |= b;
                if (plus == std::string::npos) break;
                rest = rest.substr(plus + 1);
            }
        }
        return *bits != 0;
    }

    void Add(PadEvent e) {
        last_ = std::max<uint64_t>(last_, e.vblank);
        events_->push_back(e);
    }

    std::vector<PadEvent>* events_;
    uint64_t frame_ = 0;  // frame of the line above
    uint64_t last_ = 0;   // latest change, a press's release included
    uint32_t end_ = 0;
    bool ended_ = false;
};

}  // namespace

uint32_t pad_button_bits(const std::string& word) {
    const std::string w = upper(word);
    // Names must match whole, in upper or lower case; other words are tried as a 32-bit mask. "0"
    // yields 0 and so counts as no button.
    for (const ButtonName& b : kButtons)
        if (w == b.name) return b.bits;
    uint64_t v = 0;
    if (parse_number(word, 0xFFFFFFFFull, &v)) return static_cast<uint32_t>(v);
    return 0;
}

bool parse_pad_script(const std::string& text, std::vector<PadEvent>* events, std::string* error) {
    events->clear();
    Reader reader(events);
    std::istringstream in(text);
    std::string line;
    // A carriage return left by getline counts as blank space when the line is split, so files
    // with CRLF line ends read the same.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!reader.Line(number, line, error)) {
            events->clear();
            return false;
        }
    }
    reader.Finish();
    return true;
}

bool load_pad_script(const std::string& path, std::vector<PadEvent>* events, std::string* error) {
    events->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the pad script '" + path + "'";
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    if (!parse_pad_script(all.str(), events, error)) {
        *error = "pad script '" + path + "', " + *error;
        return false;
    }
    return true;
}

}  // namespace console
