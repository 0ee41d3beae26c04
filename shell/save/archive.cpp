/*
 * Stores values as a flat run of little-endian bytes and reads them back through a cursor. Writes
 * append at the end of the store and leave the cursor alone; reads take bytes at the cursor and
 * advance it. The bytes carry no type or field marks, so a Deserialize has to read the same widths
 * in the same order as its Serialize wrote them. A read that runs out sets failed_, which stays
 * set until Rewind.
 */
#include "shell/save/archive.h"

#include <algorithm>
#include <cstring>

// ---- CByteBlock -------------------------------------------------------------

CByteBlock::CByteBlock(const CByteBlock& other) { *this = other; }

CByteBlock& CByteBlock::operator=(const CByteBlock& other) {
    // Without this check Allocate would free the very bytes that are to be copied.
    if (this == &other) return *this;
    Allocate(other.count_);
    if (count_ > 0) std::memcpy(data_, other.data_, static_cast<size_t>(count_));
    return *this;
}

CByteBlock::~CByteBlock() { Release(); }

// Leaves count zeroed bytes, or no block for a count of zero or less; the former contents are gone
// either way.
void CByteBlock::Allocate(int32_t count) {
    Release();
    if (count <= 0) return;
    data_ = new uint8_t[static_cast<size_t>(count)]();
    count_ = count;
}

void CByteBlock::Release() {
    delete[] data_;
    data_ = nullptr;
    count_ = 0;
}

void CByteBlock::Serialize(CArchive& archive) {
    for (int32_t i = 0; i < count_; ++i) archive.WriteFlag(data_[i]);
}

// The stream holds no count for the block, so it must already be allocated to the size that was
// written.
void CByteBlock::Deserialize(CArchive& archive) {
    for (int32_t i = 0; i < count_; ++i) archive.ReadFlag(data_[i]);
}

// ---- CArchive: store and cursor ----------------------------------------------

void CArchive::Rewind() {
    // The stored bytes go too, so calling this between writing and reading would leave nothing to
    // read.
    store_.clear();
    cursor_ = 0;
    failed_ = false;
}

std::vector<uint8_t>& CArchive::Buffer() { return store_; }

int32_t& CArchive::Cursor() { return cursor_; }

uint32_t CArchive::Remaining() const {
    // Cursor() hands out a writable reference, so the position can be negative or past the end;
    // both count as nothing left.
    if (cursor_ < 0 || static_cast<size_t>(cursor_) >= store_.size()) return 0;
    return static_cast<uint32_t>(store_.size() - static_cast<size_t>(cursor_));
}

// The store grows to size + max(size, 1) bytes when it is full: 1, 2, 4, 8 ...
void CArchive::Append(uint8_t byte) {
    if (store_.size() == store_.capacity()) store_.reserve(store_.size() + std::max<size_t>(store_.size(), 1));
    store_.push_back(byte);
}

void CArchive::AppendLittleEndian(uint64_t value, int bytes) {
    // Lowest byte first: 0x1234 in 2 bytes is appended as 34 12.
    for (int i = 0; i < bytes; ++i) Append(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t CArchive::TakeLittleEndian(int bytes) {
    if (Remaining() < static_cast<uint32_t>(bytes)) {
        failed_ = true;
        // With the cursor at the end, later reads fail as well instead of resuming in the middle
        // of a value.
        cursor_ = static_cast<int32_t>(store_.size());
        return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(store_[static_cast<size_t>(cursor_++)]) << (8 * i);
    return value;
}

// ---- Writes ------------------------------------------------------------------

CArchive& CArchive::WriteObject(CSerializable& object) {
    object.Serialize(*this);
    return *this;
}

CArchive& CArchive::WriteFlag(uint8_t value) { AppendLittleEndian(value, 1); return *this; }
CArchive& CArchive::WriteChar(char value) { AppendLittleEndian(static_cast<uint8_t>(value), 1); return *this; }
// Negative values go out in two's complement: -2 becomes FE FF.
CArchive& CArchive::WriteShort(int16_t value) { AppendLittleEndian(static_cast<uint16_t>(value), 2); return *this; }
CArchive& CArchive::WriteInt(int32_t value) { AppendLittleEndian(static_cast<uint32_t>(value), 4); return *this; }
CArchive& CArchive::WriteByte(uint8_t value) { AppendLittleEndian(value, 1); return *this; }
CArchive& CArchive::WriteUShort(uint16_t value) { AppendLittleEndian(value, 2); return *this; }
CArchive& CArchive::WriteUInt(uint32_t value) { AppendLittleEndian(value, 4); return *this; }
CArchive& CArchive::WriteWord(uint32_t value) { AppendLittleEndian(value, 4); return *this; }

// A 4-byte count comes before the elements, so a vector of 3 bytes takes 7 in the store.
CArchive& CArchive::WriteVector(const std::vector<uint8_t>& vector) {
    WriteUInt(static_cast<uint32_t>(vector.size()));
    for (uint8_t b : vector) WriteChar(static_cast<char>(b));
    return *this;
}

// ---- Reads -------------------------------------------------------------------

CArchive& CArchive::ReadObject(CSerializable& object) {
    object.Deserialize(*this);
    return *this;
}

// When too few bytes remain, each of these reads sets its target to 0 instead of leaving the old
// value.
CArchive& CArchive::ReadFlag(uint8_t& value) { value = static_cast<uint8_t>(TakeLittleEndian(1)); return *this; }
CArchive& CArchive::ReadChar(char& value) { value = static_cast<char>(TakeLittleEndian(1)); return *this; }
CArchive& CArchive::ReadShort(int16_t& value) { value = static_cast<int16_t>(TakeLittleEndian(2)); return *this; }
CArchive& CArchive::ReadInt(int32_t& value) { value = static_cast<int32_t>(TakeLittleEndian(4)); return *this; }
CArchive& CArchive::ReadByte(uint8_t& value) { value = static_cast<uint8_t>(TakeLittleEndian(1)); return *this; }
CArchive& CArchive::ReadUShort(uint16_t& value) { value = static_cast<uint16_t>(TakeLittleEndian(2)); return *this; }
CArchive& CArchive::ReadUInt(uint32_t& value) { value = static_cast<uint32_t>(TakeLittleEndian(4)); return *this; }
CArchive& CArchive::ReadWord(uint32_t& value) { value = static_cast<uint32_t>(TakeLittleEndian(4)); return *this; }

CArchive& CArchive::ReadVector(std::vector<uint8_t>& vector) {
    uint32_t count = 0;
    ReadUInt(count);
    // On this return and the next one the caller's vector keeps its former contents.
    if (failed_) return *this;
    if (count > Remaining()) {
        // A count the store cannot hold comes from a damaged stream; taking it
        // would allocate whatever the count says.
        failed_ = true;
        cursor_ = static_cast<int32_t>(store_.size());
        return *this;
    }
    // The count is at most Remaining() here, so the one-byte reads below cannot run out.
    vector.resize(count);
    for (uint8_t& b : vector) {
        char c = 0;
        ReadChar(c);
        b = static_cast<uint8_t>(c);
    }
    return *this;
}
