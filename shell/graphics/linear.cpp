// The CLinear instances and their steps.
#include "shell/graphics/linear.h"

#include "shell/platform/util/debug_checkf.h"

float linear_step(float from, float to, int32_t frames) { return (to - from) / static_cast<float>(frames); }
double linear_step(double from, double to, int32_t frames) { return (to - from) / frames; }

Vec3 linear_step(Vec3 from, Vec3 to, int32_t frames) {
    return {linear_step(from.x, to.x, frames), linear_step(from.y, to.y, frames), linear_step(from.z, to.z, frames)};
}

int8_t linear_step(uint8_t from, uint8_t to, int32_t frames) {
    // |to - from| / frames is at most 127 from 2 frames on; over one frame the
    // step is never used (the update lands on the target).
    return static_cast<int8_t>((static_cast<int32_t>(to) - static_cast<int32_t>(from)) / frames);
}

int32_t linear_step(int32_t from, int32_t to, int32_t frames) {
    return static_cast<int32_t>((static_cast<int64_t>(to) - from) / frames);
}

int64_t linear_step(int64_t from, int64_t to, int32_t frames) {
    return static_cast<int64_t>((static_cast<__int128>(to) - from) / frames);
}

namespace {

template <typename T>
T advance(T value, typename LinearStepType<T>::type step) {
    if constexpr (std::is_same_v<T, Vec3>) {
        return {value.x + step.x, value.y + step.y, value.z + step.z};
    } else if constexpr (std::is_integral_v<T>) {
        // The sum stays between the start and the target; computed unsigned so
        // that a caller's out-of-line value cannot overflow.
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(value) + static_cast<U>(static_cast<T>(step)));
    } else {
        return value + step;
    }
}

}  // namespace

template <typename T>
void CLinear<T>::Set(int32_t n, T to) {
    debug_checkf(n != 0, "CLinear::Set() frame==0");
    target = to;
    if (n < 1) {
        frames = 0;
        step = Step{};
        return;
    }
    frames = n;
    step = linear_step(value, to, n);
}

template <typename T>
void CLinear<T>::Update() {
    if (frames == 0) return;
    if (--frames > 0)
        value = advance(value, step);
    else
        value = target;
}

template class CLinear<float>;
template class CLinear<double>;
template class CLinear<Vec3>;
template class CLinear<uint8_t>;
template class CLinear<int32_t>;
template class CLinear<int64_t>;
