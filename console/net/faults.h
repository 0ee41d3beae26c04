// The faults file of a rendezvous as text: the reader that faults.cpp runs
// on the file "faults" of the rendezvous folder, callable on any text.
//
// Each line: the MAC of the console that suffers the fault, the vertical blank
// it begins at, the fault and its values; '#' starts a comment.
//   latency MICROSECONDS [JITTER]  what this console sends arrives later
//   split-sends BYTES              a send to another process takes at most BYTES
//   split-receives BYTES           a receive gives at most BYTES
//   coalesce WRITES                WRITES arriving writes become visible as one
//   corrupt OFFSET                 the byte OFFSET of what arrives from then on
//                                  on each stream comes inverted
//   switch-off                     the wireless switch is turned off
//   drop-streams                   its streams to other processes break
// Numbers are whole decimal words within the limits below.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace console::net {

constexpr uint64_t kFaultMaxVblank = 1000000000;     // about 193 days of frames
constexpr uint64_t kFaultMaxDelayUs = 60000000;      // latency and jitter: a minute
constexpr uint64_t kFaultMaxBytes = 65536;           // split-sends, split-receives
constexpr uint64_t kFaultMaxWrites = 1000;           // coalesce
constexpr uint64_t kFaultMaxOffset = uint64_t{1} << 40;  // corrupt

struct NetFault {
    std::array<uint8_t, 6> mac{};
    uint32_t vblank = 0;
    std::string kind;
    uint64_t value = 0, value2 = 0;  // latency and jitter, or the one value
    std::string text;                // the fault as written, from its kind on
};

// The faults of a faults file's text, in order. A line that is no fault, or
// whose value is out of its range, is refused: it is left out and its reason,
// "line N: ...", added to `refused` (when given).
std::vector<NetFault> parse_faults(const std::string& text, std::vector<std::string>* refused);

}  // namespace console::net
