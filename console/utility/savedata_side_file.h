// The side file of a save: what the save list shows (titles, detail, parental
// level), a digest of the key the data were saved with (the key itself is a
// secret and is never written), and the name, size and digest of the data
// file, so that a data file that is damaged, cut, longer or another's reads as
// broken. Stored little-endian with a CRC-32 of its own. Not for callers
// outside console/.
//
// The data file's digest is SHA-256: it tells every change of the file, runs
// of bytes turned to FF or 00 among them. A side file written before the
// digest was kept (version 1) holds a CRC-32 of the data file in its place;
// such a save is still checked by that CRC-32, which sees every change of up
// to four bytes in a row, and the next save of the slot writes the digest.
#pragma once
#include <cstddef>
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
    uint32_t data_crc = 0;                      // CRC-32 of the data file
    bool has_data_digest = false;               // false in a side file of version 1
    uint8_t data_digest[32] = {};               // SHA-256 of the data file
};

// The digest the side file keeps of a 16-byte key.
void side_key_digest(const uint8_t key[16], uint8_t digest[16]);
// True when the record was saved with this key.
bool side_key_matches(const SideRecord& r, const uint8_t key[16]);

// Puts the size, CRC-32 and digest of a data file into the record.
void side_describe_data(SideRecord& r, const uint8_t* data, size_t size);
// True when these bytes are the data file the record describes: its size and
// its digest (its CRC-32 in a record of version 1).
bool side_data_matches(const SideRecord& r, const uint8_t* data, size_t size);

// Always the current version, with the data file's digest.
std::vector<uint8_t> encode_side_record(const SideRecord& r);
// nullopt when the bytes are not a whole, unchanged record of either version.
std::optional<SideRecord> decode_side_record(const std::vector<uint8_t>& bytes);

}  // namespace console::internal
