// The tile-transfer queue's records as the test reads them back from work
// RAM $7E:037C (count $037B): destination, source, bank, count, mode.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant::test {

struct Record {
    uint16_t destination, source;
    uint8_t bank;
    uint16_t count;
    uint8_t mode;
    bool operator==(const Record& o) const {
        return destination == o.destination && source == o.source && bank == o.bank && count == o.count &&
               mode == o.mode;
    }
};

inline std::vector<Record> queued() {
    std::vector<Record> v;
    for (uint32_t i = 0; i < cells::b(kTileQueueCount); ++i) {
        const uint32_t r = kTileQueue + 8 * i;
        v.push_back({cells::w(r + kRecordDestination), cells::w(r + kRecordSource), cells::b(r + kRecordBank),
                     cells::w(r + kRecordCount), cells::b(r + kRecordMode)});
    }
    return v;
}

}  // namespace morevant::test
