// The archive stream: the input is a list of items to read, then the stream.
// Byte 0 gives the number n of item codes (at most 32) in bytes 1 to n; the
// rest is the stream. The items are read from it in order, as a serialiser
// would, then written back in the same order: whatever reads back without a
// failure must write out as exactly the bytes it was read from, and a failed
// read leaves the cursor at the end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/save/archive.h"
#include "fuzz/support/require.h"

namespace {

struct Item {
    uint8_t code;
    uint32_t value = 0;
    std::vector<uint8_t> bytes;
};

// Items: 0 flag, 1 char, 2 short, 3 int, 4 byte, 5 unsigned short, 6 unsigned
// int, 7 word, 8 vector, 9-15 a byte block of (code - 8) x 3 bytes.
void read_item(CArchive& a, Item& item) {
    switch (item.code) {
        case 0: { uint8_t v; a.ReadFlag(v); item.value = v; break; }
        case 1: { char v; a.ReadChar(v); item.value = static_cast<uint8_t>(v); break; }
        case 2: { int16_t v; a.ReadShort(v); item.value = static_cast<uint16_t>(v); break; }
        case 3: { int32_t v; a.ReadInt(v); item.value = static_cast<uint32_t>(v); break; }
        case 4: { uint8_t v; a.ReadByte(v); item.value = v; break; }
        case 5: { uint16_t v; a.ReadUShort(v); item.value = v; break; }
        case 6: a.ReadUInt(item.value); break;
        case 7: a.ReadWord(item.value); break;
        case 8: a.ReadVector(item.bytes); break;
        default: {
            CByteBlock block((item.code - 8) * 3);
            a.ReadObject(block);
            item.bytes.assign(block.Data(), block.Data() + block.Count());
        }
    }
}

void write_item(CArchive& a, const Item& item) {
    switch (item.code) {
        case 0: a.WriteFlag(static_cast<uint8_t>(item.value)); break;
        case 1: a.WriteChar(static_cast<char>(item.value)); break;
        case 2: a.WriteShort(static_cast<int16_t>(item.value)); break;
        case 3: a.WriteInt(static_cast<int32_t>(item.value)); break;
        case 4: a.WriteByte(static_cast<uint8_t>(item.value)); break;
        case 5: a.WriteUShort(static_cast<uint16_t>(item.value)); break;
        case 6: a.WriteUInt(item.value); break;
        case 7: a.WriteWord(item.value); break;
        case 8: a.WriteVector(item.bytes); break;
        default: {
            CByteBlock block(static_cast<int32_t>(item.bytes.size()));
            if (!item.bytes.empty()) std::memcpy(block.Data(), item.bytes.data(), item.bytes.size());
            a.WriteObject(block);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t n = data[0] % 33;
    if (size < 1 + n) return 0;
    std::vector<Item> items(n);
    for (size_t i = 0; i < n; ++i) items[i].code = data[1 + i] & 15;
    const uint8_t* stream = data + 1 + n;
    const size_t length = size - 1 - n;

    CArchive in;
    in.Buffer().assign(stream, stream + length);
    for (Item& item : items) read_item(in, item);
    require(in.Remaining() == length - static_cast<size_t>(in.Cursor()), "remaining bytes do not match the cursor");
    if (in.Failed()) {
        require(static_cast<size_t>(in.Cursor()) == length, "a failed read left the cursor inside the stream");
        return 0;
    }
    CArchive out;
    for (const Item& item : items) write_item(out, item);
    require(out.Buffer().size() == static_cast<size_t>(in.Cursor()), "written length differs from what was read");
    require(out.Buffer().empty() || std::memcmp(out.Buffer().data(), stream, out.Buffer().size()) == 0,
            "written bytes differ from what was read");

    // Rewind empties the store and clears the failed mark.
    in.Rewind();
    require(in.Buffer().empty() && in.Cursor() == 0 && !in.Failed() && in.Remaining() == 0, "Rewind left state");
    return 0;
}
