// The section information block of the input listing: heading, plate and part tables, hole
// tables and the announced picture, written into a listing file with the suite's "volmxaus.msk".
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib/project/commal.h"
#include "lib/project/comdru.h"
#include "lib/project/compos.h"
#include "lib/project/listing_control.h"
#include "lib/project/path_table.h"
#include "runtime/codepage.h"
#include "runtime/units.h"
#include "steel/section/section_info.h"
#include "steel/section/tests/heading_check.h"
#include "steel/section/tests/section_fixture.h"

namespace {

// Builds sections in the slots and the profile table, lets Vmx_i write their information block
// into the listing "LISTE", and checks the lines. A test first sets the unit of the dimensions,
// fills the slot and writes the profile records, then calls Run, which closes the listing and
// reads it back. Because of that close, a second Run in the same test needs TearDown and SetUp in
// between. Two tests compare the whole listing with an expected file, the others look for single
// lines, and the last one checks that each value stands under its heading.
class SectionInfoTest : public SectionFixture {
protected:
    static constexpr int kPrintUnit = 10;

    // The base class goes first because the copy and the listing below need its directory `work`.
    // The last test also calls this by hand between its sections, so everything a run needs has to
    // be set here.
    void SetUp() override {
        SectionFixture::SetUp();
        // overwrite_existing keeps the copy from failing when the mask file is already there.
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/volmxaus.msk",
                      work / "volmxaus.msk", fs::copy_options::overwrite_existing);
        const std::string entry = "C:\\KORVANE\\p1w\\";
        char text[80];
        // The path entry is a field of 80 characters padded with blanks and without a terminating
        // zero; its used length, here 15, is passed separately.
        std::memset(text, ' ', sizeof text);
        std::memcpy(text, entry.data(), entry.size());
        SetPathEntry(2, static_cast<int>(entry.size()), text, 80);
        // This number returns in the picture's file name: 7 gives "dat0007.102".
        compos.number = 7;
        commal.actionState = 5;
        ResetListingRun();
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Unknown;
        ASSERT_EQ(rt::open_unit(kPrintUnit, (work / "LISTE").string(), o), rt::kIoOk);
        // Vmx_i is given no unit number, so the unit opened above is handed over through this
        // shared block.
        comdru.printUnit = kPrintUnit;
    }

    // Runs the block and returns the listing's lines without trailing blanks and line ends.
    std::vector<std::string> Run(int p, int picture, int number) {
        int status = 0;
        Vmx_i(p, status, picture, number);
        // Closed before reading, so that everything written is in the file.
        rt::close_unit(kPrintUnit);
        raw = ReadFile(work / "LISTE");
        std::vector<std::string> lines;
        std::istringstream in(raw);
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }

    // On a difference the actual text is first saved in the temporary directory as the expected
    // name plus ".actual", where it can be compared with the expected file. The check does not
    // stop the test, so later checks still run.
    static void ExpectFile(const std::string& actual, const std::string& expectedName) {
        const fs::path expected = fs::path(KORVANE_TEST_DIR) / "data" / expectedName;
        const std::string want = ReadFile(expected);
        if (actual != want)
            std::ofstream(fs::temp_directory_path() / (expectedName + ".actual"), std::ios::binary)
                << actual;
        EXPECT_EQ(actual, want) << "differs from " << expected;
    }

    // Compares whole lines. Leading and inner blanks count, but Run has cut the trailing ones, so
    // a wanted line must not end in a blank.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Returns the first line that begins with `start`, or nullptr if there is none; rfind with
    // position 0 matches only at the beginning. The pointer refers into `lines` and is valid only
    // as long as that vector is unchanged.
    static const std::string* Find(const std::vector<std::string>& lines,
                                   const std::string& start) {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return &l;
        return nullptr;
    }
    // Profile record k of the table from the shared record.
    static void WriteRecord(int k) { Pr_tmp(Vmx_data.scratchUnit, 1, k); }

    // holeCount is both the number of holes and the next free index, so holes keep the order of
    // the calls. The caller must stay within the room of the array.
    static void AddHole(VmxElement& e, int code, float position, float length) {
        e.holes[e.holeCount++] = VmxHole{code, position, length};
    }

    // The list begins at value 11: the radius 193.7 / 2 = 96.85 mm twice, the diameter twice, then
    // the wall of 8 mm twice, all in metres.
    static void SetCircularHollow() {
        SetProfile("RO", "RO 193.7x8", kShapeTube, 0.004670f,
                   {0.09685f, 0.09685f, 0.1937f, 0.1937f, 0.008f, 0.008f, 0, 0, 0, 0, 0});
    }

    // The listing text of the last Run with its line ends, used for the comparison with a file and
    // as the message of failed checks.
    std::string raw;
};

// An IPE 300 in millimetres with a hole in the web and one in the lower flange, and its picture.
TEST_F(SectionInfoTest, RolledProfileWithHolesAndPicture) {
    // SetIpe300 only fills the shared record; WriteRecord copies it into the table, where record 1
    // is the profile of slot 1.
    SetIpe300();
    WriteRecord(1);
    Qs_abmes(1000);
    VmxSlot& s = Slot();
    SetName(s.kind, 4, "W");
    SetName(s.profileName, 16, "IPE 300");
    VmxElement& e = s.element(1);
    e.kindCode = 1;
    e.angle = 90.4f;
    // Code 2 is the web and code 3 the lower flange; position and length are in metres.
    AddHole(e, 2, 0.075f, 0.022f);
    AddHole(e, 3, -0.04f, 0.0175f);

    const auto lines = Run(1, 1, 0);
    ExpectFile(raw, "info_ipe300.lst");
    // The picture file named in the last control line holds the section's drawing.
    const fs::path picture = root / "c" / "KORVANE" / "p1w" / "dat0007.102";
    // Fatal, since the next check reads this file. The drive "C:" of the path entry appears as the
    // directory "c" under the test's root.
    ASSERT_TRUE(fs::exists(picture)) << picture;
    // Only the beginning of the metafile is checked, so changes to the drawing itself do not fail
    // this test.
    EXPECT_EQ(ReadFile(picture).rfind("ANFANG METAFILE", 0), 0u);
}

// A welded I of three plates in centimetres: holes in the upper flange only.
TEST_F(SectionInfoTest, PlateSectionWithHoles) {
    Qs_abmes(100);
    VmxSlot& s = Slot();
    SetName(s.kind, 4, "S");
    SetName(s.plateName, 16, "Schweiss-I 600");
    s.plateCount = 3;
    // The plates of a section start at element 2. The web is 0.56 m high, so a flange 0.02 m thick
    // has its centre at 0.28 + 0.01 = 0.29 m, and the whole section is 0.60 m high.
    SetPlate(s.element(2), 0.3f, 0.02f, 0, -0.29f, 0);
    SetPlate(s.element(3), 0.56f, 0.012f, 0, 0, 90);
    SetPlate(s.element(4), 0.3f, 0.02f, 0, 0.29f, 0);
    // Plates 1 and 3 get holes and the web between them gets none, so the hole listing meets a
    // plate without holes between two that have some.
    AddHole(s.element(2), 0, -0.1f, 0.022f);
    AddHole(s.element(2), 0, 0.1f, 0.022f);
    AddHole(s.element(4), 0, 0.1f, 0.0185f);

    Run(1, 0, 0);
    ExpectFile(raw, "info_plate_i.lst");
}

// A rolled profile without holes lists only its heading; slot 2 writes no heading entry and
// starts with (9, 1); the numbered heading variant prints the number.
TEST_F(SectionInfoTest, ProfileWithoutHolesInSecondSlot) {
    SetIpe300();
    // The profile of slot 2 is read from record 22, not from record 2, which belongs to the first
    // part of slot 1.
    WriteRecord(ProfileTableRecord(2));
    VmxSlot& s = quer_vmx.slots[1];
    SetName(s.kind, 4, "W");
    SetName(s.profileName, 16, "IPE 300");
    s.element(1).kindCode = 1;

    const auto lines = Run(2, 0, 3);
    const std::vector<std::string> want = {
        "",
        "\\   9   1   1",
        " Querschnitt  3: Walzprofil IPE 300           Winkel   0 Grad",
    };
    // The whole listing is compared, so an additional heading entry or hole table would fail here
    // too.
    EXPECT_EQ(lines, want);
}

// A profile chosen from a series shows the series name before its own name.
TEST_F(SectionInfoTest, AutoProfileHeadingShowsTheSeries) {
    SetIpe300();
    WriteRecord(1);
    VmxSlot& s = Slot();
    SetName(s.kind, 4, "W");
    SetName(s.profileName, 16, "auto 300");
    // The heading shows whole degrees, rounded to the nearest: -89.6 becomes -90, where cutting
    // off the decimals would give -89.
    s.element(1).angle = -89.6f;
    const auto lines = Run(1, 0, 0);
    EXPECT_TRUE(Has(lines, " Querschnitt: Walzprofil IPE auto 300           Winkel -90 Grad"))
        << raw;
}

// Holes round a circular hollow section are listed by their angle, without the part column.
TEST_F(SectionInfoTest, CircularHollowSectionHolesInDegrees) {
    SetCircularHollow();
    WriteRecord(1);
    Qs_abmes(1000);
    VmxSlot& s = Slot();
    SetName(s.kind, 4, "W");
    SetName(s.profileName, 16, "RO 193.7x8");
    // For a tube the position is an angle in degrees and is not multiplied by the unit factor: 135
    // stays 135, while the length 0.03 m becomes 30.0 mm.
    AddHole(s.element(1), 1, 135.0f, 0.03f);
    const auto lines = Run(1, 0, 0);
    EXPECT_TRUE(Has(lines, "Nr.   Winkel             L\x84nge")) << raw;
    EXPECT_TRUE(Has(lines, "        (grd)             (mm)")) << raw;
    EXPECT_TRUE(Has(lines, "  1     135.              30.0")) << raw;
}

// A plate section without holes has no hole table.
TEST_F(SectionInfoTest, PlateSectionWithoutHolesHasNoHoleTable) {
    VmxSlot& s = Slot();
    SetName(s.kind, 4, "S");
    SetName(s.plateName, 16, "Flach");
    s.plateCount = 1;
    SetPlate(s.element(2), 0.2f, 0.01f, 0, 0, 0);
    const auto lines = Run(1, 0, 0);
    // The test does not call Qs_abmes, so 0.2 m printed as 200.0 depends on millimetres being in
    // force when it starts.
    EXPECT_TRUE(Has(lines, "   1       0.0       0.0     200.0      10.0      Y")) << raw;
    EXPECT_EQ(Find(lines, "\\   9   6"), nullptr) << raw;
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // the "c" of "cher" would become part of it.
    EXPECT_EQ(Find(lines,
                   "L\x94"
                   "cher"),
              nullptr)
        << raw;
}

// The parts of a mixed section: a plate part shows no name and no angle, a profile part no b, t
// and direction; holes of a hollow-section part are whole degrees, the part number only on each
// part's first hole line.
TEST_F(SectionInfoTest, MixedSectionPartsAndHoles) {
    Qs_abmes(1000);
    VmxSlot& s = Slot();
    SetName(s.kind, 4, "G");
    SetName(s.mixedName, 16, "Stuetze A");
    s.partCount = 2;
    VmxElement& plate = s.element(kVmxPartBase + 1);
    SetPlate(plate, 0.25f, 0.015f, 0, -0.1f, 0);
    // This name must not appear: the line expected for part 1 has blanks in the name column.
    SetName(plate.name, 16, "soll nicht");
    plate.angle = 0;
    AddHole(plate, 0, 0.05f, 0.02f);
    AddHole(plate, 0, -0.05f, 0.02f);
    VmxElement& tube = s.element(kVmxPartBase + 2);
    tube.kindCode = 4;
    SetName(tube.name, 16, "RO 193.7x8");
    tube.y = 0.0f;
    tube.z = 0.00425f;
    tube.angle = 90;
    // A width on a profile part must not be printed either; it would appear as 500.0 after the
    // angle, where the expected line ends.
    tube.b = 0.5f;
    AddHole(tube, 1, 45.0f, 0.025f);
    vmx::profil = Profil{};
    // Part k of slot 1 has record 1 + k. Records 1 and 2 are written empty for the slot's own
    // profile and the plate part, because reading a missing record ends the program; the tube,
    // part 2, goes into record 3.
    WriteRecord(1);
    WriteRecord(2);
    SetCircularHollow();
    WriteRecord(3);

    const auto lines = Run(1, 0, 0);
    EXPECT_TRUE(Has(lines, " Querschnitt: zusammengesetzt Stuetze A")) << raw;
    EXPECT_TRUE(Has(lines, "  1    B                       0.0  -100.0       250.0    15.0  Y"))
        << raw;
    // z = 0.00425 m is 4.25 mm and is printed with one decimal as 4.3.
    EXPECT_TRUE(Has(lines, "  2    W  RO 193.7x8           0.0     4.3  90")) << raw;
    EXPECT_TRUE(Has(lines, "\\  14   1   1")) << raw;
    EXPECT_TRUE(Has(lines, "   1      1  Blech                50.0        20.0")) << raw;
    EXPECT_TRUE(Has(lines, "          2  Blech               -50.0        20.0")) << raw;
    EXPECT_TRUE(Has(lines, "   2      1  Rohrwand              45.        25.0")) << raw;
}

// Every heading and unit of the section tables stands over its own value, in rows whose values
// are all distinct: the holes of a rolled profile (mm), the plates of a plate section and their
// holes (cm), the parts of a mixed section and their holes (mm).
TEST_F(SectionInfoTest, TablesHeadOverTheirValues) {
    // `nth` selects one of several equal labels in the heading line, counted from 1, as with the
    // units "(mm)"; labels that need no such choice have 0.
    struct Under {
        const char* label;
        int nth;
        const char* row;  // the start of the row
        const char* value;
    };
    // Looks up the heading line and each row by their beginnings and compares the text under the
    // label with the expected value. A failed ASSERT leaves only this lambda, so the rest of the
    // test still runs.
    auto hold = [&](const std::vector<std::string>& lines, const char* head,
                    const std::vector<Under>& expected) {
        const std::string* h = Find(lines, head);
        ASSERT_NE(h, nullptr) << head << "\n" << raw;
        for (const Under& u : expected) {
            const std::string* row = Find(lines, u.row);
            ASSERT_NE(row, nullptr) << u.row << "\n" << raw;
            EXPECT_EQ(heading_check::ValueUnder(*h, u.label, *row, u.nth), u.value)
                << u.label << "\n"
                << *h << "\n"
                << *row;
        }
    };
    {
        SCOPED_TRACE("rolled profile");
        SetIpe300();
        WriteRecord(1);
        Qs_abmes(1000);
        VmxSlot& s = Slot();
        SetName(s.kind, 4, "W");
        SetName(s.profileName, 16, "IPE 300");
        VmxElement& e = s.element(1);
        e.kindCode = 1;
        AddHole(e, 2, 0.075f, 0.022f);
        AddHole(e, 3, -0.04f, 0.0175f);
        const auto lines = Run(1, 0, 0);
        hold(lines, "Nr.   Teil",
             {{"Nr.", 0, "  1 ", "1"},
              {"Teil", 0, "  1 ", "Steg"},
              {"Lage", 0, "  1 ", "75.0"},
              {"L\x84nge", 0, "  1 ", "22.0"},
              {"Teil", 0, "  2 ", "Untergurt"},
              {"Lage", 0, "  2 ", "-40.0"},
              {"L\x84nge", 0, "  2 ", "17.5"}});
        hold(lines, "                              (mm)",
             {{"(mm)", 1, "  1 ", "75.0"}, {"(mm)", 2, "  1 ", "22.0"}});
    }
    // Run has closed the listing, and the next section needs fresh slots and a newly opened file.
    // The framework's own TearDown then belongs to the last SetUp made here.
    TearDown();
    SetUp();
    {
        SCOPED_TRACE("plate section");
        Qs_abmes(100);
        VmxSlot& s = Slot();
        SetName(s.kind, 4, "S");
        SetName(s.plateName, 16, "Blechstuetze");
        s.plateCount = 2;
        SetPlate(s.element(2), 0.3f, 0.02f, 0.0125f, -0.29f, 0);
        SetPlate(s.element(3), 0.56f, 0.012f, 0.005f, 0.03f, 90);
        AddHole(s.element(2), 0, -0.1f, 0.022f);
        AddHole(s.element(2), 0, 0.1f, 0.0185f);
        const auto lines = Run(1, 0, 0);
        // The hole rows also begin with "   1 ". The lookup finds the plate row because the plate
        // table stands above the hole table and Find returns the first match.
        hold(lines, "  Nr         y",
             {{"Nr", 0, "   1 ", "1"},
              {"y", 0, "   1 ", "1.25"},
              {"z", 0, "   1 ", "-29.00"},
              {"b", 0, "   1 ", "30.00"},
              {"t", 0, "   1 ", "2.00"},
              {"Richtung", 0, "   1 ", "Y"},
              {"y", 0, "   2 ", "0.50"},
              {"z", 0, "   2 ", "3.00"},
              {"b", 0, "   2 ", "56.00"},
              {"t", 0, "   2 ", "1.20"},
              {"Richtung", 0, "   2 ", "Z"}});
        hold(lines, "          (cm)",
             {{"(cm)", 1, "   1 ", "1.25"},
              {"(cm)", 2, "   1 ", "-29.00"},
              {"(cm)", 3, "   1 ", "30.00"},
              {"(cm)", 4, "   1 ", "2.00"}});
        // The plate number stands only on the first hole row of a plate, so the row of the second
        // hole is looked up by its leading blanks.
        hold(lines, "Blech Loch",
             {{"Blech", 0, "   1     1 ", "1"},
              {"Loch", 0, "   1     1 ", "1"},
              {"Lage", 0, "   1     1 ", "-10.00"},
              {"L\x84nge", 0, "   1     1 ", "2.20"},
              {"Loch", 0, "         2 ", "2"},
              {"Lage", 0, "         2 ", "10.00"},
              {"L\x84nge", 0, "         2 ", "1.85"}});
        hold(lines, "                  (cm)",
             {{"(cm)", 1, "   1     1 ", "-10.00"}, {"(cm)", 2, "   1     1 ", "2.20"}});
    }
    TearDown();
    SetUp();
    {
        SCOPED_TRACE("mixed section");
        Qs_abmes(1000);
        VmxSlot& s = Slot();
        SetName(s.kind, 4, "G");
        SetName(s.mixedName, 16, "Stuetze A");
        s.partCount = 2;
        VmxElement& plate = s.element(kVmxPartBase + 1);
        SetPlate(plate, 0.25f, 0.015f, 0.002f, -0.1f, 0);
        AddHole(plate, 0, 0.05f, 0.02f);
        VmxElement& tube = s.element(kVmxPartBase + 2);
        tube.kindCode = 4;
        SetName(tube.name, 16, "RO 193.7x8");
        tube.y = 0.0071f;
        tube.z = 0.00425f;
        tube.angle = 90;
        AddHole(tube, 1, 45.0f, 0.025f);
        vmx::profil = Profil{};
        WriteRecord(1);
        WriteRecord(2);
        SetCircularHollow();
        WriteRecord(3);
        const auto lines = Run(1, 0, 0);
        // The number of blanks tells the tables apart: part rows begin with two blanks before the
        // number, hole rows with three. Direction, b and t are checked on the plate part, name and
        // angle on the tube, since each kind leaves the other's columns empty.
        hold(lines, " Nr  Art  Name",
             {{"Nr", 0, "  1 ", "1"},
              {"Art", 0, "  1 ", "B"},
              {"y", 0, "  1 ", "2.0"},
              {"z", 0, "  1 ", "-100.0"},
              {"b", 0, "  1 ", "250.0"},
              {"t", 0, "  1 ", "15.0"},
              {"Rtg", 0, "  1 ", "Y"},
              {"Art", 0, "  2 ", "W"},
              {"Name", 0, "  2 ", "RO 193.7x8"},
              {"y", 0, "  2 ", "7.1"},
              {"z", 0, "  2 ", "4.3"},
              {"Wkl", 0, "  2 ", "90"}});
        // The third and fourth "(mm)" belong to b and t, which stand to the right of the angle
        // column.
        hold(lines, "                              (mm)",
             {{"(mm)", 1, "  1 ", "2.0"},
              {"(mm)", 2, "  1 ", "-100.0"},
              {"grd", 0, "  2 ", "90"},
              {"(mm)", 3, "  1 ", "250.0"},
              {"(mm)", 4, "  1 ", "15.0"}});
        hold(lines, "Teil   Loch",
             {{"Teil", 0, "   1      1", "1"},
              {"Loch", 0, "   1      1", "1"},
              {"Ort", 0, "   1      1", "Blech"},
              {"Lage", 0, "   1      1", "50.0"},
              {"L\x84nge", 0, "   1      1", "20.0"},
              {"Teil", 0, "   2      1", "2"},
              {"Ort", 0, "   2      1", "Rohrwand"},
              {"Lage", 0, "   2      1", "45."},
              {"L\x84nge", 0, "   2      1", "25.0"}});
        hold(lines, "                                  (mm)",
             {{"(mm)", 1, "   1      1", "50.0"}, {"(mm)", 2, "   1      1", "20.0"}});
    }
}

}  // namespace
