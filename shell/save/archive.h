// The archive stream: a growable byte store with a read cursor. Objects that
// implement CSerializable write themselves into it and read themselves back.
// The stream carries no tags, names or version; writer and reader agree on the
// order of items, and every item has a fixed width, little-endian.
//
// A read that would go past the end of the store reads nothing: the item comes
// back as zero, the cursor moves to the end and the archive is marked failed,
// so a caller that reads a stream from outside (a save file, the hand-over
// block) checks Failed() afterwards and refuses the stream.
#pragma once
#include <cstdint>
#include <vector>

class CArchive;

class CSerializable {
public:
    virtual ~CSerializable() = default;
    virtual void Serialize(CArchive& archive) = 0;
    virtual void Deserialize(CArchive& archive) = 0;
};

// A fixed-length byte array that serialises without a length prefix; the
// reader must already hold an array of the right length.
class CByteBlock : public CSerializable {
public:
    CByteBlock() = default;
    explicit CByteBlock(int32_t count) { Allocate(count); }
    CByteBlock(const CByteBlock& other);
    CByteBlock& operator=(const CByteBlock& other);
    ~CByteBlock() override;

    // A fresh array of `count` zero bytes in place of the old one.
    void Allocate(int32_t count);
    void Release();

    int32_t Count() const { return count_; }
    uint8_t* Data() { return data_; }
    const uint8_t* Data() const { return data_; }
    uint8_t& operator[](int32_t i) { return data_[i]; }
    uint8_t operator[](int32_t i) const { return data_[i]; }

    void Serialize(CArchive& archive) override;
    void Deserialize(CArchive& archive) override;

private:
    int32_t count_ = 0;
    uint8_t* data_ = nullptr;
};

class CArchive {
public:
    CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    virtual ~CArchive() = default;

    // Empties the store (keeping its capacity), sets the cursor to 0 and
    // clears the failed mark.
    virtual void Rewind();
    // The byte store itself, for serialisers that append or read raw runs.
    virtual std::vector<uint8_t>& Buffer();
    // The read position: index of the next byte to read.
    virtual int32_t& Cursor();

    virtual CArchive& WriteObject(CSerializable& object);
    virtual CArchive& WriteFlag(uint8_t value);
    virtual CArchive& WriteChar(char value);
    virtual CArchive& WriteShort(int16_t value);
    virtual CArchive& WriteInt(int32_t value);
    virtual CArchive& WriteByte(uint8_t value);
    virtual CArchive& WriteUShort(uint16_t value);
    virtual CArchive& WriteUInt(uint32_t value);
    virtual CArchive& WriteWord(uint32_t value);
    // A 4-byte count, then the bytes.
    virtual CArchive& WriteVector(const std::vector<uint8_t>& vector);

    virtual CArchive& ReadObject(CSerializable& object);
    virtual CArchive& ReadFlag(uint8_t& value);
    virtual CArchive& ReadChar(char& value);
    virtual CArchive& ReadShort(int16_t& value);
    virtual CArchive& ReadInt(int32_t& value);
    virtual CArchive& ReadByte(uint8_t& value);
    virtual CArchive& ReadUShort(uint16_t& value);
    virtual CArchive& ReadUInt(uint32_t& value);
    virtual CArchive& ReadWord(uint32_t& value);
    // Reads a count and resizes the vector to it (cutting or appending zero
    // bytes), then overwrites every element from the stream. A count larger
    // than what is left in the store is refused: the vector stays as it was
    // and the archive is marked failed.
    virtual CArchive& ReadVector(std::vector<uint8_t>& vector);

    // True once a read went past the end of the store or a vector count did
    // not fit; cleared by Rewind.
    bool Failed() const { return failed_; }
    // Bytes between the cursor and the end of the store.
    uint32_t Remaining() const;

private:
    void Append(uint8_t byte);
    void AppendLittleEndian(uint64_t value, int bytes);
    // Reads `bytes` bytes little-endian, or gives 0 and marks the archive
    // failed when they are not all there.
    uint64_t TakeLittleEndian(int bytes);

    std::vector<uint8_t> store_;
    int32_t cursor_ = 0;
    bool failed_ = false;
};
