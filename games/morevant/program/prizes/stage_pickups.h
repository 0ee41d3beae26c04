// Type 106 by its variant +7 (halved: an odd variant acts as the even one
// below it): pickups that wait in place (trembling while $032F is set) until
// slot 0 touches them, off the lift or on it by variant, each counted in the
// decimal pickup counter $027A (wrapping to 0 at the difficulty's limit with
// $0290 raised up to 9); the sound trigger (case 6) that plays two sounds as
// the camera passes; the lightning flash (case 7) that flashes at random
// places and whitens the picture until the camera passes 0x1380. D is the
// object throughout.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kStagePickupType = 106;
constexpr uint8_t kLargePickupVariant = 6;
constexpr uint8_t kSoundTriggerCase = 6, kLightningCase = 7;
constexpr uint32_t kPickupCount = 0x027A, kFullCounts = 0x0290, kRestlessStage = 0x032F;
constexpr uint32_t kPickupLimits = 0xC8D6;  // ROM bank 00, by difficulty
constexpr uint8_t kSmallPickupScore = 0x27, kLargePickupScore = 0x4F;
constexpr uint8_t kPickupTakenFrames = 0x60, kFlashFrames = 4;
constexpr uint8_t kTriggerSoundA = 0x3E, kTriggerSoundB = 0x3C, kFlashSound = 0x5D;
constexpr uint16_t kTriggerFirstX = 0x0900, kTriggerSecondX = 0x0B00, kLightningEndX = 0x1380;

[[noreturn]] void xr_pickup_entry();
// A = the case (+7 >> 1).
[[noreturn]] void xr_pickup_run();
void xr_obj_jitter_if_restless();
// +0x39 = the x pixel word, +0x3B = the y pixel word.
void xr_obj_record_home_position();
// The decimal pickup counter one up, wrapped at the difficulty's limit.
void count_pickup();

}  // namespace morevant
