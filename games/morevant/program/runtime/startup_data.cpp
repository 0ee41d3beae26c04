// The program's data that the port's start-up tables are built from: the
// long-address block's first entry, the transfer tables
// (../data/transfer_tables.h) and the title menu's rows.
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/program_entries.h"

namespace morevant {

const ProgramStartupData& program_startup_data() {
    // The long-address block's first entry, and the title menu's rows as the
    // program keeps them (tile codes; 69 is the blank tile).
    static const uint32_t kLongBlock[] = {0x7E7400};
    static const uint8_t kMenuRows[30] = {
        16, 10, 22, 14, 69, 28, 29, 10, 27, 29,  // game start
        24, 25, 29, 18, 24, 23, 69, 69, 69, 69,  // option
        14, 33, 18, 29, 69, 69, 69, 69, 69, 69,  // exit
    };
    static const ProgramStartupData kData = [] {
        const TransferTablesTemplate& t = transfer_tables_template();
        return ProgramStartupData{kLongBlock,
                                  1,
                                  t.bytes.data(),
                                  static_cast<uint32_t>(t.bytes.size()),
                                  t.relocations.data(),
                                  static_cast<int32_t>(t.relocations.size()),
                                  kMenuRows};
    }();
    return kData;
}

}  // namespace morevant
