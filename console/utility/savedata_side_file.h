// The side file of a save: what the save list shows (titles, detail, parental
// level), a digest of the key the data were saved with (the key itself is a
// secret and is never written), and the name, size and CRC-32 of
// the data file, so that a damaged or cut data file reads as broken. Stored
// little-endian with a CRC-32 of its own. Not for callers outside console/.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace console::internal {

// The side file's name inside a save's folder.
constexpr const char* kSideFileName = "PARAM.BIN";

struct SideRecord {
    std::string title, savedata_title, detail;  // at most 128, 128, 1024 bytes
    uint8_t parental_level = 0;
    uint32_t secure_version = 0;
    uint8_t key_digest[16] = {};                // the first 16 bytes of SHA-256 of the key
    std::string data_file;                      // at most 12 bytes
    uint32_t data_size = 0;
    uint32_t data_crc = 0;
};

// The digest the side file keeps of a 16-byte key.
void side_key_digest(const uint8_t key[16], uint8_t digest[16]);
// True when the record was saved with this key.
bool side_key_matches(const SideRecord& r, const uint8_t key[16]);

std::vector<uint8_t> encode_side_record(const SideRecord& r);
// nullopt when the bytes are not a whole, unchanged record.
std::optional<SideRecord> decode_side_record(const std::vector<uint8_t>& bytes);

}  // namespace console::internal
