// The support reactions of the steel column to the load transfer (support_reactions.h). The
// values come from block I of the result file: per action the first seven internal forces at
// x = 0 and then at x = L; reaction k of an end is its internal force k with the end's sign.
#include "steel/column/support_reactions.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/project/compos.h"
#include "lib/project/path_table.h"
#include "lib/project/position_files.h"
#include "lib/projectui/transferred_loads.h"
#include "platform/loadtransfer/load_data.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"

namespace {

constexpr int32_t kBlockIWord = 34;
constexpr int32_t kActionWords = 14;
constexpr int32_t kComponentCodes[5] = {1, 2, 3, 5, 6};
constexpr const char* kComponentNames[5] = {"N", "Vy", "Vz", "My", "Mz"};

// Component k (1 to 5) of the end is released.
bool Released(int32_t end, int32_t k) {
    return ((sstein.IW(16) >> (end == 0 ? k - 1 : k + 4)) & 1) != 0;
}

// The number of restrained components of the end.
int32_t Restrained(int32_t end) {
    int32_t n = 0;
    for (int32_t k = 1; k <= 5; ++k)
        if (!Released(end, k)) ++n;
    return n;
}

// A text of the library: cut at 64 characters, ended after its last non-blank; a blank mask
// line still names its support or component.
std::string LibraryText(const std::string& text, const char* fallback) {
    const std::string t(rt::trimmed(text.substr(0, 64)));
    return t.empty() ? std::string(fallback) : t;
}

// The system name of this position's file of index k in the project's data folder.
std::string PositionFile(int32_t k) {
    char folder[80];
    int length = 0;
    GetPathEntry(2, length, folder, sizeof folder);
    char name[14];
    Posnsr(compos.number, k, name);
    return std::string(folder, static_cast<std::size_t>(std::clamp(length, 0, 80))) +
           std::string(rt::trimmed(std::string_view(name, 14)));
}

}  // namespace

void ReactionComponentCode(int32_t end, int32_t k, int32_t& code) {
    if (k < 1 || k > 5 || Released(end, k)) return;
    code = kComponentCodes[k - 1];
}

void SupportReactionValue(int32_t end, int32_t k, int32_t j, double& value) {
    value = 0;
    const int32_t o = RarrayBlock(kBlockIWord);
    const int32_t word = o + kActionWords * (j - 1) + 7 * end + k;
    if (o <= 0 || j < 1 || k < 1 || k > 5 || word > RarraySize()) return;
    // The first end's signs (+, -, -, +, -), the second end's (-, +, +, +, -).
    static constexpr int kSign[2][5] = {{1, -1, -1, 1, -1}, {-1, 1, 1, 1, -1}};
    value = static_cast<double>(RarrayReal(word)) * kSign[end == 0 ? 0 : 1][k - 1];
    if (value == 0) value = 0;
    if (Released(end, k)) return;
    // Concentrated single loads of the action that stand exactly on this end.
    static constexpr char kDirection[5] = {'X', 'Y', 'Z', 'Y', 'Z'};
    const float at = end == 0 ? 0.0f : sstein.RW(7);
    const int32_t number = sstein.action(j).number;
    const SstLoads& ld = sstein.loads;
    for (int s = 1; s <= sstein.IW(9) && s < kSstMaxLoads; ++s) {
        if (ld.action[s] != number || ld.l[s] != 0.0f || ld.a[s] != at ||
            ld.direction[s] != kDirection[k - 1])
            continue;
        value += k == 1 ? ld.axialForce[s] : k <= 3 ? ld.transverseForce[s] : ld.fourth[s];
    }
    if (value == 0) value = 0;  // no "-0" from a sign turned on a zero force
}

void TransferSupportReactions(int32_t withValues) {
    // 1. The supports: the restrained ends.
    const int32_t n0 = Restrained(0), n1 = Restrained(1);
    const int32_t supports = n0 == 0 || n1 == 0 ? 1 : 2;
    const int32_t loads = sstein.IW(44);
    if (n0 == 0 && n1 == 0) return;  // a column free at both ends carries nothing to hand over

    // 2. The record.
    int handle = 0;
    if (const int st = LoadAllocData(withValues, supports, loads, handle); st != 0) {
        ReportImportedLoadError("Error \"1\"", st);
        return;
    }
    auto fail = [&](const char* label, int st) {
        ReportImportedLoadError(label, st);
        LoadFreeData(handle);
    };
    // 3. One reaction per support and action.
    for (int32_t e = 0; e <= 1; ++e) {
        const int32_t n = e == 0 ? n0 : n1;
        if (n == 0) continue;
        const int32_t support = supports == 1 ? 0 : e;
        for (int32_t a = 0; a < loads; ++a)
            if (const int st = LoadAllocReaction(support, a, n, handle); st != 0)
                return fail("Error \"2\"", st);
    }
    // 4. Names and values from mask 500.
    column::ReadListingMask(500);
    for (int32_t e = 0; e <= 1; ++e) {
        if ((e == 0 ? n0 : n1) == 0) continue;
        const int32_t support = supports == 1 ? 0 : e;
        if (const int st =
                LoadSetSupportName(support,
                                   rt::cp850_to_cp1252(LibraryText(column::MaskText(e + 1),
                                                                   e == 0 ? "x = 0" : "x = L"))
                                       .c_str(),
                                   handle);
            st != 0)
            return fail("Error \"3\"", st);
        for (int32_t a = 0; a < loads; ++a) {
            int32_t index = 0;
            for (int32_t k = 1; k <= 5; ++k) {
                int32_t code = 0;
                ReactionComponentCode(e, k, code);
                if (code == 0) continue;
                const std::string name = rt::cp850_to_cp1252(
                    LibraryText(column::MaskText(k + 2), kComponentNames[k - 1]));
                if (const int st =
                        LoadSetReactionName(support, a, index, code, name.c_str(), handle);
                    st != 0)
                    return fail("Error \"4\"", st);
                if (withValues == 1) {
                    double v = 0;
                    SupportReactionValue(e, k, a + 1, v);
                    if (const int st = LoadSetReactionValue(support, a, index, v, handle); st != 0)
                        return fail("Error \"5\"", st);
                }
                ++index;
            }
        }
    }
    // 5. The load names: the action number, " - " and the action's name.
    for (int32_t a = 0; a < loads; ++a) {
        const SstAction& act = sstein.action(a + 1);
        const std::string name =
            std::to_string(act.number) + " - " +
            std::string(rt::trimmed(std::string_view(act.name, sizeof act.name)));
        if (const int st = LoadSetLoadName(a, rt::cp850_to_cp1252(name).c_str(), handle); st != 0)
            return fail("Error \"6\"", st);
    }
    // 6., 7. The file.
    const std::string file = withValues == 1 ? PositionFile(17) : std::string("Arb17");
    if (const int st = LoadSerializeData(0, file.c_str(), handle); st != 0)
        ReportImportedLoadError("Error \"7\"", st);
    // 8.
    LoadFreeData(handle);
}

void RemoveSupportReactions() {
    std::filesystem::path host;
    if (rt::host_path(PositionFile(17), host) != rt::kIoOk) return;
    std::error_code ec;
    std::filesystem::remove(host, ec);
}
