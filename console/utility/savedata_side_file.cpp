// Layout: "SDSI", version, parental level (4 bytes), secure version, key
// digest (16), data file name (16, zero-padded), data size, data CRC-32, title
// (128), save-data title (128), detail (1024); from version 2 on the data
// file's SHA-256 (32); then the CRC-32 of everything before.
#include "console/utility/savedata_side_file.h"

#include <openssl/sha.h>
#include <zlib.h>

#include <cstring>

namespace console::internal {

// Turns a save's record into side-file bytes and back, and tells whether a key or a data file is
// the one a record describes. A saver fills the record, with side_key_digest and
// side_describe_data among the steps, and encodes it; a reader decodes first, then compares the
// key, then the data. No state is kept between calls. The encoder's field order and the decoder's
// fixed offsets must change together.
void side_key_digest(const uint8_t key[16], uint8_t digest[16]) {
    uint8_t full[SHA256_DIGEST_LENGTH];
    SHA256(key, 16, full);
    std::memcpy(digest, full, 16);
}

bool side_key_matches(const SideRecord& r, const uint8_t key[16]) {
    uint8_t d[16];
    side_key_digest(key, d);
    return std::memcmp(d, r.key_digest, 16) == 0;
}

namespace {

constexpr char kMagic[4] = {'S', 'D', 'S', 'I'};
constexpr uint32_t kVersionCrc = 1;     // the data file's CRC-32 only
constexpr uint32_t kVersionDigest = 2;  // and its SHA-256
// Comes to 1336 bytes, or 1368 with the SHA-256. The closing CRC-32 is not counted, so whole files
// are 1340 and 1372 bytes.
constexpr size_t kBodySizeCrc = 4 + 4 + 4 + 4 + 16 + 16 + 4 + 4 + 128 + 128 + 1024;
constexpr size_t kBodySizeDigest = kBodySizeCrc + 32;

void put32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The last byte of the field stays zero, so a 16-byte field holds at most 15 bytes of text; a
// longer text is cut without an error.
void put_text(std::vector<uint8_t>& o, const std::string& s, size_t field) {
    for (size_t i = 0; i < field; ++i) o.push_back(i < s.size() && i + 1 < field ? static_cast<uint8_t>(s[i]) : 0);
}
uint32_t get32(const uint8_t* p) {
    // The top byte is made unsigned before its shift: as a promoted int, 0x80 or more would reach
    // the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
std::string get_text(const uint8_t* p, size_t field) {
    const char* c = reinterpret_cast<const char*>(p);
    return std::string(c, strnlen(c, field));
}
uint32_t crc_of(const uint8_t* p, size_t n) {
    return static_cast<uint32_t>(crc32(0, p, static_cast<uInt>(n)));
}

}  // namespace

void side_describe_data(SideRecord& r, const uint8_t* data, size_t size) {
    r.data_size = static_cast<uint32_t>(size);
    r.data_crc = crc_of(data, size);
    SHA256(data, size, r.data_digest);
    r.has_data_digest = true;
}

bool side_data_matches(const SideRecord& r, const uint8_t* data, size_t size) {
    if (size != r.data_size) return false;
    // A record of version 1 has no digest to compare, so equal size and CRC-32 must do.
    if (!r.has_data_digest) return crc_of(data, size) == r.data_crc;
    uint8_t d[SHA256_DIGEST_LENGTH];
    SHA256(data, size, d);
    return std::memcmp(d, r.data_digest, sizeof d) == 0;
}

std::vector<uint8_t> encode_side_record(const SideRecord& r) {
    std::vector<uint8_t> o;
    o.reserve(kBodySizeDigest + 4);
    for (char c : kMagic) o.push_back(static_cast<uint8_t>(c));
    put32(o, kVersionDigest);
    put32(o, r.parental_level);
    put32(o, r.secure_version);
    for (uint8_t b : r.key_digest) o.push_back(b);
    put_text(o, r.data_file, 16);
    put32(o, r.data_size);
    put32(o, r.data_crc);
    put_text(o, r.title, 128);
    put_text(o, r.savedata_title, 128);
    put_text(o, r.detail, 1024);
    // Written whatever has_data_digest says, so a record to be stored needs side_describe_data
    // first.
    for (uint8_t b : r.data_digest) o.push_back(b);
    put32(o, crc_of(o.data(), o.size()));
    return o;
}

std::optional<SideRecord> decode_side_record(const std::vector<uint8_t>& b) {
    if (b.size() < 8) return std::nullopt;
    const uint8_t* p = b.data();
    if (std::memcmp(p, kMagic, 4) != 0) return std::nullopt;
    const uint32_t version = get32(p + 4);
    // An unknown version gives a body of 0 and is refused on the next line.
    const size_t body = version == kVersionCrc ? kBodySizeCrc : version == kVersionDigest ? kBodySizeDigest : 0;
    // The exact size is required before any field is read, which keeps every fixed offset below
    // inside the buffer.
    if (body == 0 || b.size() != body + 4) return std::nullopt;
    if (get32(p + body) != crc_of(p, body)) return std::nullopt;
    SideRecord r;
    r.parental_level = static_cast<uint8_t>(get32(p + 8));
    r.secure_version = get32(p + 12);
    std::memcpy(r.key_digest, p + 16, 16);
    r.data_file = get_text(p + 32, 16);
    r.data_size = get32(p + 48);
    r.data_crc = get32(p + 52);
    r.title = get_text(p + 56, 128);
    r.savedata_title = get_text(p + 184, 128);
    r.detail = get_text(p + 312, 1024);
    if (version == kVersionDigest) {
        std::memcpy(r.data_digest, p + kBodySizeCrc, 32);
        r.has_data_digest = true;
    }
    return r;
}

}  // namespace console::internal
