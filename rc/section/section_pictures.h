// The pictures of cross-sections in the input listing: one section, or two side by side, drawn
// into a plot metafile that becomes a printed output file of the position.
#pragma once

// Draws section `section` (layout 1) or sections `section` and `second` side by side (layout
// 2) into the position's next output file. name (14 characters) receives the file's name,
// path (80 characters) its full path, status the status of naming the file.
void Pr(float size, int section, int second, int layout, char* name, char* path, int& status);
