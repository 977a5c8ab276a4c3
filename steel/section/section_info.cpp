// The section information block: every line is an internal write into the section block's print
// line with a FORMAT taken from the current mask of "volmxaus.msk", printed with its first 66
// characters. Tables are framed by the listing control's lines (13 table start, 14 heading end,
// 15 table end); a picture is a plot file of the position announced by lines 27, 24 and 25.
#include "steel/section/section_info.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "lib/project/text_routines.h"
#include "runtime/format.h"
#include "steel/section/quer_vmx.h"
#include "steel/section/drawing_window.h"
#include "steel/section/section_drawings.h"
#include "steel/section/section_geometry.h"

namespace {

// Prints a section's heading, its tables and, on request, its picture into the listing. Vmx_i
// picks the slot, opens the profile table, and calls Heading, then the table routine of the
// section kind, then Picture. The routines share three pieces of state: the mask loaded last by
// rdmsk, which MaskLine reads, the profile record in vmx::profil and the print line in quer_vmx.
// Each routine therefore has to load its own mask and profile record before using them. Lengths
// are held in metres and scaled on output, while unitOffset selects the matching heading and
// FORMAT lines.
constexpr int kLine = 80;
constexpr int kPrinted = 66;

const char* MaskFile() { return Vmx_data.listingFile; }

// The string takes all 80 characters by length instead of looking for a terminator, so column
// ranges up to 80 can be cut from it and trailing blanks are kept.
std::string MaskLine(int i) {
    char text[kLine];
    msktxt(text, i);
    return std::string(text, kLine);
}

// Cuts or blank-pads to exactly n characters: "IPE" with n = 5 becomes "IPE" and two blanks.
std::string Fixed(std::string_view s, std::size_t n) {
    std::string out(s.substr(0, std::min(s.size(), n)));
    out.resize(n, ' ');
    return out;
}

// Characters a to b (1-based, inclusive) of an 80-character line.
std::string Sub(const std::string& line, int a, int b) { return line.substr(a - 1, b - a + 1); }
// The replacement is brought to the width of the range first, so the line keeps its length and the
// columns to the right do not shift.
void Put(std::string& line, int a, int b, std::string_view text) {
    line.replace(a - 1, b - a + 1, Fixed(text, b - a + 1));
}
// Columns are 1-based and inclusive as in Put: 1 to 5 clears the first five bytes.
void Blank(char* line, int a, int b) { std::memset(line + a - 1, ' ', b - a + 1); }

void PrintLine() { Fnwz7(kPrinted, quer_vmx.printLine); }
void EmptyLine() { Fnwz7(1, " "); }
void PrintMaskLine(int i) {
    const std::string text = MaskLine(i);
    Fnwz7(kPrinted, text.c_str());
}
// The result from Zeilzn is dropped, so callers get no feedback from the listing control.
void Control(int command, int value, int n = 1, const char* text = " ") {
    int result = 0;
    Zeilzn(command, value, result, n, text);
}

// Internal write of the values into the print line with a FORMAT text line; a FORMAT that the
// formatter refuses leaves a blank line rather than a stale one.
void WritePrintLine(const std::string& format, const std::vector<rt::FormatValue>& values) {
    // The mask line is padded to 80 characters, so trailing blanks and null characters are removed
    // before the formatter sees the FORMAT.
    std::string f = format;
    while (!f.empty() && (f.back() == ' ' || f.back() == '\0')) f.pop_back();
    std::string text;
    if (rt::format_text(f, values, text) != rt::kIoOk) text.clear();
    // Exactly 80 bytes are overwritten and no terminator is written; nothing of the previous line
    // survives a shorter text.
    std::memcpy(quer_vmx.printLine, Fixed(text, kLine).data(), kLine);
}

int Rounded(float x) { return static_cast<int>(std::lround(x)); }
float Scaled(float metres) { return metres * quer_vmx.unitFactor; }
// Uses the same rule as SectionBoundingBox: an angle that rounds to 0 means the plate's b runs
// along Y, anything else along Z.
const char* Direction(float angle) { return Rounded(angle) == 0 ? "Y" : "Z"; }
// The clamp keeps the hole loops within e.holes even if the stored count is out of range.
int Holes(const VmxElement& e) { return std::clamp(e.holeCount, 0, kVmxMaxHoles); }

// Step 4: the heading line naming the section.
void Heading(const VmxSlot& slot, int p, int number) {
    const char kind = slot.kind[0];
    // The stored names are fixed fields of 16 characters, so the view is given its length
    // explicitly.
    const std::string_view profileName(slot.profileName, 16);
    const int angle = Rounded(slot.element(kVmxProfileRecord).angle);
    // A name starting with "auto" does not tell the series, so the series is fetched from the
    // profile record and put in front.
    if (kind == 'W' && profileName.substr(0, 4) == "auto") {
        Pr_tmp(Vmx_data.scratchUnit, 2, ProfileTableRecord(p));
        char series[10];
        std::memcpy(series, vmx::profil.seriesName, 10);
        const int n = TrimmedLength(10, series);
        // The text is held to 22 characters. A three-letter series gives 3 + 1 + 16 = 20 and is
        // padded; a full ten-letter one gives 27 and loses the last five characters of the name
        // field.
        const std::string work = Fixed(std::string(series, n) + " " + std::string(profileName), 22);
        if (number == 0)
            WritePrintLine(MaskLine(8), {work, angle});
        else
            WritePrintLine(MaskLine(9), {number, work, angle});
    } else if (kind == 'W') {
        if (number == 0)
            WritePrintLine(MaskLine(2), {profileName, angle});
        else
            WritePrintLine(MaskLine(5), {number, profileName, angle});
    } else if (kind == 'S') {
        const std::string_view name(slot.plateName, 16);
        if (number == 0)
            WritePrintLine(MaskLine(3), {name});
        else
            WritePrintLine(MaskLine(6), {number, name});
    } else if (kind == 'G') {
        const std::string_view name(slot.mixedName, 16);
        if (number == 0)
            WritePrintLine(MaskLine(4), {name});
        else
            WritePrintLine(MaskLine(7), {number, name});
    }
    PrintLine();
}

// Step 5, "W": the holes of the rolled profile (mask 11).
void ProfileHoles(const VmxSlot& slot, int p) {
    const int offset = quer_vmx.unitOffset;
    rdmsk(MaskFile(), 11);
    Pr_tmp(Vmx_data.scratchUnit, 2, ProfileTableRecord(p));
    const int shape = vmx::profil.shape();
    const VmxElement& e = slot.element(kVmxProfileRecord);
    // Without holes nothing has been printed yet, so neither a heading nor an empty table frame
    // appears.
    if (Holes(e) == 0) return;

    EmptyLine();
    Control(9, 5);
    PrintMaskLine(1);
    EmptyLine();
    Control(13, 0);
    const std::string tube = MaskLine(21);
    std::string columns = MaskLine(2);
    std::string units = MaskLine(offset + 2);
    if (shape == kShapeTube) {
        const std::string restColumns = Sub(columns, 35, 80), restUnits = Sub(units, 35, 80);
        Put(columns, 7, 12, Sub(tube, 1, 6));
        Put(columns, 19, 80, restColumns);
        Put(units, 9, 13, Sub(tube, 7, 12));
        Put(units, 19, 80, restUnits);
    }
    Fnwz7(kPrinted, columns.c_str());
    Fnwz7(kPrinted, units.c_str());
    EmptyLine();
    Control(14, 0);
    for (int c = 1; c <= Holes(e); ++c) {
        const VmxHole& h = e.holes[c - 1];
        if (shape == kShapeTube) {
            // The position goes out unscaled because on a tube it is an angle; only the length
            // follows the chosen unit.
            WritePrintLine(MaskLine(offset + 21), {c, h.position, Scaled(h.length)});
        } else {
            // The mask parameter for the shape gives the base line and the hole code is added to
            // it. Shape 1 uses parameter 4 here.
            const std::string part = MaskLine(h.code + mskpar(shape + 3));
            WritePrintLine(MaskLine(offset + 5), {c, part, Scaled(h.position), Scaled(h.length)});
        }
        PrintLine();
    }
    Control(15, 0);
}

// Step 5, "S": the plates and their holes (mask 12).
void PlateTables(const VmxSlot& slot) {
    const int offset = quer_vmx.unitOffset;
    const int plates = std::clamp(slot.plateCount, 0, kVmxMaxPlates);
    rdmsk(MaskFile(), 12);
    EmptyLine();
    Control(13, 0);
    PrintMaskLine(1);
    PrintMaskLine(offset + 1);
    EmptyLine();
    Control(14, 0);
    bool anyHoles = false;
    for (int s = 1; s <= plates; ++s) {
        // Plate s is held in element record s + 1, so plate 1 is record 2.
        const VmxElement& e = slot.element(s + 1);
        WritePrintLine(MaskLine(offset + 4),
                       {s, Scaled(e.y), Scaled(e.z), Scaled(e.b), Scaled(e.t), Direction(e.angle)});
        PrintLine();
        // Remembers whether the second table is needed at all; without any hole the routine ends
        // after the first one.
        anyHoles = anyHoles || Holes(e) > 0;
    }
    Control(15, 0);
    if (!anyHoles) return;

    EmptyLine();
    Control(9, 6);
    PrintMaskLine(8);
    EmptyLine();
    Control(13, 0, 0);
    PrintMaskLine(9);
    PrintMaskLine(offset + 9);
    EmptyLine();
    Control(14, 0);
    for (int s = 1; s <= plates; ++s) {
        const VmxElement& e = slot.element(s + 1);
        // A plate without holes simply adds no rows, since the loop does not run.
        for (int c = 1; c <= Holes(e); ++c) {
            const VmxHole& h = e.holes[c - 1];
            WritePrintLine(MaskLine(offset + 12), {s, c, Scaled(h.position), Scaled(h.length)});
            // The row is formatted complete and the plate number then wiped, so a plate with three
            // holes shows its number only on the first of its rows.
            if (c > 1) Blank(quer_vmx.printLine, 1, 5);
            PrintLine();
        }
    }
    Control(15, 0);
}

// Step 5, "G": the parts and their holes (masks 13 and 14).
void PartTables(const VmxSlot& slot, int p) {
    const int offset = quer_vmx.unitOffset;
    const int parts = std::clamp(slot.partCount, 0, kVmxMaxParts);
    rdmsk(MaskFile(), 13);
    EmptyLine();
    Control(13, 0);
    PrintMaskLine(1);
    PrintMaskLine(offset + 1);
    EmptyLine();
    Control(14, 0);
    bool anyHoles = false;
    for (int s = 1; s <= parts; ++s) {
        const VmxElement& e = slot.element(kVmxPartBase + s);
        Pr_tmp(Vmx_data.scratchUnit, 2, PartTableRecord(p, s));
        const bool profile = e.kindCode != 0;
        // One FORMAT serves both kinds of part, so every value is written first and the columns
        // that do not apply are blanked afterwards.
        WritePrintLine(MaskLine(offset + 4), {s, profile ? "W" : "B", std::string_view(e.name, 16),
                                              Scaled(e.y), Scaled(e.z), Rounded(e.angle),
                                              Scaled(e.b), Scaled(e.t), Direction(e.angle)});
        if (profile) {
            // A profile has no plate size or direction to show, which are the values written last.
            Blank(quer_vmx.printLine, 47, 80);
        } else {
            // A plate has no profile name (16 columns, 11 to 26) and no angle in degrees (44 to
            // 46); its direction letter stands instead.
            Blank(quer_vmx.printLine, 11, 26);
            Blank(quer_vmx.printLine, 44, 46);
        }
        PrintLine();
        anyHoles = anyHoles || Holes(e) > 0;
    }
    Control(15, 0);
    if (!anyHoles) return;

    // The hole table has its own mask, loaded only after the check above, and from here on
    // MaskLine reads mask 14.
    rdmsk(MaskFile(), 14);
    EmptyLine();
    Control(9, 6);
    PrintMaskLine(1);
    EmptyLine();
    Control(13, 0, 0);
    PrintMaskLine(2);
    PrintMaskLine(offset + 2);
    EmptyLine();
    Control(14, 1);
    for (int s = 1; s <= parts; ++s) {
        const VmxElement& e = slot.element(kVmxPartBase + s);
        if (Holes(e) == 0) continue;
        // Read afresh for every part, because the tube branch below alters the text and the change
        // must not carry over to the next part.
        std::string format = MaskLine(offset + 5);
        // Shape 0 stands for a plate, which has no profile record to read.
        int shape = 0;
        if (e.kindCode != 0) {
            // The record has to be read again, since the loop of the first table left the last
            // part's record in vmx::profil.
            Pr_tmp(Vmx_data.scratchUnit, 2, PartTableRecord(p, s));
            shape = vmx::profil.shape();
        }
        for (int c = 1; c <= Holes(e); ++c) {
            const VmxHole& h = e.holes[c - 1];
            float position = Scaled(h.position);
            // Round a circular hollow section the position is an angle in whole degrees.
            if (shape == kShapeTube) {
                position = h.position;
                // Changes the 28th character of the FORMAT so that the angle is printed without
                // decimals.
                format[27] = '0';
            }
            // The parameter index is one higher than in ProfileHoles because plates take a place
            // of their own: a plate uses parameter 4 and shape 1 uses parameter 5.
            const std::string part = MaskLine(h.code + mskpar(shape + 4));
            WritePrintLine(format, {s, c, part, position, Scaled(h.length)});
            if (c > 1) Blank(quer_vmx.printLine, 1, 7);
            PrintLine();
        }
    }
    Control(15, 0);
}

// Step 6: the drawing of the section as a plot file of the position.
void Picture(int p, int kind, int& status) {
    rdmsk(MaskFile(), 15);
    EmptyLine();
    Control(9, 15);
    const std::string heading = MaskLine(1);
    Control(30, 0, 27, heading.c_str());
    EmptyLine();

    char name[14];
    char path[kLine];
    // Both buffers are blanked first, as they are handed on with fixed lengths and not as
    // terminated strings.
    std::memset(name, ' ', sizeof name);
    std::memset(path, ' ', sizeof path);
    int unit = 0, pathLength = 0;
    Pofnz(0, name, 0, unit, status, path, pathLength);
    Winini(0, 0, 13, 0, 2);
    float xmax = 0, ymax = 0, xmin = 0, ymin = 0;
    // A copy, because SectionBoundingBox overwrites its mode with -1 for an empty box while kind
    // is still needed to choose the drawing routine. The -1 needs no check here, as the box then
    // still has a usable extent.
    int mode = kind;
    SectionBoundingBox(p, xmax, ymax, xmin, ymin, mode);
    // The window must be set before drawing, since mode 2 of the drawing routines relies on the
    // caller's window.
    Fenster(std::string_view(path, kLine), pathLength, unit, 0, xmin, xmax, ymin, ymax);
    if (kind == 1)
        Vmx_wzei(p, 2, 0);
    else if (kind == 2)
        Vmx_szei(p, 2, 0);
    else
        Vmx_vzei(p, 2, 0);
    // Ends the metafile before the control lines below refer to the picture.
    Metend();

    Control(27, 15, 11, "80 6 8 12 0");
    Control(27, 5, 15, "1 12 79 1 25 80");
    Control(27, 99);
    Control(24, 12);
    Control(25, 0, 11, name);
}

}  // namespace

// Prints the whole block for slot p. Heading has to run before the tables and the picture, because
// it needs mask 10 and they load other masks. Profile records can be read only between the opening
// of the profile table in step 3 and the closing of its unit in step 7.
void Vmx_i(int32_t& p, int32_t& status, int32_t& picture, int32_t& number) {
    VmxSlot* slotPtr = VmxSlotOf(p);
    // An invalid slot number leaves the listing and status untouched.
    if (slotPtr == nullptr) return;
    const VmxSlot& slot = *slotPtr;
    const char kind = slot.kind[0];
    const int first = p == 1 ? 1 : 0;

    // 1., 2. The section's entry in the listing.
    rdmsk(MaskFile(), 10);
    EmptyLine();
    // The value depends on slot and kind: slot 1 with a "W" section gives 2 + 1 = 3, slot 2 with
    // plates gives 0 + 6 = 6.
    Control(9, 2 * first + (kind == 'W' ? 1 : 6));
    // The general heading is issued with slot 1 only, so further slots follow under it without
    // repeating it.
    if (p == 1) {
        const std::string heading = MaskLine(1);
        Control(30, 0, 21, heading.c_str());
        EmptyLine();
    }

    // 3. The profile table, then mask 10 again for the heading FORMATs.
    OpenProfileTable(kOpenUnknown, status);
    rdmsk(MaskFile(), 10);

    // 4. The heading line.
    Heading(slot, p, number);

    // 5. The table of the kind.
    if (kind == 'W')
        ProfileHoles(slot, p);
    else if (kind == 'S')
        PlateTables(slot);
    else if (kind == 'G')
        PartTables(slot, p);

    // 6. The drawing.
    if (picture == 1 && (kind == 'W' || kind == 'S' || kind == 'G'))
        Picture(p, kind == 'W' ? 1 : kind == 'S' ? 2 : 3, status);

    // 7.
    CloseUnit(Vmx_data.scratchUnit, status);
}
