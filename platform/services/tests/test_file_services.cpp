// File services: copies that refuse read-only targets, file dates, the write protection of a
// project (by permission bits, as root sees it too), the user's name and decimal separator.
#include <string>

#include "platform/services/file_services.h"
#include "platform/services/user.h"
#include "services_fixture.h"

namespace {

// Runs the file and user services against real files and a real korvane.ini in the temporary
// folder: tests prepare files by host path, call the service with the drive C name and check the
// returned values or the files themselves.
class FileServices : public ServicesFolder {};

TEST_F(FileServices, CopyReplacesTheTargetButNotAReadOnlyOne) {
    WriteFile(DataHost() / "dat0012.001", "new");
    WriteFile(DataHost() / "arb1", "old");
    int status = -1;
    // The source is named in capitals though the file is in small letters, and both names end in a
    // zero; later calls pass names without one.
    copyf(std::string(kDataFolder) + "DAT0012.001" + '\0', std::string(kDataFolder) + "arb1" + '\0',
          status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(DataHost() / "arb1"), "new");

    WriteFile(DataHost() / "locked", "keep");
    fs::permissions(DataHost() / "locked", fs::perms::owner_read | fs::perms::group_read);
    copyf(std::string(kDataFolder) + "dat0012.001", std::string(kDataFolder) + "locked", status);
    EXPECT_NE(status, 0);
    EXPECT_EQ(ReadFile(DataHost() / "locked"), "keep");

    // A failed copy must not leave an empty target behind.
    copyf(std::string(kDataFolder) + "missing", std::string(kDataFolder) + "arb2", status);
    EXPECT_NE(status, 0);
    EXPECT_FALSE(fs::exists(DataHost() / "arb2"));
}

TEST_F(FileServices, ModifyDateHasItsSeparatorsInColumnsThreeAndSix) {
    WriteFile(DataHost() / "dat0001.001", "x");
    std::string date;
    modify_date(std::string(kDataFolder) + "dat0001.001" + '\0', date);
    ASSERT_EQ(date.size(), 25u);
    EXPECT_EQ(date[2], '/');
    EXPECT_EQ(date[5], '/');
    // The date still holds the first file's value, so 25 blanks prove that a missing file
    // overwrites it.
    modify_date(std::string(kDataFolder) + "dat0002.001", date);
    EXPECT_EQ(date, std::string(25, ' '));
}

TEST_F(FileServices, WriteProtectionByPermissionBits) {
    const std::string plan = std::string(kDataFolder) + "plann";
    // The file is in capitals while the service is asked for "plann", so the lookup must ignore
    // case.
    WriteFile(DataHost() / "PLANN", "");
    EXPECT_EQ(Is_Projekt_Schreibgeschuzt(plan + '\0'), 0);
    EXPECT_EQ(Is_Projekt_Schreibgeschuzt(std::string(kDataFolder) + "plann1"), 0)
        << "missing file, writable folder";
    fs::permissions(DataHost() / "PLANN", fs::perms::owner_read);
    EXPECT_NE(Is_Projekt_Schreibgeschuzt(plan), 0);
    // Without write permission on the folder no file can be created there, so the missing
    // "plann1", unprotected above, now counts as protected.
    fs::permissions(DataHost(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NE(Is_Projekt_Schreibgeschuzt(std::string(kDataFolder) + "plann1"), 0);
    EXPECT_NE(Is_Projekt_Schreibgeschuzt("C:\\KORVANE\\W9\\D1\\plann1"), 0) << "no such project";
}

TEST_F(FileServices, UserNameAndDecimalSeparatorFromTheSettings) {
    std::string name;
    get_name(name);
    ASSERT_EQ(name.size(), 50u);
    EXPECT_NE(name.front(), ' ') << "the system's user";
    SetService("UserName", "  M\xfcller ");  // settings hold 850 text
    get_name(name);
    // Blanks on both sides of the setting go; the 6 characters left are padded with 44 blanks to
    // the fixed 50.
    EXPECT_EQ(name, "M\xfcller" + std::string(44, ' '));

    char separator = 0;
    punkt_line(separator);
    EXPECT_EQ(separator, '.');
    SetService("DecimalSeparator", ",");
    punkt_line(separator);
    EXPECT_EQ(separator, ',');
}

TEST_F(FileServices, PageNumberingIsKept) {
    int on = -1, page = -1;
    // A first argument of 1 reads and 0 writes; with nothing stored, the -1 values must give way
    // to the defaults 0 and 1.
    RW_Page_dbs(1, on, page);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(page, 1);
    on = 1;
    page = 17;
    RW_Page_dbs(0, on, page);
    // Cleared so that 1 and 17 can only come from what was stored.
    on = page = 0;
    RW_Page_dbs(1, on, page);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(page, 17);
}

}  // namespace
