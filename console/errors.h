// Result codes of the console's services. Where a caller acts on a value, it is
// the console's own; the ones marked "ours" are codes of our own, for
// conditions that only this console reports.
#pragma once
#include <cstdint>

namespace console {

constexpr int32_t code(uint32_t v) { return static_cast<int32_t>(v); }

// Kernel
constexpr int32_t kErrorIllegalThreadId = code(0x80020198);   // no such thread
constexpr int32_t kErrorUnknownSemaId = code(0x80020199);
constexpr int32_t kErrorUnknownCallbackId = code(0x8002019A);
constexpr int32_t kErrorSemaOverflow = code(0x8002012A);      // signal beyond the maximum
constexpr int32_t kErrorWaitDelete = code(0x800201B5);        // the object was deleted while waited on
constexpr int32_t kErrorWaitTimeout = code(0x800201A8);
constexpr int32_t kErrorNotDormant = code(0x800201A4);        // start of a thread that is not dormant
constexpr int32_t kErrorIllegalPriority = code(0x80020193);
constexpr int32_t kErrorIllegalContext = code(0x80020064);    // blocking call from an interrupt handler
constexpr int32_t kErrorNoMemory = code(0x80020190);
constexpr int32_t kErrorNotSupported = code(0x80020001);      // ours: a service no caller uses
constexpr int32_t kErrorInjected = code(0x80020002);          // ours: a failure a test asked for
constexpr int32_t kErrorUnknownContext = code(0x80020004);    // ours: not a context of the calling thread
constexpr int32_t kErrorContextState = code(0x80020005);      // ours: the context's state forbids the call

// Files and the disc drive
constexpr int32_t kErrorFileNotFound = code(0x80010002);
constexpr int32_t kErrorBadFileDescriptor = code(0x80010009);
constexpr int32_t kErrorInvalidArgument = code(0x80010016);
constexpr int32_t kErrorTooManyFiles = code(0x80010018);
constexpr int32_t kErrorAsyncBusy = code(0x80020329);
constexpr int32_t kErrorNoAsync = code(0x8002032A);
constexpr int32_t kErrorMediumRemoved = code(0x80220081);     // ours: I/O on a disc that was taken out
constexpr int32_t kErrorUmdNotReady = code(0x80010010);
constexpr int32_t kErrorUmdBusy = code(0x80020326);

// Program start
constexpr int32_t kErrorLoadExecRefused = code(0x80020003);   // ours: a refusal a test asked for

}  // namespace console
