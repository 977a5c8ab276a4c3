// The load-transfer data files: the input read as a position's load-result file, every name and
// value of its first supports and loads asked for and the record written back; then the same
// input read as a bind file and its entries asked for.
#include <string>

#include "fuzz_support.h"
#include "platform/loadtransfer/load_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::WriteInput("dat0001.erg", data, size);
    int handle = 0;
    if (LoadSerializeData(1, file.c_str(), handle) == 0 && handle != 0) {
        char name[17];
        double value = 0;
        int unit = 0;
        for (int s = -1; s < 20; ++s) {
            LoadGetSupportName(s, name, handle);
            for (int l = -1; l < 20; ++l) {
                if (s == 0) LoadGetLoadName(l, name, handle);
                for (int c = -1; c < 6; ++c) {
                    LoadGetReactionValue(s, l, c, value, handle);
                    LoadGetReactionName(s, l, c, unit, name, handle);
                }
            }
        }
        const std::string copy = (fuzz::WorkFolder() / "copy.erg").string();
        LoadSerializeData(0, copy.c_str(), handle);
        LoadFreeData(handle);
    }
    int count = 0;
    if (InitBindData(file.c_str(), 1, count) == 0 && LoadBindSerializeData(1) == 0) {
        unsigned char record[kBindRecordSize];
        char reference[kBindReferenceSize];
        for (int e = -1; e <= count && e < 200; ++e) {
            GetIBindStructData(e, record);
            GetIPathName(e, reference);
        }
    }
    LoadBindFree();
    return 0;
}
