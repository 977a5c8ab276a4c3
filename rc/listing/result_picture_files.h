// The result pictures as files beside the listing: the drawing routine notes the path of every
// metafile it writes, and in a headless run the picture is also drawn by the metafile preview
// onto the program's surface and written as a PNG of the same name (".png" added, see
// lib/maskui/metafile_png.h), so that a reader of the listing can look at it without the viewer.
#pragma once

#include <string>

namespace rclisting {

// The path of the metafile just written (the drawing routine calls it).
void NotePicturePath(const std::string& path);
// The noted path ("" before the first picture).
const std::string& LastPicturePath();

}  // namespace rclisting

// Writes the PNG of the picture just written, when the program runs headless; name is the
// picture's 14-character name (only for the check that a picture was written).
void WritePicturePng(const char* name);
