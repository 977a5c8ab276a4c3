// `Stbcit`: reads the work file `ARB1` into the record store and restores `sbcom` from its
// packed input element (type 40).
#include <algorithm>
#include <cstring>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/section/sbcom.h"
#include "rc/section/work_file.h"

namespace {

// Word reader over the element's data cells, never past its last cell.
struct Reader {
    const float* at;
    const float* end;
    bool ok() const { return at <= end; }
    float next() { return at < end ? *at++ : (++at, 0.0f); }
    void raw(float& cell) {
        const float v = next();
        std::memcpy(&cell, &v, 4);
    }
    std::int32_t raw32() { return CellWord(next()); }
    void pack(int& a, int& b) {
        const float v = next();
        Mseqri(v, a, b);
    }
    // Text of len characters from whole words, through the scratch text.
    void text(char* chars, int len) {
        const int words = (len + 3) / 4;
        for (int w = 0; w < words; ++w) {
            const float v = next();
            Mseqrc(v, &sbcom.scratchText[4 * w]);
        }
        std::memcpy(chars, sbcom.scratchText, static_cast<std::size_t>(len));
    }
};

void SetName(char* field, int len, const char* name) {
    std::memset(field, ' ', static_cast<std::size_t>(len));
    std::memcpy(field, name, std::strlen(name));
}

}  // namespace

void Stbcit(int unit, int& status) {
    status = 0;
    float* A = WorkStore();
    int U = 0, got = 0;
    Tbinit(kWorkStoreCells, A, 0, zeid.descriptor, got, U);
    Datget(kWorkStoreCells, A, 0, zeid.descriptor, got, U, unit);
    // An empty, short or unreadable file holds no store: the position's input is damaged.
    if (U <= 0) {
        status = 1;
        return;
    }

    int key[8] = {0, 0, 0, 1, 0, 40, 0, 0};
    int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0;
    Esinft(kWorkStoreCells, A, 0, zeid.descriptor, 0, 0, 8, key, 0, 0, P, data, ilen, count, high,
           next, status);
    if (status != 0) {
        status = 1;  // a damaged element on the way
        return;
    }
    if (P == 0) return;
    int number = 0, cells = 0, chars = 0;
    Zkgwsl(data - 1, A, number, cells, chars);
    // The data cells of the sub-record lie inside the element (which ends before next).
    if (data - 1 + cells > next - 1) {
        status = 1;
        return;
    }
    Reader r{&A[data - 1], &A[data - 1] + cells};

    // The element is unpacked into a copy, so that a damaged element leaves `sbcom` as it was.
    static Sbcom in;
    in = sbcom;
    char unused[12];
    for (int k = 0; k < 3; ++k) r.text(unused, 12);
    SetName(in.maskFileNames[0], 12, "sb.msk");
    SetName(in.maskFileNames[1], 12, "sbtxt.msk");
    SetName(in.maskFileNames[2], 12, "sberr.msk");
    in.optionWord = r.raw32();
    r.pack(in.concreteGrade, in.userConcreteDefined);
    r.pack(in.steelCode[0], in.steelCode[1]);
    r.pack(in.userSteelDefined[0], in.userSteelDefined[1]);
    r.pack(in.steelCode[2], in.userSteelDefined[2]);
    for (float& v : in.userConcreteValues) r.raw(v);
    for (auto& steel : in.userSteelValues)
        for (float& v : steel) r.raw(v);
    r.text(in.userConcreteName, 14);
    for (auto& name : in.userSteelName) r.text(name, 14);
    r.pack(in.lengthUnit, in.sectionCount);
    r.raw(in.unitFactor);
    in.sectionCount = std::clamp(in.sectionCount, 0, kMaxSections);
    for (int i = 1; i <= in.sectionCount; ++i)
        for (float& v : in.section(i).word) r.raw(v);
    r.pack(in.forceUnit, in.rowCount);
    r.raw(in.forceFactor);
    in.rowCount = std::clamp(in.rowCount, 0, kMaxRows);
    for (int k = 1; k <= in.rowCount; ++k) {
        for (float& v : in.row(k).value) r.raw(v);
        r.text(in.row(k).rowLabel, 10);
    }
    r.pack(in.safetyFactorSet, in.shearOption);
    r.pack(in.shearStressChoice, in.cutCount);
    in.cutCount = std::clamp(in.cutCount, 0, kMaxCuts);
    for (int c = 0; c < in.cutCount; ++c) {
        int zero = 0;
        r.pack(in.firstRow[c], in.cutRowCount[c]);
        r.pack(in.cutModes[c], zero);
    }
    r.pack(in.entryCount, in.checkInsideOnExit);
    in.entryCount = std::clamp(in.entryCount, 0, kMaxEntries);
    for (int b = 1; b <= in.entryCount; ++b)
        for (float& v : in.entry(b).value) r.raw(v);
    r.pack(in.centroidReference, in.crackInput);
    r.pack(in.regularDesign, in.strainInputMode);
    r.raw(in.torsionEdgeDistance);
    // An element shorter than its own counts say is damaged: `sbcom` stays as it was.
    if (!r.ok()) {
        status = 1;
        return;
    }

    if (in.crackInput > 1) in.crackInput = 1;
    if (in.regularDesign > 1) in.regularDesign = 0;
    if (in.strainInputMode > 1) in.strainInputMode = 0;
    sbcom = in;
}
