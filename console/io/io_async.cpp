// Asynchronous reads: ReadAsync records the request and the data lands when
// the read completes, at a poll (after the configured number of polls) or at
// WaitAsync. One read may be under way per descriptor.
#include <climits>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/io/io_state.h"

namespace console::io {

using namespace console::internal;

namespace {
int complete(FileEntry& f, int64_t* result) {
    const int r = file_read(f, f.async_buffer, f.async_length, f.async_fails);
    f.async_pending = false;
    f.async_buffer = nullptr;
    if (result != nullptr) *result = r;
    return r < 0 ? r : 0;
}
}  // namespace

int ReadAsync(int fd, void* buffer, uint32_t length) {
    FileEntry* f = file_entry(fd);
    if (f == nullptr) return kErrorBadFileDescriptor;
    if (f->async_pending) return kErrorAsyncBusy;
    if (length > INT32_MAX || (buffer == nullptr && length > 0)) return kErrorInvalidArgument;
    if (disc_file_stale(*f)) return kErrorMediumRemoved;
    f->async_fails = take_read_error();
    f->async_pending = true;
    f->async_buffer = buffer;
    f->async_length = length;
    f->async_polls_left = io_state().async_polls;
    return 0;
}

int PollAsync(int fd, int64_t* result) {
    FileEntry* f = file_entry(fd);
    if (f == nullptr) return kErrorBadFileDescriptor;
    if (!f->async_pending) return kErrorNoAsync;
    if (f->async_polls_left > 0) {
        --f->async_polls_left;
        return 1;
    }
    return complete(*f, result);
}

int WaitAsync(int fd, int64_t* result) {
    FileEntry* f = file_entry(fd);
    if (f == nullptr) return kErrorBadFileDescriptor;
    if (!f->async_pending) return kErrorNoAsync;
    return complete(*f, result);
}

}  // namespace console::io
