// The drawing routines of the 240 x 180 drawing page (the M family). A drawing is opened by
// Metini either into a plot metafile (file mode: each call appends a record) or, with an empty
// file name, straight onto the program window through the screen plotter (direct mode). All
// state lives in `metcom` (metcom.h).
#pragma once

#include <string>
#include <string_view>

#include "runtime/text_file.h"

// --- File and mode ------------------------------------------------------------------------
// Opens a drawing: n characters of name (n = 0: direct mode); margins in text cells.
void Metini(int unit, std::string_view name, int n, float left, float right, float bottom,
            float top);
void Metend();

// --- Page drawing (page units, rotated by the current angle) ------------------------------
void Mmove(float x, float y);
void Mplot(float x, float y);
void Miplot(float dx, float dy);
void Mimove(float dx, float dy);
void Mline(const float* x, const float* y, int n);
void Mbox(float x, float y, float w, float h, float a);
void Mcirc(float step, float x, float y, float rx, float ry, float start, float arc, float rot);
// Text at the current point: m = 0 draws n characters of text; m > 0 draws n characters of
// value formatted by the first m characters of format.
void Mcplot(std::string_view text, int n, float value, std::string_view format, int m);
void Mcsize(float w, float h, float a);
void Mcmasz(int flag);
void Mpen(int p);
void Mltype(int t);
void Msetco(int c);
void Mscale(float x1, float x2, float y1, float y2);

// --- World coordinates ---------------------------------------------------------------------
void Mwscal(float xw1, float xw2, float yw1, float yw2, float xv1, float xv2, float yv1, float yv2,
            int separate);
void Mwtran(float x, float y, float& xp, float& yp);
void Mtrwin(float x, float y, float& xr, float& yr, float a);
void Mwline(int pen, int type, float x1, float y1, float x2, float y2);
// Writes the first n (1 to 10) of the ten values as one values line of the metafile.
void Mcreal(int n, float v1, float v2 = 0, float v3 = 0, float v4 = 0, float v5 = 0, float v6 = 0,
            float v7 = 0, float v8 = 0, float v9 = 0, float v10 = 0);

// --- Dimension chain -----------------------------------------------------------------------
void Mmasli(const float* lengths, int n, float x, float y, float a, float factor, int numbers,
            int kind, float offset);

// How the plot metafiles opened from now on are put in place when they are closed (Durable by
// default). A listing's pictures are made again from the position's data on the next listing,
// so the listing program takes Scratch: not waited for on the disk, still old or new whole.
void SetMetafileDurability(rt::Durability durability);

// The compacted values line of the metafile for n values (exposed for the readers' tests).
std::string MetafileValuesLine(const float* values, int n);
