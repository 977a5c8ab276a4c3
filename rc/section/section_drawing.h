// The section picture of the reinforcement mask, drawn straight onto the screen: the title, the
// axes, the outline with its openings, dimension lines, angle mark and corner numbers, the
// coordinate table of a polygon section, and the reinforcement of one cut.
#pragma once

// Draws cross-section `section` (1 to 9) with size factor `size` and the reinforcement of cut
// `cut` (1 to 9); waits for no key.
void Sbm4k(int section, float size, int cut);

// The picture without its title cell into the drawing already open (Sbm4k opens it on the
// screen); also used to draw the same picture into a metafile.
void DrawSectionPicture(int section, float size, int cut);
