// The headless front end's script reader: a small program that shows what is typed, run on the
// script the input gives, until the script has run out and the program is ended.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/window/clock.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"

namespace {

namespace kw = korvane::window;

int Program() {
    for (;;) {
        kw::FrontEvent e = *kw::programWindow().events().wait();
        if (e.kind == kw::EventKind::Close) return 0;
        if (e.kind == kw::EventKind::Key && e.key.character >= 32) {
            kw::Surface& s = kw::programWindow().surface();
            s.outText(8, 8, std::string(1, static_cast<char>(e.key.character)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path out = fuzz::WorkFolder() / "screens";
    std::filesystem::create_directories(out);
    std::vector<std::string> lines;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string l; std::getline(in, l) && lines.size() < 200;) lines.push_back(l);
    auto fe = std::make_unique<kw::HeadlessFrontEnd>(lines, out);
    fe->setEndTimeout(100);
    kw::programWindow().run(Program, std::move(fe));
    kw::setFixedClock(std::nullopt);
    return 0;
}
