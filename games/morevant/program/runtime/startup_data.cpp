// The program's data that the port's start-up tables are built from: the
// long-address block's first entry, the transfer tables
// (../data/transfer_tables.h) and the title menu's rows.
#include <array>
#include <cstddef>

#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/program_entries.h"

namespace morevant {

const ProgramStartupData& program_startup_data() {
    // The long-address block's first entry, and the title menu's rows as the
    // program keeps them: tile codes of the text layer's characters, where
    // our text font has the lower-case letters at tile 0x80 + (ch - 'a'); 69
    // is the blank tile.
    static const uint32_t kLongBlock[] = {0x7E7400};
    static const std::array<uint8_t, 30> kMenuRows = [] {
        const char* const kRows[3] = {"game start", "option    ", "exit      "};
        std::array<uint8_t, 30> rows{};
        for (size_t r = 0; r < 3; ++r)
            for (size_t c = 0; c < 10; ++c) {
                const char ch = kRows[r][c];
                rows[10 * r + c] = ch == ' ' ? 69 : static_cast<uint8_t>(0x80 + (ch - 'a'));
            }
        return rows;
    }();
    static const ProgramStartupData kData = [] {
        const TransferTablesTemplate& t = transfer_tables_template();
        return ProgramStartupData{kLongBlock,
                                  1,
                                  t.bytes.data(),
                                  static_cast<uint32_t>(t.bytes.size()),
                                  t.relocations.data(),
                                  static_cast<int32_t>(t.relocations.size()),
                                  kMenuRows.data()};
    }();
    return kData;
}

}  // namespace morevant
