// The scripts of waves D, H and I that no file gives, our own: wave I's walk
// by heading and its firing poses, the end displays of the three groups and
// wave D's figure for each of its 16 headings. Frames as in enemy_looks.h:
// {sprite code, attribute, delay}, a delay with bit 7 set followed by the back
// distance of the loop.
#pragma once
#include <cstdint>

namespace pellam::looks {

// Wave I: the walk of headings 0..4 (0 standing), the two firing poses
// (headings 0..2 take the first, 3 and 4 the second) and the end display.
extern const uint8_t* const kWaveIHeading[5];
extern const uint8_t* const kWaveIFiring[2];
extern const uint8_t* const kWaveIEnd;

// Wave H: the end displays by variant (+4 = 0, 1), the plain one and the
// squad-bonus one.
extern const uint8_t* const kWaveHEnd[2];
extern const uint8_t* const kWaveHEndBonus[2];

// Wave D: the figure of heading h at index h - 1, the end displays by variant.
extern const uint8_t* const kWaveDHeading[16];
extern const uint8_t* const kWaveDEnd[2];

}  // namespace pellam::looks
