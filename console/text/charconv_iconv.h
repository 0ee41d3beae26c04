// One iconv converter between two encodings, for the conversions of
// charconv.h. `Step` converts as much as it can and says why it stopped.
#pragma once
#include <iconv.h>

#include <cstddef>

namespace console::charconv {

enum class StepEnd { Done, Invalid, OutOfRoom, Failed };

class Converter {
public:
    Converter(const char* to, const char* from);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Converts from *in (*in_left bytes) into *out (*out_left bytes), moving
    // both. Invalid: *in is at a byte that starts no valid sequence (or a
    // sequence the input cuts off).
    StepEnd Step(const char** in, size_t* in_left, char** out, size_t* out_left);
    void Restart();

private:
    iconv_t cd_;
};

}  // namespace console::charconv
