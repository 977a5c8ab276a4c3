// The table frame of the result listing and the position values that its tables print.
#include "rc/listing/listing_tables.h"

#include <cstring>

#include "lib/maskui/mask_files.h"
#include "lib/project/listing_control.h"
#include "rc/listing/print_line.h"
#include "rc/section/input_listing.h"
#include "rc/section/sbcom.h"

namespace rclisting {

// The 12 name characters are copied into a zeroed 13-byte buffer, so that the name handed to rdmsk
// ends with a zero.
void ReadTextMask(int mask) {
    char name[13] = {};
    std::memcpy(name, sbcom.maskFileNames[1], 12);
    rdmsk(name, mask);
}

void OpenTable(int mask, int value, int heading) {
    ReadTextMask(mask);
    PrintEmptyLine();
    ControlLine(26, 0);
    ControlLine(9, value);
    Abschn(heading);
    // Read again so that the text lines printed next come from this table's mask, whatever mask
    // Abschn left as the kept one.
    ReadTextMask(mask);
}

void CloseTable() {
    ControlLine(15, 0);
    PrintEmptyLine();
    ControlLine(26, 1);
}

void BeginHead() { ControlLine(13, 0); }

void EndHead() {
    PrintEmptyLine();
    ControlLine(14, 0);
}

void PrintMaskLine(int k, int n) {
    const std::string text = MaskText(k);
    Fnwz7(n, text.c_str());
}

std::string LengthFormat(int width) {
    return "(F" + std::to_string(width) + (sbcom.lengthUnit == 1 ? ".1)" : ".2)");
}

std::string ForceFormat(int width) {
    return "(F" + std::to_string(width) + (sbcom.forceUnit == 0 ? ".3)" : ".1)");
}

// A factor of zero counts as 1, because the drawing's corner table divides by the result.
float LengthFactor() { return sbcom.unitFactor != 0.0f ? sbcom.unitFactor : 1.0f; }

float ForceDivisor() { return sbcom.forceFactor != 0.0f ? sbcom.forceFactor : 1.0f; }

// A row number out of range yields 0 here, so RowWithoutForces takes such a row as one without
// forces.
float RowValue(int r, int k) {
    if (r < 1 || r > kMaxRows || k < 1 || k > 7) return 0.0f;
    return sbcom.row(r).R(k + 2);
}

int RowSection(int r) { return r >= 1 && r <= kMaxRows ? RoundCode(sbcom.row(r).R(1)) : 0; }

int SectionTypeOf(int s) {
    return s >= 1 && s <= kMaxSections ? RoundCode(sbcom.section(s).sectionType()) : 0;
}

bool RowWithoutForces(int r) {
    return RowValue(r, 1) == 0.0f && RowValue(r, 2) == 0.0f && RowValue(r, 3) == 0.0f;
}

// The added 0.001 makes up for a cut number stored a little low: 2.9995 gives 3, not 2.
int EntryCut(int b) {
    return b >= 1 && b <= kMaxEntries ? static_cast<int>(sbcom.entry(b).B(1) + 0.001f) : 0;
}

int FirstEntryOfCut(int i) {
    for (int b = 1; b <= sbcom.entryCount && b <= kMaxEntries; ++b)
        if (EntryCut(b) == i) return b;
    return 0;
}

// After a lookup in mask 50 that mask stays the kept one, so a caller must read its own mask again
// before its next text line.
std::string SteelName(int k) {
    if (k < 1 || k > 3) return std::string(14, ' ');
    const int code = sbcom.steelCode[k - 1];
    if (code == 4) return std::string(sbcom.userSteelName[k - 1], 14);
    ReadTextMask(50);
    return MaskText(code).substr(0, 14);
}

int DesignTableClass(int kind, int sectionType) {
    const bool round = sectionType == 5 || sectionType == 6;
    if (kind == 1) return 1;
    if (kind == 4 || kind == 5) return round ? 1 : 2;
    if (kind == 2 || kind == 3) return 2;
    if (kind == 6 || kind == 7) return 3;
    return 4;
}

}  // namespace rclisting
