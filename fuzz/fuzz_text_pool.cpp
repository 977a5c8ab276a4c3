// The slope program's text pool: the input's first line is the count file "tirv.sqn", the rest
// the texts file "tirv.rnn" of 80-byte records; the pool is opened and every text fetched, the
// cache filled, flushed and filled again.
#include <cstring>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "lib/project/allgpf.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string sqn = cut == std::string::npos ? input : input.substr(0, cut + 1);
    const std::string rnn = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    const std::filesystem::path folder = fuzz::WorkFolder() / "pool";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tirv.sqn", std::ios::binary | std::ios::trunc) << sqn;
    std::ofstream(folder / "tirv.rnn", std::ios::binary | std::ios::trunc) << rnn;
    fuzz::Run([&] {
        ResetAllgpf();
        ResetCommal();
        ResetComfilgr();
        ResetTxtbrk();
        for (int k = 0; k < 10; ++k) comfilgr.folder[k] = k + 1;
        const std::string path = folder.string() + "/";
        std::memset(allgpf.pathText[7], ' ', 80);
        std::memcpy(allgpf.pathText[7], path.data(), path.size());
        allgpf.pathLength[7] = static_cast<std::int16_t>(path.size());
        std::memcpy(txtbrk.shortName, "tirv", 4);
        txtbrk.textLimit = 1400;
        txtbrk.cacheSize = 9800;
        Intxtn();
        char text[96];
        int length = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int n = -1; n <= txtbrk.textCount + 1 && n <= 1500; ++n) FetchText(n, text, length);
    });
    return 0;
}
