// The files the writer puts into the test disc's QV2/PSX_DATA folder: the
// earlier edition's overlay files, palette files, fonts, stage files and
// screen files that the engine's loaders read, with synthetic contents of the
// sizes and layouts the loaders take them in.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace galvo::writer {

struct DiscFile {
    std::string path;  // below PSX_DATA, '/' between folders, as the disc's table has it
    std::vector<uint8_t> bytes;
};

// Every file starts with a 16-byte tag: its file part, NUL-padded, so that
// what landed where can be told apart.
constexpr size_t kTagBytes = 16;

// The fighters' colour files (PLXXG/W/Q.COL) fill the colour buffer; their
// tag lies at its end instead, after the colour rows.
constexpr uint32_t kColourFileBytes = 0x1000;
constexpr size_t kColourFileTagAt = kColourFileBytes - kTagBytes;

// A file of `bytes` bytes: the tag, then a byte pattern of the file's own.
DiscFile tagged(const std::string& file_part, uint32_t bytes);
// 15-bit colours with the opaque bit, a ramp through bytes from-to of the
// file, tinted.
void fill_colours(std::vector<uint8_t>& b, size_t from, size_t to, int tint);

// The disc path (below PSX_DATA) of a file part as the disc's file-name table
// gives it, or "" when the table has none.
std::string disc_path_of(const std::string& file_part);

std::vector<DiscFile> disc_files();

// Writes files under folder (the PSX_DATA folder), each at its path; false
// with a message on standard error, led by `writer`, when one has no place
// on the disc's table or cannot be written.
bool write_files(const std::string& folder, const std::vector<DiscFile>& files, const char* writer);

// Writes every file, the music and effect files (sound_files.h) and the
// bank files (sound_banks.h) under folder (the PSX_DATA folder); false with
// a message on standard error when one cannot be written.
bool write_disc_files(const std::string& folder);

}  // namespace galvo::writer
