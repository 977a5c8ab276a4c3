// A plot metafile as a PNG beside it: in a headless run the metafile preview draws the picture
// onto the program's surface, which is written as a PNG of the same name (".png" added), so that
// a reader of the listing can look at the picture without the viewer. With a window on the screen
// nothing is written: the user looks at the picture in the viewer.
#pragma once

#include <string>

namespace maskui {

// Writes "<path>.png" for the metafile at the host path when the program runs headless; the
// screen is drawn back as it was. Returns whether the PNG was written.
bool WriteMetafilePng(const std::string& hostPath);

// The same for a metafile named by its system path (as the file opener returns it).
bool WriteMetafilePngOf(const std::string& systemPath);

}  // namespace maskui
