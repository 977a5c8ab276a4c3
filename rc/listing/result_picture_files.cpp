// The result pictures as PNG files in a headless run.
#include "rc/listing/result_picture_files.h"

#include "lib/maskui/metafile_png.h"

namespace rclisting {

namespace {
std::string lastPath;
}

void NotePicturePath(const std::string& path) { lastPath = path; }

const std::string& LastPicturePath() { return lastPath; }

}  // namespace rclisting

void WritePicturePng(const char* name) {
    if (name == nullptr || name[0] == ' ') return;
    maskui::WriteMetafilePng(rclisting::LastPicturePath());
}
