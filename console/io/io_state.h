// The file service's state, shared by its source files: the descriptor table,
// the missing-file counts, the read log and the test hooks.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "console/io/io_paths.h"

namespace console::internal {

constexpr int kFirstDescriptor = 3;
constexpr int kMaxDescriptors = 64;

struct FileEntry {
    bool used = false;
    int host_fd = -1;
    Device device = Device::None;
    std::string console_path;
    uint64_t disc_generation = 0;   // the disc it was opened on (disc0: only)
    // The asynchronous read under way: it runs when it completes.
    bool async_pending = false;
    void* async_buffer = nullptr;
    uint32_t async_length = 0;
    int async_polls_left = 0;
    bool async_fails = false;       // an injected read error
};

struct IoState {
    FileEntry files[kMaxDescriptors];
    std::map<std::string, uint32_t> missing_opens;  // failed disc0: opens in a row, by path
    std::map<std::string, bool> named_files;        // disc files already named on standard error
    bool keep_read_log = false;     // for tests, on request
    std::map<std::string, std::vector<uint32_t>> read_log;
    std::vector<std::string> open_log;  // files opened, in order, with the read log
    bool eject_budget_set = false;
    uint64_t eject_budget = 0;
    int read_error_countdown = 0;   // 0 = no read error asked for
    int async_polls = 0;
};

IoState& io_state();
// The open file behind a descriptor, or null.
FileEntry* file_entry(int fd);
// Counts one read call; true when a test asked this one to fail.
bool take_read_error();
// Reads at the file's position on behalf of Read and of an asynchronous
// completion: the bytes read, or an error code.
int file_read(FileEntry& f, void* buffer, uint32_t length, bool injected_failure);
// Names a disc file and what is wrong with it on standard error, once a run
// and file (the first word said about it stands).
void name_disc_file(const std::string& console_path, const std::string& what);
// A disc0: file whose disc has left the drive since it was opened.
bool disc_file_stale(const FileEntry& f);

}  // namespace console::internal
