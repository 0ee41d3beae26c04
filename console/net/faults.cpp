// Faults between the programs of a rendezvous: the file "faults" in the
// rendezvous folder names, per console, what goes wrong from which vertical
// blank on (the form is in faults.h). The stream faults hold for the streams
// open then and every later one.
#include "console/net/faults.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "console/kernel/services.h"
#include "console/net/identity.h"
#include "console/net/net_internal.h"

namespace console::net {

namespace {

// A whole decimal word no greater than `max`.
bool number_word(const std::string& word, uint64_t max, uint64_t* out) {
    // from_chars takes no leading space, plus sign or 0x prefix, and for an unsigned type no minus
    // sign. The test against `last` refuses trailing characters, as in 12x, and a number too large
    // for 64 bits comes back as an error. On failure *out is left alone.
    const char* first = word.data();
    const char* last = first + word.size();
    uint64_t v = 0;
    const std::from_chars_result r = std::from_chars(first, last, v);
    if (word.empty() || r.ec != std::errc() || r.ptr != last || v > max) return false;
    *out = v;
    return true;
}

// Each fault's values: how many, their range and what they count.
struct FaultForm {
    const char* kind;
    // How many values may follow the kind. `low` and `high` bound each of them, both ends
    // included.
    size_t least, most;
    uint64_t low, high;
    const char* unit;
};
// begin compares against the same kind words, so a new fault needs an entry here and a branch
// there.
constexpr FaultForm kForms[] = {
    {"latency", 1, 2, 0, kFaultMaxDelayUs, "microseconds"},
    {"split-sends", 1, 1, 1, kFaultMaxBytes, "bytes"},
    {"split-receives", 1, 1, 1, kFaultMaxBytes, "bytes"},
    {"coalesce", 1, 1, 1, kFaultMaxWrites, "writes"},
    {"corrupt", 1, 1, 0, kFaultMaxOffset, "bytes"},
    {"switch-off", 0, 0, 0, 0, ""},
    {"drop-streams", 0, 0, 0, 0, ""},
};

// One line's fault; false with the reason when it is none.
bool parse_line(const std::vector<std::string>& words, NetFault* f, std::string* why) {
    if (words.size() < 3) {
        *why = "a MAC address, a frame and a fault are needed";
        return false;
    }
    if (!parse_mac_text(words[0].c_str(), f->mac.data())) {
        *why = "'" + words[0] + "' is not a MAC address";
        return false;
    }
    uint64_t vblank = 0;
    if (!number_word(words[1], kFaultMaxVblank, &vblank)) {
        *why = "'" + words[1] + "' is not a frame 0-" + std::to_string(kFaultMaxVblank);
        return false;
    }
    // The value was held to kFaultMaxVblank above, before it is narrowed.
    f->vblank = static_cast<uint32_t>(vblank);
    f->kind = words[2];
    const FaultForm* form = nullptr;
    for (const FaultForm& k : kForms)
        if (f->kind == k.kind) form = &k;
    if (form == nullptr) {
        *why = "'" + f->kind + "' is not a fault";
        return false;
    }
    // The MAC address, the frame and the kind take three words: a line ending in "latency 200 50"
    // has five, so two values.
    const size_t values = words.size() - 3;
    if (values < form->least || values > form->most) {
        *why = f->kind + (form->most == 0 ? " takes no value" : form->least == form->most ? " takes one value"
                                                                                         : " takes one or two values");
        return false;
    }
    uint64_t* out[2] = {&f->value, &f->value2};
    for (size_t i = 0; i < values; ++i) {
        const std::string& w = words[3 + i];
        // number_word comes first, so the value is compared with the lower bound only once it has
        // been written.
        if (!number_word(w, form->high, out[i]) || *out[i] < form->low) {
            *why = f->kind + ": '" + w + "' is not a number of " + form->unit + " " + std::to_string(form->low) + "-" +
                   std::to_string(form->high);
            return false;
        }
    }
    // Joins the kind and its values again, as in "latency 200 50", for the trace when the fault
    // begins.
    for (size_t i = 2; i < words.size(); ++i) f->text += (i > 2 ? " " : "") + words[i];
    return true;
}

}  // namespace

// A bad line does not stop the reading: its reason goes to `refused`, if given, and the following
// lines are still parsed.
std::vector<NetFault> parse_faults(const std::string& text, std::vector<std::string>* refused) {
    std::vector<NetFault> faults;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from '#' on is dropped. Without one, find returns npos and substr keeps the
        // whole line.
        std::istringstream words_in(line.substr(0, line.find('#')));
        std::vector<std::string> words;
        for (std::string w; words_in >> w;) words.push_back(w);
        if (words.empty()) continue;
        NetFault f;
        std::string why;
        if (parse_line(words, &f, &why))
            faults.push_back(f);
        else if (refused != nullptr)
            refused->push_back("line " + std::to_string(number) + ": " + why);
    }
    return faults;
}

namespace internal {

namespace {

using console::internal::kUnitsPerMicrosecond;
using console::internal::kUnitsPerVblank;

// The faults of this console in this run, and the stream faults in force.
std::vector<NetFault> g_faults;
// 0 means off for the first three. corrupt_at uses -1 for that, because offset 0, the first byte,
// is a valid place to corrupt.
struct StreamFaults {
    int split_sends = 0, split_receives = 0, coalesce = 0;
    int64_t corrupt_at = -1;
} g_streams;

bool remote_stream(const Socket& s) { return s.owner == 0 && !s.listener && s.remote_link >= 0; }

// Runs when a scheduled fault is due. `arg` is an index into g_faults disguised as a pointer, so
// that list must keep its order while events are outstanding.
void begin(void* arg) {
    const NetFault& f = g_faults[reinterpret_cast<uintptr_t>(arg)];
    State& st = state();
    trace("fault from vblank %u: %s", f.vblank, f.text.c_str());
    // Latency and the switch belong to the whole console and not to single streams, so these two
    // return before the sockets are visited.
    if (f.kind == "latency") {
        st.latency_us = f.value;
        st.jitter_us = f.value2;
        return;
    }
    if (f.kind == "switch-off") {
        st.switch_state = 0;
        return;
    }
    // Kept in g_streams as well, where faults_on_stream finds the values for streams set up later.
    // drop-streams stores nothing there and reaches only the streams open at this moment.
    if (f.kind == "split-sends") g_streams.split_sends = static_cast<int>(f.value);
    if (f.kind == "split-receives") g_streams.split_receives = static_cast<int>(f.value);
    if (f.kind == "coalesce") g_streams.coalesce = static_cast<int>(f.value);
    if (f.kind == "corrupt") g_streams.corrupt_at = static_cast<int64_t>(f.value);
    for (auto& [id, s] : st.sockets) {
        if (!remote_stream(*s) || !s->pipe) continue;
        if (f.kind == "drop-streams") s->pipe->broken = true;
        if (f.kind == "split-sends") s->split_sends = g_streams.split_sends;
        if (f.kind == "split-receives") s->split_receives = g_streams.split_receives;
        if (f.kind == "coalesce") s->coalesce = g_streams.coalesce;
        // For an open stream the offset counts from what it has already written: 500 bytes written
        // and a value of 20 give 520. A later stream gets 20, counted from its start.
        if (f.kind == "corrupt") s->corrupt_at = static_cast<int64_t>(s->pipe->dir[1].written + f.value);
    }
}

}  // namespace

void faults_reset() {
    g_faults.clear();
    g_streams = StreamFaults{};
}

void faults_start(const std::string& file) {
    faults_reset();
    std::ifstream in(file, std::ios::binary);
    // A rendezvous without a faults file runs with none.
    if (!in) return;
    std::ostringstream all;
    all << in.rdbuf();
    const Mac mine = local_station().mac;
    std::vector<std::string> refused;
    // The file serves all consoles, so only the lines with this console's MAC are kept; refused
    // lines are reported whichever console they were meant for.
    for (const NetFault& f : parse_faults(all.str(), &refused))
        if (f.mac == mine) g_faults.push_back(f);
    for (const std::string& why : refused)
        std::fprintf(stderr, "console: rendezvous: %s, %s; the line is left out\n", file.c_str(), why.c_str());
    for (size_t i = 0; i < g_faults.size(); ++i) {
        const uint64_t units = static_cast<uint64_t>(g_faults[i].vblank) * kUnitsPerVblank;
        // Rounds up so that the fault does not begin before its vertical blank. With 3 units to a
        // microsecond, 1000 units would give 334 and not 333.
        const uint64_t at_us = (units + kUnitsPerMicrosecond - 1) / kUnitsPerMicrosecond;
        // A frame that has already passed is moved to the present, so its fault begins at once.
        console::internal::schedule_event(std::max(at_us, now()), begin, reinterpret_cast<void*>(uintptr_t{i}));
    }
}

// Applies the faults in force to a stream; values that are off leave the socket's own settings
// untouched.
void faults_on_stream(Socket& s) {
    if (g_streams.split_sends > 0) s.split_sends = g_streams.split_sends;
    if (g_streams.split_receives > 0) s.split_receives = g_streams.split_receives;
    if (g_streams.coalesce > 0) s.coalesce = g_streams.coalesce;
    // A corruption offset that the socket already has is kept.
    if (g_streams.corrupt_at >= 0 && s.corrupt_at < 0) s.corrupt_at = g_streams.corrupt_at;
}

}  // namespace internal

}  // namespace console::net
