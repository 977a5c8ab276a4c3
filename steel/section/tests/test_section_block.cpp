// The section block and the profile table: the record layout of "pr_tmp.tmp", records read back
// as written, the untouched tail of a record, a missing record, and the unit of the dimensions.
#include "section_fixture.h"

#include "runtime/program_end.h"
#include "runtime/units.h"

#include <vector>

// Writes the shared record vmx::profil into the profile table on unit 36 with Pr_tmp mode 1,
// checks the raw bytes with direct reads, and reads the record back with mode 2; the third
// argument is the record number. Two more tests cover the unit state that Qs_abmes leaves in
// quer_vmx and the numbering of slots, records and elements.
class SectionBlock : public SectionFixture {};

TEST_F(SectionBlock, ProfileRecordLayoutAndRoundTrip) {
    SetIpe300();
    vmx::profil.typeWords[9] = -2;
    Pr_tmp(36, 1, 2);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(rt::read_direct(36, 2, bytes), 0);
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "IPE       ");
    EXPECT_EQ(bytes[14], 1);  // type word 3, little-endian
    EXPECT_EQ(bytes[15], 0);
    // Type word 10 starts at byte 10 + 2 * 9 = 28, and -2 in two bytes is FFFE, low byte first.
    EXPECT_EQ(bytes[28], 0xFE);  // type word 10 = -2
    EXPECT_EQ(bytes[29], 0xFF);
    EXPECT_EQ(std::string(bytes.begin() + 30, bytes.begin() + 46), "IPE 300         ");
    float area = 0;
    std::memcpy(&area, bytes.data() + 46, 4);
    EXPECT_FLOAT_EQ(area, 0.005381f);

    // Cleared so that the values checked below can only come from the file.
    vmx::profil = Profil{};
    Pr_tmp(36, 2, 2);
    EXPECT_EQ(std::string(vmx::profil.name, 16), "IPE 300         ");
    EXPECT_EQ(vmx::profil.shape(), 1);
    EXPECT_EQ(vmx::profil.typeWords[9], -2);
    EXPECT_FLOAT_EQ(vmx::profil.value(14), 0.3f);
    // Another mode does nothing.
    Pr_tmp(36, 3, 2);
    EXPECT_FLOAT_EQ(vmx::profil.value(14), 0.3f);
}

TEST_F(SectionBlock, WritingKeepsTheTailOfARecord) {
    std::vector<std::uint8_t> bytes(256, 0xAB);
    ASSERT_EQ(rt::write_direct(36, 1, bytes), 0);
    SetIpe300();
    Pr_tmp(36, 1, 1);
    ASSERT_EQ(rt::read_direct(36, 1, bytes), 0);
    // The 28 values of 4 bytes start at byte 46 and end at 46 + 112 - 1 = 157.
    EXPECT_EQ(bytes[157], 0);     // last byte of value 28
    EXPECT_EQ(bytes[158], 0xAB);  // left as it was
    EXPECT_EQ(bytes[255], 0xAB);
}

TEST_F(SectionBlock, ReadingAMissingRecordEndsTheProgram) {
    SetIpe300();
    Pr_tmp(36, 1, 1);
    try {
        Pr_tmp(36, 2, 5);
        FAIL() << "a missing record must end the program";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_NE(e.code, 0);
    }
}

TEST_F(SectionBlock, UnitOfThePrintedDimensions) {
    struct Case {
        float factor;
        int offsetBefore;
        int offset;
    };
    // 1000.4 still selects offset 1, so the factor is not compared exactly; 10 and 0.4 select no
    // unit and leave the offset as it was.
    const Case cases[] = {{1000.4f, 3, 1}, {100, 1, 2}, {1, 1, 3}, {10, 2, 2}, {0.4f, 1, 1}};
    for (const Case& c : cases) {
        quer_vmx.unitOffset = c.offsetBefore;
        Qs_abmes(c.factor);
        EXPECT_EQ(quer_vmx.unitOffset, c.offset) << c.factor;
        EXPECT_FLOAT_EQ(quer_vmx.unitFactor, c.factor);
    }
}

TEST_F(SectionBlock, SlotAddressing) {
    EXPECT_EQ(VmxSlotOf(1), &quer_vmx.slots[0]);
    EXPECT_EQ(VmxSlotOf(0), nullptr);
    EXPECT_EQ(VmxSlotOf(kVmxSlots + 1), nullptr);
    EXPECT_EQ(ProfileTableRecord(1), 1);
    EXPECT_EQ(PartTableRecord(1, 3), 4);
    // Slot 2 starts at record 22, which leaves slot 1 its own profile record and 20 part records.
    EXPECT_EQ(ProfileTableRecord(2), 22);
    EXPECT_EQ(&Slot().element(kVmxPartBase + 1), &Slot().elements[13]);
}
