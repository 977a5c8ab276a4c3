// The section picture of the reinforcement mask, drawn straight onto the screen: the title, the
// axes, the outline with its openings, dimension lines, angle mark and corner numbers, the
// coordinate table of a polygon section, and the reinforcement of one cut.
#pragma once

// The cells of a window on the screen: first row and column, number of rows and columns.
struct CellWindow {
    int row, col, rows, cols;
};

// Draws cross-section `section` (1 to 9) with size factor `size` and the reinforcement of cut
// `cut` (1 to 9); waits for no key. With a window, the drawing page is laid into that window of
// cells (the frame that the caller has drawn), so that the picture with its dimension lines and
// corner numbers stays inside it; without one, onto the plotter's screen area.
void Sbm4k(int section, float size, int cut, const CellWindow* window = nullptr);

// The picture without its title cell into the drawing already open (Sbm4k opens it on the
// screen); also used to draw the same picture into a metafile.
void DrawSectionPicture(int section, float size, int cut);
