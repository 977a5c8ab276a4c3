// Shared helpers of the fuzz targets: one work folder per process, the input written as a file,
// and program ends turned into exceptions so that a refused input ends one run, not the process.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fuzz {

// The work folder of this process (created once, made the current folder).
inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("korvane-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d / "settings");
        std::filesystem::current_path(d);
        rt::set_settings_folder(d / "settings");
        rt::set_end_program_throws(true);
        return d;
    }();
    return dir;
}

// Writes the input as the named file of the work folder; returns its full name.
inline std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = WorkFolder() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.string();
}

// Opens a file of the work folder on unit as an existing unformatted sequential file.
inline bool OpenUnformatted(int unit, const std::string& file) {
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    o.access = rt::Access::Sequential;
    o.action = rt::Action::Read;
    return rt::open_unit(unit, file, o) == rt::kIoOk;
}

// Runs body; a program end (a refused input) ends the run. Every unit is closed afterwards.
template <typename Body>
void Run(Body body) {
    try {
        body();
    } catch (const rt::ProgramEnded&) {}
    rt::close_all_units();
}

}  // namespace fuzz
