// The timed target (type 64): 88 frames in three phases (32 closed, 32 open,
// 24 closed), hittable only while open (a hit ends it in bursts and score),
// facing slot 0, releasing a form token whenever its timer stands at 14. The
// form token (type 69) flies towards slot 0; touched, it turns forms 0-4
// into 5-8, sends the player's task to the new form's routine, takes the
// slot-51 companion away and follows slot 0 for 16 frames. D is the object.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kTimedTargetType = 64, kFormTokenType = 69;
constexpr uint8_t kTargetClosedFrames = 32, kTargetOpenFrames = 32, kTargetLastFrames = 24;
constexpr uint8_t kTokenTimer = 14, kTokenFollowFrames = 16;
constexpr uint8_t kTokenSound = 0x29, kTokenTakenSound = 0x5A;
// The companion the token took away ($02B0 0: none).
constexpr uint32_t kTakenCompanionType = 0x02B0, kTakenCompanionParameter = 0x02B1;
constexpr uint32_t kFormBefore = 0x14DD, kFormChangeWord = 0x14DE;

[[noreturn]] void xr_timed_target_entry();
void xr_timed_target_setup();
void xr_timed_target_frame();
[[noreturn]] void xr_form_token_entry();
void xr_form_token_setup();
void xr_form_token_frame();
// The form change (from the token's task).
void xr_form_token_apply();
// Slot 0's resume reference to the new form's entry; A = the new form.
void xr_form_token_to_form5();
void xr_form_token_to_form6();
void xr_form_token_to_form7();
void xr_form_token_to_form8();

}  // namespace morevant
