// A plot metafile as a PNG in a headless run (metafile_png.h).
#include "lib/maskui/metafile_png.h"

#include <cstring>
#include <filesystem>

#include "lib/maskui/metafile_preview.h"
#include "platform/window/front_end.h"
#include "platform/window/program_window.h"
#include "lib/project/file_opener.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/text_file.h"

namespace maskui {

bool WriteMetafilePng(const std::string& hostPath) {
    namespace win = korvane::window;
    if (hostPath.empty()) return false;
    win::ProgramWindow& window = win::programWindow();
    if (!window.frontEndRunning() || window.frontEnd() == nullptr ||
        std::strcmp(window.frontEnd()->name(), "headless") != 0)
        return false;
    if (!std::filesystem::exists(hostPath)) return false;
    // The preview draws into the whole screen; the screen comes back afterwards.
    win::Surface& surface = window.surface();
    const int w = surface.width(), h = surface.height();
    const win::Image saved = surface.getImage(0, 0, w - 1, h - 1);
    bool written = false;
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
        if (DrawMetafileScreen(hostPath) == 0) written = surface.writePng(hostPath + ".png");
    }
    surface.putImage(0, 0, saved);
    // A picture that could not be written (a full disk) ends the program with its message: the
    // earlier picture stays, and the listing is not handed on as if it were whole.
    if (!written && rt::last_write_failure().file == rt::write_target(hostPath + ".png"))
        EndAfterWriteFailure();
    return written;
}

bool WriteMetafilePngOf(const std::string& systemPath) {
    std::filesystem::path host;
    if (rt::host_path(rt::trimmed(systemPath), host) != rt::kIoOk) return false;
    return WriteMetafilePng(host.string());
}

}  // namespace maskui
