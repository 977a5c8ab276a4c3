// The hand-over file "arbi": written and read back, the reader's cuts, and the lock that a
// follow-on program takes when it reads and releases when it writes.
#include "lib/project/followon_position.h"

#include <sys/wait.h>
#include <unistd.h>

#include "position_fixture.h"

#include "lib/project/chain.h"
#include "platform/services/locks.h"
#include "platform/window/program_window.h"
#include "runtime/text_file.h"

namespace {

struct Arbi {
    char name[16], flags[20], text1[50], text2[50], text3[34], file1[14], code[5], catalogue[5],
        title[50];
    char file3[14], file2[14], stem[14], folder[80], line19[80], line20[14];
    std::int16_t status[15] = {};
    float reals[15] = {};
    int number = 0, line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0,
        line20Length = -1;
    Arbi() { std::memset(this, ' ', offsetof(Arbi, status)); }
};

class Followon : public PositionFixture {
protected:
    std::vector<std::vector<std::string>> started;

    void SetUp() override {
        PositionFixture::SetUp();
        ChainServices s;
        s.foreground = [] {};
        s.viewerWindow = [](const std::string&) { return 0; };
        s.start = [this](const std::vector<std::string>& argv, bool) {
            started.push_back(argv);
            return 0;
        };
        SetChainServices(s);
        WriteFile(work / "arbi", "");
    }
    void TearDown() override {
        ResetChainServices();
        PositionFixture::TearDown();
    }

    static void Put(char* field, std::size_t n, const std::string& text) {
        std::memcpy(field, rt::fixed(text, n).data(), n);
    }

    static Arbi Sample() {
        Arbi a;
        Put(a.name, 16, "WALL 3");
        Put(a.flags, 20, "11000010000000000000");
        for (int k = 0; k < 15; ++k) a.status[k] = static_cast<std::int16_t>(k + 1);
        a.reals[0] = 1.0f;
        Put(a.text1, 50, "first text");
        Put(a.text2, 50, "second text");
        Put(a.text3, 34, "third text");
        Put(a.file1, 14, "dat0012.001");
        Put(a.code, 5, "K.731");
        Put(a.catalogue, 5, "K.731");
        Put(a.title, 50, "Stahlbeton");
        Put(a.file3, 14, "dat0012.003");
        Put(a.file2, 14, "dat0012.002");
        Put(a.stem, 14, "dat0012.");
        Put(a.line19, 80, "VRAKO1");
        Put(a.line20, 14, "spare");
        a.number = 12;
        a.line5 = 1;
        a.familyIndex = 2;
        return a;
    }

    void Write(const Arbi& a, int pathIndex = 2, const std::string& folder = "") {
        Plsir(7, a.name, a.number, a.line5, a.flags, a.status, a.reals, a.text1, a.text2, a.text3,
              a.file1, a.code, a.catalogue, a.title, a.file3, a.file2, a.stem, a.familyIndex,
              pathIndex, static_cast<int>(folder.size()), folder.c_str(), 6, a.line19, a.line20);
    }

    Arbi Read() {
        Arbi b;
        Pllir(7, b.name, b.number, b.line5, b.flags, b.status, b.text1, b.text2, b.text3, b.file1,
              b.code, b.catalogue, b.title, b.file3, b.file2, b.stem, b.familyIndex, b.folderLength,
              b.folder, b.line19Length, b.line19, b.line20Length, b.line20);
        return b;
    }

    std::vector<std::string> ArbiLines() {
        std::vector<std::string> lines;
        rt::read_text_file(work / "arbi", lines);
        return lines;
    }
};

#define EXPECT_FIELD(a, b, f) \
    EXPECT_EQ(std::string(a.f, sizeof a.f), std::string(b.f, sizeof b.f)) << #f

TEST_F(Followon, WrittenAndReadBack) {
    const Arbi a = Sample();
    Write(a);
    const std::vector<std::string> lines = ArbiLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1].substr(0, 10), "    1    2");
    EXPECT_EQ(lines[2].substr(0, 20), "     1.000     0.000");
    EXPECT_EQ(lines[3], "   12");
    EXPECT_EQ(lines[17], data.string() + "/");
    EXPECT_EQ(lines[18], "VRAKO1");

    const Arbi b = Read();
    EXPECT_FIELD(a, b, name);
    EXPECT_FIELD(a, b, flags);
    EXPECT_FIELD(a, b, text1);
    EXPECT_FIELD(a, b, text2);
    EXPECT_FIELD(a, b, text3);
    EXPECT_FIELD(a, b, file1);
    EXPECT_FIELD(a, b, code);
    EXPECT_FIELD(a, b, catalogue);
    EXPECT_FIELD(a, b, title);
    EXPECT_FIELD(a, b, file3);
    EXPECT_FIELD(a, b, file2);
    EXPECT_FIELD(a, b, stem);
    EXPECT_FIELD(a, b, line20);
    EXPECT_EQ(b.number, 12);
    EXPECT_EQ(b.line5, 1);
    EXPECT_EQ(b.familyIndex, 2);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(b.status[k], k == 12 ? 4 : a.status[k]) << k;
    EXPECT_EQ(std::string(b.folder, static_cast<std::size_t>(b.folderLength)), data.string() + "/");
    EXPECT_EQ(std::string(b.line19, static_cast<std::size_t>(b.line19Length)), "VRAKO1");
    EXPECT_EQ(b.line20Length, 5);
    // Status value 2 is not 1: not view-only.
    EXPECT_EQ(comdru.param[26], 0);
}

TEST_F(Followon, ReaderCutsTextsAndIgnoresTheMarker) {
    Arbi a = Sample();
    Put(a.text1, 50, std::string("abc") + '\0');
    Put(a.name, 16, std::string("PO") + '\x01' + "S");
    a.status[1] = 1;  // handed on for viewing only
    Write(a, 0, "/elsewhere/D9/");
    // "K.731" where the marker stands; no line 20.
    std::vector<std::string> lines = ArbiLines();
    lines[1].replace(60, 5, "K.731");
    lines.pop_back();
    rt::write_text_file(work / "arbi", lines);

    Arbi b = Read();
    EXPECT_EQ(std::string(b.text1, 50), "abc" + std::string(46, ' ') + ".");
    EXPECT_EQ(std::string(b.name, 16), "PO" + std::string(14, ' '));
    EXPECT_EQ(b.status[12], 4);
    EXPECT_EQ(b.status[13], 14);
    EXPECT_EQ(std::string(b.folder, static_cast<std::size_t>(b.folderLength)), "/elsewhere/D9/");
    EXPECT_EQ(b.line20Length, -1);  // kept as the caller set it
    EXPECT_EQ(std::string(b.line20, 14), std::string(14, ' '));
    EXPECT_EQ(comdru.param[26], 1);
    EXPECT_EQ(comdru.param[29], 1);
}

TEST_F(Followon, FollowOnProgramLocksWhenItReadsAndReleasesWhenItWrites) {
    programFlags.followOn = 1;
    const fs::path other = root / "P2" / "D1";
    fs::create_directories(other);
    const Arbi a = Sample();
    Write(a, 0, "C:\\P2\\D1\\");

    Arbi b = Read();
    // The project's folder comes from "arbi"; the position is locked under the user's name.
    EXPECT_EQ(std::string(allgpf.pathText[1], static_cast<std::size_t>(allgpf.pathLength[1])),
              "C:\\P2\\D1\\");
    services::LockHolder holder;
    ASSERT_TRUE(services::ReadLockHolder(12, other.string() + "/", holder));
    EXPECT_EQ(holder.user, "anna");

    // Ldatena: file 1 into the work folder.
    WriteFile(other / "dat0012.001", "work");
    compos.number = 12;
    int status = -1;
    Ldatena(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(work / "arb1"), "work");

    // Plsir at the end lets the position go.
    Write(b, 2);
    EXPECT_FALSE(services::ReadLockHolder(12, other.string() + "/", holder));
    EXPECT_TRUE(started.empty());
}

TEST_F(Followon, PositionHeldByAnotherUserHandsOverToTheBatchProgram) {
    const Arbi a = Sample();
    Write(a, 0, "C:\\D1\\");
    // A program of bernd's on another host holds it.
    WriteFile(data / "pos0012.lck", "user=bernd\r\nhost=elsewhere\r\nprocess=1\r\n");
    SetUser("anna");
    programFlags.followOn = 1;
    bool worked = false;
    int code = 0;
    try {
        Read();
        worked = true;
    } catch (const rt::ProgramEnded& end) {
        code = end.code;
    }
    EXPECT_FALSE(worked);
    EXPECT_NE(code, 0) << "a refused program ends with a code other than 0";
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0][0], "STAPEL");
    EXPECT_EQ(messages.size(), 1u);
    services::LockHolder holder;
    ASSERT_TRUE(services::ReadLockHolder(12, data.string() + "/", holder));
    EXPECT_EQ(holder.user, "bernd");
}

}  // namespace

namespace {

// The same user's position held by a live program outside the chain (a second program started
// on it): the lock is not taken, the user is told and the batch program takes over.
TEST_F(Followon, PositionHeldByALiveProgramOfTheSameUserIsRefused) {
    const Arbi a = Sample();
    Write(a, 0, "C:\\D1\\");
    SetUser("anna");
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(gate[1]);
        if (LockPosition(12, "anna", data.string() + "/") != 0) _exit(1);
        char c;
        while (read(gate[0], &c, 1) > 0) {}
        _exit(0);
    }
    close(gate[0]);
    services::LockHolder held;
    for (int k = 0; k < 500 && !services::ReadLockHolder(12, data.string() + "/", held); ++k)
        usleep(10000);
    ASSERT_EQ(held.process, holder);

    programFlags.followOn = 1;
    bool worked = false;
    try {
        Read();
        worked = true;
    } catch (const rt::ProgramEnded&) {}
    close(gate[1]);
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_FALSE(worked);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0][0], "STAPEL");
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_TRUE(services::ReadLockHolder(12, data.string() + "/", held));
    EXPECT_EQ(held.process, holder) << "the lock stays the running program's";
}

}  // namespace

namespace {

// A follow-on program refuses a handed-over data folder off the drive map, and any reader a
// position name that cannot serve as a name (only blanks, "." or "..", a control character): the
// user is told the file, the value and why, nothing is locked or taken over, and the program
// ends with exit code 1.
TEST_F(Followon, FolderOffTheDriveMapOrNameThatIsNoNameIsRefused) {
    // The work folder is one folder below drive C's root; the folder beside the drive.
    const fs::path esc = root.parent_path() / (root.filename().string() + "-esc");
    fs::create_directories(esc);
    struct Case {
        const char* folder;
        const char* name;
        bool followOn;
        const char* why;
    };
    const std::string beside = "..\\..\\" + esc.filename().string() + "\\";
    const std::string host = esc.string() + "/";
    const Case cases[] = {
        {beside.c_str(), "WALL 3", true, "verl\x84sst"},
        {"C:\\..\\esc\\", "WALL 3", true, "verl\x84sst"},
        {host.c_str(), "WALL 3", true, "Ordner des Rechners"},
        {"E:\\KORVANE\\W1\\D1\\", "WALL 3", true, "nicht eingerichtet"},
        {"C:\\D1\\", "..", true, "bezeichnen Ordner"},
        {"C:\\D1\\", "a\x7f" "b", true, "Steuerzeichen (Code 127)"},
        {"C:\\D1\\", "", true, "Leerzeichen"},
        {"C:\\D1\\", "..", false, "bezeichnen Ordner"},  // the save of an input program
        {"C:\\D1\\", "POS\x7f", false, "Steuerzeichen (Code 127)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + c.name);
        messages.clear();
        programFlags.followOn = c.followOn ? 1 : 0;
        Arbi a = Sample();
        Put(a.name, 16, c.name);
        Write(a, 0, c.folder);
        const std::string before(allgpf.pathText[1], 80);
        int code = -1;
        try {
            Read();
        } catch (const rt::ProgramEnded& e) {
            code = e.code;
        }
        EXPECT_EQ(code, 1);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(work.string() + "/arbi"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.why), std::string::npos) << messages[0];
        if (std::string(c.name) == "WALL 3") {
            EXPECT_NE(messages[0].find(c.folder), std::string::npos) << messages[0];
        }
        EXPECT_EQ(std::string(allgpf.pathText[1], 80), before);
        EXPECT_TRUE(fs::is_empty(esc));
        EXPECT_TRUE(fs::is_empty(data));
        EXPECT_TRUE(started.empty());
    }
    fs::remove_all(esc);
}

}  // namespace

namespace {

// A position's name is a label: one that an earlier build stored with characters that no file's
// name may hold is read as it stands, and the follow-on program takes its position (by number).
TEST_F(Followon, NameWithCharactersOfPathsIsReadAsItStands) {
    programFlags.followOn = 1;
    for (const char* name : {"TR 1/2", "a\\b", "C:x", "A*B?", "\"<>|\"", "..\\..\\x"}) {
        SCOPED_TRACE(name);
        messages.clear();
        Arbi a = Sample();
        Put(a.name, 16, name);
        Write(a, 0, "C:\\D1\\");
        const Arbi b = Read();
        EXPECT_FIELD(a, b, name);
        EXPECT_EQ(b.number, 12);
        ASSERT_TRUE(messages.empty()) << messages[0];
        services::LockHolder holder;
        EXPECT_TRUE(services::ReadLockHolder(12, data.string() + "/", holder));
        Write(b, 2);  // the position let go
        EXPECT_FALSE(services::ReadLockHolder(12, data.string() + "/", holder));
    }
}

}  // namespace
