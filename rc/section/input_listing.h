// The input listing of a reinforced-concrete position: materials, cross-sections and their
// pictures (`stbls1`), then cuts, internal-force rows and reinforcement (`stbls2`), written from
// `sbcom` into the listing file as text lines and viewer control lines. Every word of the
// listing but numbers and names comes from the listing text file (second file name of `sbcom`).
#pragma once

// Heading control line n of a listing section (mask 201 lines 1 to 8, mask 202 from 9 on).
void Abschn(int n);
// Materials, cross-section tables and pictures. mode 1 names the pictures by full path,
// any other value by file name.
void stbls1(int mode);
// Cuts with their internal-force rows and the reinforcement tables.
void stbls2();
// True when some internal-force row is in centric compression.
bool AnyCentricCompressionRow();
