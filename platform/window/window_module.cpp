// Loading the window module from the folder of the running program.
#include "platform/window/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace korvane::window {

bool loadWindowModule() {
    static std::mutex mutex;
    static bool tried = false, loaded = false;
    std::lock_guard lock(mutex);
    if (tried) return loaded;
    tried = true;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return false;
    const std::string path = (exe.parent_path() / kWindowModuleName).string();
    // The module's code calls the program's own window, resources and run time.
    if (::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        const char* why = ::dlerror();
        std::fprintf(stderr,
                     "Das Fenstermodul %s kann nicht geladen werden (%s); das Programm zeigt kein "
                     "Fenster, und Schriftzeichen ausserhalb der Tabellen bleiben leer.\n",
                     path.c_str(), why ? why : "?");
        return false;
    }
    loaded = true;
    return true;
}

}  // namespace korvane::window

extern "C" {
#if defined(__SANITIZE_ADDRESS__)
// The toolkit and the font machinery of the window module keep caches of their own until the
// process is gone; the leak check of the sanitizer build leaves them alone, so that a program
// that ends cleanly in the window ends with its own exit code there too. (The hooks are read
// at the start of the process, so they live here, in the program, not in the module.)
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\nleak:libgio-2.0.so\nleak:libgtk-3.so\nleak:libgdk-3.so\n"
           "leak:libpango\nleak:libcairo.so\nleak:libharfbuzz.so\nleak:libX11.so\n"
           "leak:libatk\nleak:libatspi.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
}
