// Faults between the programs of a rendezvous: the file "faults" in the
// rendezvous folder names, per console, what goes wrong from which vertical
// blank on. Each line: the MAC of the console that suffers the fault, the
// vertical blank it begins at, the fault and its values; '#' starts a comment.
//   latency MICROSECONDS [JITTER]  what this console sends arrives later
//   split-sends BYTES              a send to another process takes at most BYTES
//   split-receives BYTES           a receive gives at most BYTES
//   coalesce WRITES                WRITES arriving writes become visible as one
//   corrupt OFFSET                 the byte OFFSET of what arrives from then on
//                                  on each stream comes inverted
//   switch-off                     the wireless switch is turned off
//   drop-streams                   its streams to other processes break (the
//                                  other ends hear nothing more)
// The stream faults hold for the streams open then and every later one.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "console/kernel/services.h"
#include "console/net/identity.h"
#include "console/net/net_internal.h"

namespace console::net::internal {

namespace {

using console::internal::kUnitsPerMicrosecond;
using console::internal::kUnitsPerVblank;

struct Fault {
    uint32_t vblank = 0;
    std::string kind;
    uint64_t value = 0, value2 = 0;
    std::string text;
};

// The faults of this console in this run, and the stream faults in force.
std::vector<Fault> g_faults;
struct StreamFaults {
    int split_sends = 0, split_receives = 0, coalesce = 0;
    int64_t corrupt_at = -1;
} g_streams;

bool remote_stream(const Socket& s) { return s.owner == 0 && !s.listener && s.remote_link >= 0; }

void begin(void* arg) {
    const Fault& f = g_faults[reinterpret_cast<uintptr_t>(arg)];
    State& st = state();
    trace("fault from vblank %u: %s", f.vblank, f.text.c_str());
    if (f.kind == "latency") {
        st.latency_us = f.value;
        st.jitter_us = f.value2;
        return;
    }
    if (f.kind == "switch-off") {
        st.switch_state = 0;
        return;
    }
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
        if (f.kind == "corrupt") s->corrupt_at = static_cast<int64_t>(s->pipe->dir[1].written + f.value);
    }
}

bool parse(const std::string& line, Mac* mac, Fault* f) {
    std::istringstream in(line);
    std::string mac_word;
    if (!(in >> mac_word >> f->vblank >> f->kind)) return false;
    uint8_t m[kMacLength];
    if (!parse_mac_text(mac_word.c_str(), m)) return false;
    *mac = to_mac(m);
    const bool one = f->kind == "split-sends" || f->kind == "split-receives" || f->kind == "coalesce" ||
                     f->kind == "corrupt";
    if (f->kind == "latency") {
        if (!(in >> f->value)) return false;
        if (!(in >> f->value2)) f->value2 = 0;
    } else if (one) {
        if (!(in >> f->value) || (f->kind != "corrupt" && f->value == 0)) return false;
    } else if (f->kind != "switch-off" && f->kind != "drop-streams") {
        return false;
    }
    std::string rest;
    if (in >> rest) return false;
    f->text = line.substr(line.find(f->kind));
    return true;
}

}  // namespace

void faults_reset() {
    g_faults.clear();
    g_streams = StreamFaults{};
}

void faults_start(const std::string& file) {
    faults_reset();
    std::ifstream in(file);
    if (!in) return;
    const Mac mine = local_station().mac;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Mac mac{};
        Fault f;
        if (!parse(line, &mac, &f)) {
            std::fprintf(stderr, "console: rendezvous: %s line %d is not a fault; left out\n", file.c_str(),
                         number);
            continue;
        }
        if (mac == mine) g_faults.push_back(f);
    }
    for (size_t i = 0; i < g_faults.size(); ++i) {
        const uint64_t units = static_cast<uint64_t>(g_faults[i].vblank) * kUnitsPerVblank;
        const uint64_t at_us = (units + kUnitsPerMicrosecond - 1) / kUnitsPerMicrosecond;
        console::internal::schedule_event(std::max(at_us, now()), begin, reinterpret_cast<void*>(uintptr_t{i}));
    }
}

void faults_on_stream(Socket& s) {
    if (g_streams.split_sends > 0) s.split_sends = g_streams.split_sends;
    if (g_streams.split_receives > 0) s.split_receives = g_streams.split_receives;
    if (g_streams.coalesce > 0) s.coalesce = g_streams.coalesce;
    if (g_streams.corrupt_at >= 0 && s.corrupt_at < 0) s.corrupt_at = g_streams.corrupt_at;
}

}  // namespace console::net::internal
