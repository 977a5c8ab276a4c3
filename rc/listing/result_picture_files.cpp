// The result pictures as PNG files in a headless run.
#include "rc/listing/result_picture_files.h"

#include <cstring>
#include <filesystem>

#include "lib/maskui/metafile_preview.h"
#include "platform/window/front_end.h"
#include "platform/window/program_window.h"
#include "runtime/fixed_text.h"

namespace rclisting {

namespace {
std::string lastPath;
}

void NotePicturePath(const std::string& path) { lastPath = path; }

const std::string& LastPicturePath() { return lastPath; }

}  // namespace rclisting

void WritePicturePng(const char* name) {
    namespace win = korvane::window;
    const std::string& path = rclisting::LastPicturePath();
    if (path.empty() || name == nullptr || name[0] == ' ') return;
    win::ProgramWindow& window = win::programWindow();
    if (!window.frontEndRunning() || window.frontEnd() == nullptr ||
        std::strcmp(window.frontEnd()->name(), "headless") != 0)
        return;
    if (!std::filesystem::exists(path)) return;
    // The preview draws into the whole screen; the screen comes back afterwards.
    win::Surface& surface = window.surface();
    const int w = surface.width(), h = surface.height();
    const win::Image saved = surface.getImage(0, 0, w - 1, h - 1);
    if (ReadScreenConfig() == 0 && ReadStrokeFontFile() == 0) {
        previewState.c1 = 1;
        previewState.rt = 1;
        previewState.c2 = previewState.columns;
        previewState.rb = previewState.rows;
        previewState.charMode = 1;
        previewState.thickness = 1;
        previewState.colour = 0;
        previewState.lineStyle = 0xFFFF;
        surface.fillRect(0, 0, w - 1, h - 1, 15);
        if (DrawMetafileScreen(path) == 0) surface.writePng(path + ".png");
    }
    surface.putImage(0, 0, saved);
}
