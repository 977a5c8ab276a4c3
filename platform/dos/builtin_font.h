// The built-in 8 x 8 font of the BGI-style screen graphics: the glyphs of the screen font's 8 x 8
// cell in code page 850, one byte a row from the top, the leftmost pixel in the highest bit. The
// table is written by the build (tools/glyphgen), so the kernels need no outline font at run time.
#pragma once

namespace dos::bgi {

extern const unsigned char kBuiltinFont[256][8];

}  // namespace dos::bgi
