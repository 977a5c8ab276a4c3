// steel-kernel DIR: runs the steel-column calculation kernel in DIR on its input text "arb1."
// and prints the error record it left at the start of the result file "arb8.".
#include <cstdio>
#include <filesystem>

#include "platform/thinwalled/thinwalled.h"
#include "steel/column/kernel/kernel.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: steel-kernel DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "steel-kernel: cannot enter %s\n", argv[1]);
        return 2;
    }
    RunColumnCalculation();
    std::FILE* f = std::fopen(HostFileName("arb8.").c_str(), "rb");
    unsigned char b[16] = {};
    if (f == nullptr || std::fread(b, 1, 16, f) != 16) {
        if (f != nullptr) std::fclose(f);
        std::fprintf(stderr, "steel-kernel: no result file\n");
        return 2;
    }
    std::fclose(f);
    int w[4];
    for (int k = 0; k < 4; ++k)
        w[k] = static_cast<int>(static_cast<std::uint32_t>(b[4 * k]) | (b[4 * k + 1] << 8) |
                                (b[4 * k + 2] << 16) |
                                (static_cast<std::uint32_t>(b[4 * k + 3]) << 24));
    std::printf("%d %d %d %d\n", w[0], w[1], w[2], w[3]);
    return w[0] == 0 ? 0 : 1;
}
