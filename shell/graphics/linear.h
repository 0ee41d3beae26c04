// CLinear<T>: a value that moves towards a target in equal steps, one step per
// update, and lands exactly on the target with the last one. Windows, popup
// frames, the screen fade and the animated quads move with it. A CLinear is an
// object of the shell's object list (it answers the update pass; its draw is
// empty). Main thread only; no allocation.
#pragma once
#include <cstdint>
#include <type_traits>

#include "shell/platform/util/object_list.h"

struct Vec3 {
    float x, y, z;
    bool operator==(const Vec3&) const = default;
};

// The type of a step: the value's own, but a signed byte for a colour channel.
template <typename T>
struct LinearStepType {
    using type = T;
};
template <>
struct LinearStepType<uint8_t> {
    using type = int8_t;
};

template <typename T>
class CLinear : public CListObject {
public:
    using Step = typename LinearStepType<T>::type;

    CLinear() = default;
    explicit CLinear(T start) : value(start), target(start) {}

    // A movement to `to` over `frames` updates, from the current value. Frames
    // below 1 are a caller error: the movement is refused (the value stays
    // where it is, at rest), never divided by.
    void Set(int32_t frames, T to);
    // The position offset's form: target (x, y, 0). A member template, so that
    // the explicit instantiations of the other types leave it out.
    template <typename U = T>
        requires std::is_same_v<U, Vec3>
    void Set(int32_t frames, float x, float y) {
        Set(frames, Vec3{x, y, 0.0f});
    }

    void Update() override;
    void Draw() override {}
    bool Moving() const { return frames != 0; }

    T value{};
    T target{};
    Step step{};
    int32_t frames = 0;  // updates left; 0 = at rest
};

extern template class CLinear<float>;
extern template class CLinear<double>;
extern template class CLinear<Vec3>;
extern template class CLinear<uint8_t>;
extern template class CLinear<int32_t>;
extern template class CLinear<int64_t>;

// The step (to - from) / frames of each instance, integers in integer
// arithmetic; frames must be 1 or more.
float linear_step(float from, float to, int32_t frames);
double linear_step(double from, double to, int32_t frames);
Vec3 linear_step(Vec3 from, Vec3 to, int32_t frames);
int8_t linear_step(uint8_t from, uint8_t to, int32_t frames);
int32_t linear_step(int32_t from, int32_t to, int32_t frames);
int64_t linear_step(int64_t from, int64_t to, int32_t frames);
