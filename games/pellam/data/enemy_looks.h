// The enemy groups' animation scripts and motion tables that no file gives,
// our own: figures by heading, walk and firing poses, explosions and their
// squad-bonus displays, the large shots' images and bursts, the displays of a
// destroyed enemy, and the motion tables of the large enemies' shots.
//
// Scripts have 3-byte frames {sprite code, attribute, delay}; a delay with bit
// 7 set is followed by a back distance to the frame the script loops to. An
// attribute with bit 6 clear mirrors the sprite left to right, bit 7 clear top
// to bottom; bits 0-4 are the palette. Motion tables have 5-byte rows (X
// high-byte addend, 16-bit X addend, 16-bit Y addend, in 1/256 pixel).
#pragma once
#include <cstdint>

namespace pellam::looks {

// Wave B: the figure for each heading 1..16 (index heading - 1).
extern const uint8_t* const kWaveBFigure[16];
// Wave C: the single-frame figures of headings 2..16 (index heading - 2).
extern const uint8_t* const kWaveCFigure[15];

// Explosions by owner (0, 1): the plain one and the squad-bonus display.
extern const uint8_t* const kExplosionB[2];
extern const uint8_t* const kBonusB[2];
extern const uint8_t* const kExplosionC[2];
extern const uint8_t* const kBonusC[2];
extern const uint8_t* const kExplosionG[2];
extern const uint8_t* const kBonusG[2];
// Walkers: by owner, then by heading 0..4.
extern const uint8_t* const kExplosionF[2][5];
extern const uint8_t* const kBonusF[2][5];
extern const uint8_t* const kExplosionE[2][5];
extern const uint8_t* const kBonusE[2][5];

// Wave F: the walk scripts by heading 1..4 (index heading - 1), before and
// after firing; the aiming and recoil poses by heading 0..4.
extern const uint8_t* const kWalkF[2][4];
extern const uint8_t* const kAimPoseF[5];
extern const uint8_t* const kRecoilPoseF[5];
// Wave E: the walk scripts by heading 1..4.
extern const uint8_t* const kWalkE[4];

// Large shots. Kind 0: the launch image by the firing walker's heading 1..4,
// the flight script by the shot's heading 1..4, the bursts towards smaller X
// and towards larger X. Kinds 1 and 2: launch and burst.
extern const uint8_t* const kShot0Image[4];
extern const uint8_t* const kShot0Flight[4];
extern const uint8_t* const kShot0BurstLeft;
extern const uint8_t* const kShot0BurstRight;
extern const uint8_t* const kShot1Launch;
extern const uint8_t* const kShot1Burst;
extern const uint8_t* const kShot2Launch;
extern const uint8_t* const kShot2Burst;
// Motion tables of kinds 1 (four speeds, chosen by aggression) and 2: rows
// by heading 0..4, 1 towards larger X, 3 towards smaller X, the others still.
extern const uint8_t kShot1Motion[4][25];
extern const uint8_t kShot2Motion[25];

// The display of a destroyed enemy: entries 0 and 1 for the variants -1 and
// -2, entries 2..12 for the variants 0..10.
constexpr int kDestroyedDisplays = 13;
extern const uint8_t* const kDestroyedDisplay[kDestroyedDisplays];

}  // namespace pellam::looks
