// The fly, bounce and slide velocity sets of a knock-down and of a throw.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

namespace {

constexpr int16_t kGravity = 72;

// knockdown_sets: fly, bounce, slide, each x vel, y vel, x accel, y accel.
void set(FighterRecord& f, int which, int16_t vx, int16_t vy, int16_t ax, int16_t ay) {
    // Each set fills four slots, so set 2, the slide, takes indexes 8 to 11.
    int16_t* s = f.knockdown_sets + which * 4;
    s[0] = vx, s[1] = vy, s[2] = ax, s[3] = ay;
}

// Holds only the values that differ between throws. thrown_setup fills in the rest: no x
// acceleration in the fly and bounce sets, gravity 72 for the bounce and no vertical motion in the
// slide.
struct ThrownSets {
    int16_t fly_x, fly_y, fly_ay, bounce_x, bounce_y, slide_x, slide_ax;
};
constexpr ThrownSets kThrown[8] = {
    {896, 896, 72, 640, 640, 256, 20},      {512, 1536, 88, 640, 640, 256, 20},
    {1024, 1024, 88, 384, 384, 256, 20},    {768, 1536, 88, 640, 640, 256, 20},
    {896, -1536, 128, 640, 1024, 256, 20},  {-512, 1536, 88, -640, 640, -256, -20},
    {1792, 256, 88, 1408, 384, 384, 20},    {640, 2176, 88, 640, 640, 256, 20}};

}  // namespace

void knockdown_setup(uint8_t kind) {
    FighterRecord& f = *hot_state().current_fighter.get();
    // Moves the caller from its setup step to its flight step, and substep 0 starts that flight at
    // lift-off.
    ++f.step;
    f.substep() = 0;
    f.push_list = kPushLists[1];
    // Kind 8 mirrors each x value: fly -512, bounce -640, slide -256 with acceleration -20. The y
    // values keep their sign.
    const int16_t sign = kind == 8 ? -1 : 1;
    set(f, 0, int16_t(512 * sign), kind == 1 ? 1280 : 1536, 0, kGravity);
    set(f, 1, int16_t(640 * sign), 640, 0, kGravity);
    set(f, 2, int16_t(256 * sign), 0, int16_t(20 * sign), 0);
    f.down_anim = kind == 4 ? 25 : kind == 8 ? 26 : 19;
}

// Unlike knockdown_setup, this leaves step, substep and push_list alone, so the caller has to
// manage them.
void thrown_setup(uint8_t kind) {
    FighterRecord& f = *hot_state().current_fighter.get();
    const ThrownSets& t = kThrown[kind & 7];
    const bool seven = f.character == 7;
    set(f, 0, t.fly_x, kind == 5 && seven ? 1888 : t.fly_y, 0, t.fly_ay);
    set(f, 1, t.bounce_x, t.bounce_y, 0, kGravity);
    set(f, 2, t.slide_x, 0, t.slide_ax, 0);
    f.heavy_landing = kind == 4 ? 1 : 0;
    // Kind 5 gives 41 for character 7 and 24 for others; kinds 1, 3 and 7 give 27, the rest 24.
    f.down_anim = kind == 5 ? (seven ? 41 : 24) : (kind == 1 || kind == 3 || kind == 7) ? 27 : 24;
}

}  // namespace galvo
