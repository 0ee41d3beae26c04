// The tables of the play objects in our own program image: the hero's,
// the thrown barrels', the pirates' and the roamer's, the stage records, the
// contents, pop-ups and hazards, the deck's tiles, frames and hatches, and
// the sixteen deck layouts with the attract layout.
#pragma once

namespace fennimor {

class ImageWriter;

void write_play_tables(ImageWriter& w);

}  // namespace fennimor
