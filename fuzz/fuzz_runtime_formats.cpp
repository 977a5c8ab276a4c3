// The run time's readers: formatted reads (the first line is the format, the rest its records),
// the framing of unformatted files, text lines of a formatted unit and profile files.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "runtime/format.h"
#include "runtime/profile.h"
#include "runtime/text_file.h"
#include "runtime/unformatted.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WorkFolder();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Formatted read: format line, then records, into integers, reals and a text.
    const std::size_t nl = text.find('\n');
    const std::string format = text.substr(0, nl);
    std::vector<std::string> records;
    for (std::size_t at = nl == std::string::npos ? text.size() : nl + 1; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        records.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    int i1 = 0, i2 = 0;
    float f1 = 0;
    double d1 = 0;
    std::string s1;
    rt::parse_text(format, records, {i1, f1, d1, i2, s1});
    rt::check_format(format);
    std::vector<std::string> out;
    rt::format_records(format, {i1, f1, d1, i2}, out);

    // The framing of unformatted files.
    std::vector<rt::Record> decoded;
    rt::decode_unformatted(std::vector<std::uint8_t>(data, data + size), decoded);
    for (const rt::Record& r : decoded) {
        rt::RecordReader reader(r);
        reader.i16();
        reader.i32();
        reader.f32();
        reader.f64();
        reader.text(8);
    }

    // Text lines of a formatted unit, and the same bytes as a profile file.
    const std::string file = fuzz::WriteInput("lines.txt", data, size);
    fuzz::Run([&] {
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Old;
        o.action = rt::Action::Read;
        if (rt::open_unit(3, file, o) != rt::kIoOk) return;
        std::string line;
        for (int k = 0; k < 10000 && rt::read_line(3, line) == rt::kIoOk; ++k) {}
    });
    fuzz::WriteInput("settings/fuzz.ini", data, size);
    rt::profile_get_string("fuzz.ini", "Graphic", "xpixels", "");
    rt::profile_get_int("fuzz.ini", "Drives", "C", 0);
    return 0;
}
