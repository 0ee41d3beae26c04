// The service's state for one run, and its reset at the start of every run.
#include <cstdarg>
#include <cstdio>

#include "console/kernel/debug_output.h"
#include "console/kernel/kernel.h"
#include "console/kernel/services.h"
#include "console/net/net_internal.h"

namespace console::net::internal {

namespace {
// Holds the whole service state of a run in one object, which the service's other code reaches
// through state(). A run begins with net_reset, which throws the old state away and puts this
// console back as the first station, so it must come before local_station is used. The trace
// writer and the test log sit here because both depend on that state or on the run's debug output.
State g_state;
}

// This console's MAC lives for the process (identity.cpp): two consoles are
// two processes, each with its own.
Mac process_mac();

State& state() { return g_state; }
uint64_t now() { return console::now_us(); }

Station& local_station() { return *g_state.stations.front(); }

Station* station_by_id(int id) {
    for (auto& s : g_state.stations)
        if (s->id == id) return s.get();
    return nullptr;
}

void log_event(const EventEntry& e) {
    if (g_state.keep_logs) g_state.events.push_back(e);
}

void trace(const char* format, ...) {
    if (!console::DebugOutputOn()) return;
    va_list ap, again;
    va_start(ap, format);
    // The first vsnprintf uses up ap just to measure the text, so the second one needs its own
    // copy.
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    if (n >= 0) {
        std::string line = "adhoc: ";
        const size_t at = line.size();
        // The extra byte takes vsnprintf's terminating zero, which the newline then replaces. A
        // text of 5 characters gives 7 + 5 + 1 = 13 bytes.
        line.resize(at + static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data() + at, static_cast<size_t>(n) + 1, format, again);
        line.back() = '\n';
        console::DebugWrite(line.data(), line.size());
    }
    va_end(again);
}

}  // namespace console::net::internal

namespace console::internal {

const TestLog kNetLog{"ad hoc traffic and events",
                      [](bool on) {
                          auto& st = console::net::internal::state();
                          // Switching on starts from empty logs; switching off leaves the entries
                          // readable.
                          if (on) {
                              st.traffic.clear();
                              st.events.clear();
                          }
                          st.keep_logs = on;
                      },
                      [] {
                          auto& st = console::net::internal::state();
                          return st.traffic.size() + st.events.size();
                      }};

void net_reset() {
    using namespace console::net::internal;
    State& s = state();
    // Destroys every station and socket, so no pointer to one may be kept across runs, and ids
    // count from 1 again.
    s = State{};
    auto local = std::make_unique<Station>();
    local->id = 0;
    local->local = true;
    local->mac = process_mac();
    s.stations.push_back(std::move(local));
    loopback_reset();
}

void net_teardown() { console::net::internal::loopback_teardown(); }

}  // namespace console::internal
