/*
 * Writes the sound files of the test disc into a folder and gives the contents of the data file's
 * sound parts. Both sides take bank bodies from bank_body, so a change there reaches the disc and
 * the parts alike.
 */
#include "games/morevant/data/writer/sound_files.h"

#include <filesystem>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/sound_data.h"
#include "tools/testdisc/file_writer.h"

namespace morevant::writer {

void write_sound_files(const std::string& folder) {
    const std::filesystem::path at(folder);
    testdisc::write_file((at / "SE.DAT").string(), effect_file());
    testdisc::write_file((at / "BGM.DAT").string(), music_file());
    // Bank numbers 0-10 (11 is the file of 9 again).
    for (int bank = 0; bank <= 10; ++bank) testdisc::write_file((at / kBankFileNames[bank]).string(), bank_body(bank));
}

std::vector<uint8_t> sound_part_contents(int part) {
    switch (part) {
        case kPartEndingBankBody: return bank_body(kEndingSequenceBank);
        case kPartBankHeaders: {
            std::vector<uint8_t> headers;
            // The order fixes each header's place: bank n starts n - 1 header lengths in, as bank
            // 0 is left out.
            for (int bank = 1; bank <= 10; ++bank) {
                const BankHeader h = bank_header(bank);
                headers.insert(headers.end(), h.begin(), h.end());
            }
            return headers;
        }
        case kPartEndingSequence: return ending_sequence_data();
        // The loop in write_sound_files stops at 10, so this case is where body 11 is used.
        case kPartExtraBankBody: return bank_body(11);
        default: return {};
    }
}

}  // namespace morevant::writer
