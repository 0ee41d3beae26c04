// Seam of the translated program until it lands: an empty program.
