// A position save killed at each write in turn: VRAKO1 saves a new position (its work file as
// position file 1, the description as file 0, the plan entry) and is killed by strace at the
// first, second, ... write, rename, truncate or removal it makes. After every kill each file of
// the project's data folder is either as it was before the save or as the whole save left it
// (a temporary file of the killed program may be left beside them), and the plan never names
// the new position without its complete files. The same for the existing position saved again,
// which also removes the files of its earlier listing.
//
// The listing programs the same way: VRAKO3 listing a calculated position and gremul2 listing and
// calculating a steel column, each killed at its first, second, ... write. After every kill the
// position's listing, its pictures and the plan are each as they were or as the whole run left
// them, the plan marks the new listing only when that listing is there whole, and a PDF that the
// viewer wrote is a whole PDF. The next run removes the new files the killed one left.
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO1, QXMAN.EXE, Nvedit32, STAPEL), the
// defaults file VRAKO1.DFT and the script below, then in DIR/c/KORVANE/VRAKO:
//   strace -f -e inject=write:signal=KILL:when=N BIN/VRAKO1
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "steel/column/tests/arb1_fixture.h"

#include "program_test_support.h"
#include "runtime/text_file.h"
#include "slope_input_script.h"

namespace fs = std::filesystem;

namespace {

const char* kWrites =
    "write,pwrite64,writev,rename,renameat,renameat2,unlink,unlinkat,ftruncate,truncate,link,"
    "linkat";

// The text with its dates and times ("dd/mm/yyyy hh:mm:ss", the save's own clock) blanked.
std::string WithoutTimes(std::string s) {
    static const std::regex stamp("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(s, stamp, "dd/mm/yyyy hh:mm:ss");
}

// The files of a folder by name, with their contents; temporary files of a save are left out.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename().string().find(".new") == std::string::npos)
            files[e.path().filename().string()] = WithoutTimes(Read(e.path()));
    return files;
}

class SaveKill : public ::testing::Test {
protected:
    fs::path root;

    void TearDown() override { RemoveSuiteFolder(root); }

    // A fresh suite folder with the defaults file; returns the data folder.
    fs::path Prepare(const std::string& name) {
        if (!root.empty()) RemoveSuiteFolder(root);  // the run before this one is looked at
        root = fs::temp_directory_path() / ("korvane-kill-" + std::to_string(getpid()) + name);
        fs::remove_all(root);
        const fs::path programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        EXPECT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0);
        // The defaults file: one record of the option word 40578.
        Write(root / "c" / "KORVANE" / "VRAKO" / "VRAKO1.DFT",
              std::string("\x4b\x04\x82\x9e\x00\x00\x04\x82", 8));
        Write(root / "run.script", script);
        const fs::path data = root / "c" / "KORVANE" / "W1" / "D1";
        // What a listing of the existing position left: the listing, its PDF, a picture and
        // its PNG.
        for (const char* f : {"dat0001.003", "dat0001.003.pdf", "dat0001.101", "dat0001.101.png"})
            Write(data / f, std::string("earlier ") + f);
        return data;
    }

    // The save's script: a new position POS2, or the existing POS1 saved again; and the
    // position's number.
    std::string script =
        "clock 2026-01-01 12:00:00\nkey Enter\ntype POS2\nkey Enter\nkey Enter\nkey PgDn\n"
        "key PgDn\nkey PgDn\nkey Esc\n";
    std::string position = "0002";
    bool openMarksThePlan = false;  // the existing position 1 is opened first

    // Runs the save whole, then killed at each of its writes, and checks the files each time.
    void KillTheSave();

    // VRAKO1 on the script under strace; kill > 0 kills it at that write. The exit code.
    int Run(int kill) {
        const std::string inject = kill > 0 ? std::string(" -e inject=") + kWrites +
                                                  ":signal=KILL:when=" + std::to_string(kill)
                                            : "";
        return Shell("cd '" + (root / "c" / "KORVANE" / "VRAKO").string() +
                     "' && ASAN_OPTIONS=detect_leaks=0 KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() +
                     "/out' KORVANE_STANDIN_LOG='" + root.string() +
                     "/standins.log' strace -f -qq -o '" + root.string() +
                     "/trace.txt' -e trace=" + kWrites + inject + " '" + root.string() +
                     "/bin/VRAKO1' > /dev/null 2> '" + root.string() + "/err.txt'");
    }
};

TEST_F(SaveKill, EveryFileIsAsItWasOrAsTheSaveLeftIt) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    KillTheSave();
}

// The existing position saved again from its edit menu ("Eingabe beenden"): its listing, the
// listing's PDF, the pictures and their PNGs go with the save, whole or not at all.
TEST_F(SaveKill, ResaveOfAnExistingPositionIsAsItWasOrAsTheSaveLeftIt) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    script =
        "clock 2026-01-01 12:00:00\nkey Down\nkey Enter\ntype POS1\nkey Enter\nkey Enter\n"
        "key PgDn\nkey PgDn\nkey PgDn\ntype 6\nkey Enter\nkey Esc\nkey Esc\n";
    position = "0001";
    openMarksThePlan = true;
    KillTheSave();
    const fs::path data = Prepare("-again");
    ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
    for (const char* f : {"dat0001.003", "dat0001.003.pdf", "dat0001.101", "dat0001.101.png"})
        EXPECT_FALSE(fs::exists(data / f)) << f << " of the earlier listing is left";
}

void SaveKill::KillTheSave() {

    // The save run to its end: what it leaves, and how many writes it makes.
    fs::path data = Prepare("-whole");
    const auto before = Files(data);
    ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
    const auto after = Files(data);
    const std::string work = "dat" + position + ".001", text = "dat" + position + ".000";
    ASSERT_TRUE(after.count(work)) << "the save wrote the position's work file";
    ASSERT_NE(after.at("PLANN"), before.at("PLANN"));
    int writes = 0;
    {
        const std::string trace = Read(root / "trace.txt");
        for (std::size_t at = 0; (at = trace.find('\n', at)) != std::string::npos; ++at) ++writes;
    }
    ASSERT_GT(writes, 5);

    int killed = 0;
    for (int k = 1; k <= writes + 5; ++k) {
        data = Prepare("-" + std::to_string(k));
        const int code = Run(k);
        if (code != 128 + 9 && code != 9) continue;  // this run met fewer writes
        ++killed;
        const auto now = Files(data);
        for (const auto& [name, bytes] : now) {
            const bool old = before.count(name) && before.at(name) == bytes;
            const bool saved = after.count(name) && after.at(name) == bytes;
            // Opening an existing position marks its plan record with the user who works on it
            // before the save: that record may be in between, the plan still whole.
            const bool marked = openMarksThePlan && name == "PLANN" &&
                                bytes.size() == before.at(name).size() &&
                                bytes.substr(400) == before.at(name).substr(400);
            EXPECT_TRUE(old || saved || marked)
                << "killed at write " << k << ": " << name << " is half written";
        }
        // A file is gone only when the whole save removes it too.
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(now.count(name) || !after.count(name))
                << "killed at write " << k << ": " << name << " is gone";
        if (now.at("PLANN") == after.at("PLANN")) {
            for (const std::string& file : {text, work}) {
                EXPECT_TRUE(now.count(file) && now.at(file) == after.at(file))
                    << "killed at write " << k << ": the plan names the position without " << file;
            }
        }
        fs::remove_all(root);
    }
    EXPECT_GT(killed, 5);
}


class ListingKill : public ::testing::Test {
protected:
    fs::path root, data, work;
    std::string program;
    std::string traced = kWrites;  // the calls strace writes into trace.txt
    std::string straceFlags;       // further options of strace (" -y": paths of descriptors)
    std::string injected = "KILL";  // the signal the injection sends

    void TearDown() override { fs::remove_all(root); }

    void Prepare(const std::string& name, const std::string& family) {
        if (!root.empty()) RemoveSuiteFolder(root);  // the run before this one is looked at
        root = fs::temp_directory_path() / ("korvane-listkill-" + std::to_string(getpid()) + name);
        fs::remove_all(root);
        const fs::path programs = root / "bin";
        fs::create_directories(programs);
        for (const char* p :
             {"VRAKO2", "VRAKO3", "gremul2", "tirv1", "tirv2", "STAPEL", "QXMAN.EXE", "Nvedit32"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / p, programs / p);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0);
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / family;
        Write(root / "run.script", "clock 2026-01-01 12:00:00\n");
    }

    // The program in its work folder, under strace; kill > 0 kills it at that write.
    int Run(int kill) {
        const std::string inject = kill > 0 ? std::string(" -e inject=") + kWrites + ":signal=" +
                                                  injected + ":when=" + std::to_string(kill)
                                            : "";
        return Shell("cd '" + work.string() + "' && ASAN_OPTIONS=detect_leaks=0 KORVANE_SETTINGS='" +
                     root.string() + "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" +
                     root.string() + "/run.script' KORVANE_OUTPUT='" + root.string() +
                     "/out' KORVANE_STANDIN_LOG='" + root.string() +
                     "/standins.log' strace -f -qq" + straceFlags + " -o '" + root.string() +
                     "/trace.txt' -e trace=" + traced + inject + " '" + root.string() + "/bin/" + program +
                     "' > /dev/null 2> '" + root.string() + "/err.txt'");
    }

    // The example position calculated (and listed) once by the chain, and the hand-over that
    // lists it with VRAKO3.
    void PrepareVrako3Listing(const std::string& name) {
        Prepare(name, "VRAKO");
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / "sberr.msk",
                      work / "sberr.msk", fs::copy_options::overwrite_existing);
        Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
        Write(work / "stap", BatchListBytes("K.731"));
        program = "VRAKO2";
        ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
        ASSERT_TRUE(fs::exists(work / "ARB8"));
        program = "VRAKO3";
        Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
    }

    // The pinned HEB 200 column handed over to gremul2 from its batch list.
    void PrepareGremul2Listing(const std::string& name) {
        Prepare(name, "GREMUL");
        program = "gremul2";
        Write(work / "arbi", HandOverText("K.385", "STAHLSTUETZEN", "GREMUL1"));
        Write(work / "stap", BatchListBytes("K.385"));
        Write(data / "dat0001.001", arb1_fixture::Bytes(arb1_fixture::PinnedHeb200()));
    }

    // The slope position HANG1 entered and listed once with its pictures, and tirv1's script to
    // list it again from the header mask. Returns the listing's name.
    std::string PrepareTirv1Listing(const std::string& name) {
        Prepare(name, "TIRV");
        program = "tirv1";
        std::vector<std::string> script = WholeInput();
        script.push_back("key Esc");
        std::string text = "clock 2026-01-01 12:00:00\n";
        for (const std::string& line : script) text += line + "\n";
        Write(root / "run.script", text);
        EXPECT_EQ(Run(0), 0) << Read(root / "err.txt");
        Write(root / "run.script",
              "clock 2026-01-01 12:00:00\ntype 4\nkey Enter\ntype HANG1\nkey Enter\n");
        return "dat0003.003";
    }

    // One whole run: the listing and each of its pictures (the files of the position's number
    // and an extension from 101) are put in place by a rename, and no wait for the disk names
    // any of them. Other files may keep their wait.
    void ExpectListingPutInPlaceWithoutWaitingForTheDisk(const std::string& listing) {
        traced = "fsync,fdatasync,sync_file_range,rename,renameat,renameat2";
        straceFlags = " -y";
        ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
        std::vector<std::string> names = {listing};
        const std::string stem = listing.substr(0, listing.size() - 3);  // "dat0001."
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string f = e.path().filename().string();
            if (f.size() == listing.size() && f.starts_with(stem + "1")) names.push_back(f);
        }
        ASSERT_GT(names.size(), 1u) << "the listing has its pictures";
        const std::string trace = Read(root / "trace.txt");
        for (const std::string& name : names)
            EXPECT_NE(trace.find("/" + name + "\""), std::string::npos)
                << name << " is put in place by a rename";
        std::istringstream lines(trace);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("sync") == std::string::npos) continue;
            for (const std::string& name : names) {
                EXPECT_EQ(line.find("/" + name), std::string::npos) << line;
            }
        }
    }

    // The program sent SIGTERM at each write in turn (below).
    void TermAtEachWrite(const std::string& listing);

    // Runs the program whole once, then killed at each write in turn (every write of the first
    // thirty, then spread over the rest), each time from the same files. A file that was there
    // before and after the whole run is there after every kill, as it was or as the run left it.
    void KillAtEachWrite(const std::string& listing = "dat0001.003", bool marksPlan = true) {
        const auto dataBefore = RawFiles(data), workBefore = RawFiles(work);
        ASSERT_TRUE(dataBefore.count(listing));
        ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
        const auto after = RawFiles(data);
        ASSERT_NE(after.at(listing), dataBefore.at(listing)) << "the run wrote a new listing";
        if (marksPlan) {
            ASSERT_NE(after.at("PLANN"), dataBefore.at("PLANN"));
        }
        int writes = 0;
        // strace counts a thread's calls of each traced call apart, so a kill takes effect only
        // up to the most calls of one kind that one thread makes in the whole run.
        int reachable = 0;
        {
            const std::string trace = Read(root / "trace.txt");
            writes = static_cast<int>(std::count(trace.begin(), trace.end(), '\n'));
            std::istringstream lines(trace);
            std::map<std::string, int> calls;  // by thread and call
            for (std::string line; std::getline(lines, line);) {
                const auto paren = line.find('(');
                if (paren != std::string::npos)
                    reachable = std::max(reachable, ++calls[line.substr(0, paren)]);
            }
        }
        ASSERT_GT(writes, 10);
        std::vector<int> kills;
        for (int k = 1; k <= std::min(writes, 30); ++k) kills.push_back(k);
        const int step = std::max(1, (writes - 30) / 30);
        for (int k = 31; k <= writes; k += step) kills.push_back(k);

        int killed = 0;
        for (int k : kills) {
            Restore(data, dataBefore);
            Restore(work, workBefore);
            const int code = Run(k);
            if (code != 128 + 9 && code != 9) continue;
            ++killed;
            const auto now = RawFiles(data);
            for (const auto& [name, bytes] : now) {
                if (name.find(".new") != std::string::npos || name.ends_with(".lck")) continue;
                if (name.ends_with(".pdf")) {
                    // The viewer's PDF differs from run to run by its date: it is whole or none.
                    EXPECT_TRUE(bytes.rfind("%PDF-", 0) == 0 &&
                                bytes.find("%%EOF") != std::string::npos)
                        << "killed at write " << k << ": " << name << " is half written";
                    continue;
                }
                const bool old = dataBefore.count(name) && dataBefore.at(name) == bytes;
                const bool whole = after.count(name) && after.at(name) == bytes;
                EXPECT_TRUE(old || whole)
                    << "killed at write " << k << ": " << name << " is half written ("
                    << bytes.size() << " bytes)";
            }
            for (const auto& [name, bytes] : dataBefore) {
                if (after.count(name) && name.find(".new") == std::string::npos &&
                    !name.ends_with(".lck")) {
                    EXPECT_TRUE(now.count(name))
                        << "killed at write " << k << ": " << name << " is gone";
                }
            }
            if (now.at("PLANN") != dataBefore.at("PLANN")) {
                EXPECT_TRUE(now.count(listing) && now.at(listing) == after.at(listing))
                    << "killed at write " << k << ": the plan marks a listing that is not whole";
            }
        }
        // Every kill that strace can make takes effect.
        EXPECT_EQ(killed, std::count_if(kills.begin(), kills.end(),
                                        [&](int k) { return k <= reachable; }));
        EXPECT_GE(killed, 6);

        // The next whole run leaves no new file of a killed one behind.
        Restore(work, workBefore);
        ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
        for (const auto& [name, bytes] : RawFiles(data))
            EXPECT_EQ(name.find(".new"), std::string::npos) << name << " is left behind";
    }
};

// The program run whole once, then sent SIGTERM at its first, second, ... write (strace gives
// each of its threads, and each program it starts, the signal at their write of that count).
// Every run that the signal reached ends with exit code 143 and leaves the position free; each
// file is as it was or as the whole run left it, and no new file of the run is left. A thread
// that took the signal puts no file in place and starts nothing after it (no rename, no link,
// no new process); once the end hooks have let the position go, the program writes
// nothing more to the project or the work folder.
void ListingKill::TermAtEachWrite(const std::string& listing) {
    const auto dataBefore = RawFiles(data), workBefore = RawFiles(work);
    traced = std::string(kWrites) + ",clone,clone3,vfork,execve";
    straceFlags = " -y";
    ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
    const auto after = RawFiles(data);
    ASSERT_NE(after.at(listing), dataBefore.at(listing)) << "the run wrote a new listing";
    int writes = 0;
    {
        std::istringstream lines(Read(root / "trace.txt"));
        for (std::string line; std::getline(lines, line);)
            if (line.find(" write(") != std::string::npos) ++writes;
    }
    ASSERT_GT(writes, 10);
    std::vector<int> kills;
    for (int k = 1; k <= std::min(writes, 12); ++k) kills.push_back(k);
    for (int k = 13; k <= writes; k += std::max(1, (writes - 12) / 12)) kills.push_back(k);

    injected = "TERM";
    int termed = 0;
    for (int k : kills) {
        SCOPED_TRACE("SIGTERM at write " + std::to_string(k));
        Restore(data, dataBefore);
        Restore(work, workBefore);
        fs::remove(root / "standins.log");
        const int code = Run(k);

        // The trace by thread: the program's own threads, not those of the programs it started.
        struct Call {
            std::string thread, text;
        };
        std::vector<Call> calls;
        std::set<std::string> started;  // threads that run another program
        {
            std::istringstream lines(Read(root / "trace.txt"));
            bool first = true;
            for (std::string line; std::getline(lines, line);) {
                // "<thread> <call>", the thread's number padded with blanks to a width.
                const std::size_t blank = line.find(' ');
                const std::size_t text = line.find_first_not_of(' ', blank);
                if (text == std::string::npos) continue;
                Call call{line.substr(0, blank), line.substr(text)};
                if (call.text.starts_with("execve(") && !std::exchange(first, false))
                    started.insert(call.thread);
                calls.push_back(std::move(call));
            }
        }
        std::set<std::string> signalled;  // the program's threads that took the signal
        bool released = false;            // the hooks let the position go after the signal
        for (const Call& call : calls) {
            if (started.count(call.thread)) continue;
            const std::string& c = call.text;
            if (c.starts_with("--- SIGTERM")) signalled.insert(call.thread);
            if (signalled.empty()) continue;
            const bool lockFile = c.find(".lck") != std::string::npos;
            if (signalled.count(call.thread)) {
                const bool inPlace = c.starts_with("rename") || c.starts_with("link");
                // A new process (a thread of the program's own is no start).
                const bool start = (c.starts_with("clone") &&
                                    c.find("CLONE_THREAD") == std::string::npos) ||
                                   c.starts_with("vfork");
                EXPECT_FALSE((inPlace && !lockFile) || start)
                    << "after the signal, by the thread that took it: " << c;
            }
            if (released && !lockFile && !c.starts_with("---") &&
                (c.find(data.string()) != std::string::npos ||
                 c.find(work.string()) != std::string::npos))
                ADD_FAILURE() << "after the position was let go: " << c;
            if (lockFile && c.starts_with("unlink")) released = true;
        }
        if (signalled.empty()) continue;  // the signal reached only a program it started
        ++termed;

        EXPECT_EQ(code, 128 + SIGTERM) << Read(root / "err.txt");
        const auto now = RawFiles(data);
        for (const auto& [name, bytes] : now) {
            EXPECT_FALSE(name.ends_with(".lck")) << name << ": the position is held";
            EXPECT_EQ(name.find(".new"), std::string::npos) << name << " is left behind";
            if (name.ends_with(".pdf")) {
                // The viewer started before the signal: its PDF is whole or none.
                EXPECT_TRUE(bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF") != std::string::npos)
                    << name << " is half written";
                continue;
            }
            const bool old = dataBefore.count(name) && dataBefore.at(name) == bytes;
            const bool whole = after.count(name) && after.at(name) == bytes;
            EXPECT_TRUE(old || whole) << name << " is half written (" << bytes.size() << " bytes)";
        }
        for (const auto& [name, bytes] : RawFiles(work))
            EXPECT_EQ(name.find(".new"), std::string::npos) << name << " is left behind";
        if (now.at("PLANN") != dataBefore.at("PLANN")) {
            EXPECT_TRUE(now.count(listing) && now.at(listing) == after.at(listing))
                << "the plan marks a listing that is not whole";
        }
    }
    EXPECT_GE(termed, 6);
}

TEST_F(ListingKill, Vrako3ObeysAnEndSignalAtEachWrite) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    PrepareVrako3Listing("-vrako3-term");
    if (HasFatalFailure()) return;
    Write(data / "dat0001.003", "the earlier listing\r\n");
    TermAtEachWrite("dat0001.003");
}

TEST_F(ListingKill, Gremul2ObeysAnEndSignalAtEachWrite) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    PrepareGremul2Listing("-gremul2-term");
    Write(data / "dat0001.003", "the earlier listing\r\n");
    TermAtEachWrite("dat0001.003");
}

TEST_F(ListingKill, Vrako3LeavesTheEarlierOrTheNewListing) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    // The example position calculated (and listed) once by the chain, then an earlier listing.
    PrepareVrako3Listing("-vrako3");
    if (HasFatalFailure()) return;
    Write(data / "dat0001.003", "the earlier listing\r\n");
    std::string plan = Read(data / "PLANN");
    plan[2] = '0';  // the plan as it was before the first listing
    Write(data / "PLANN", plan);
    KillAtEachWrite();
}

// The listing, its plot metafiles (and their picture) and the hand-over are made again from the
// position's data, or live only for the chain: VRAKO3 puts each in place by a rename without
// waiting for the disk (no fsync), where it waited four times before. Of the screen settings
// "bconf", which every program start reads, its pictures change only the picture cell window,
// which each picture sets before it is drawn: the new file is renamed into place without a wait
// where the file system writes it before the rename takes effect (ext4, btrfs, tmpfs), and with
// one elsewhere, so that a crash of the system never leaves the settings empty.
TEST_F(ListingKill, Vrako3PutsItsListingPicturesAndHandOverInPlaceWithoutWaitingForTheDisk) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    PrepareVrako3Listing("-vrako3-disk");
    if (HasFatalFailure()) return;
    traced = "fsync,fdatasync,sync_file_range,rename,renameat,renameat2";
    straceFlags = " -y";
    ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
    const std::string trace = Read(root / "trace.txt");
    for (const char* name : {"dat0001.003\"", "dat0001.101\"", "dat0001.102\"", "VRAKO/arbi\""})
        EXPECT_NE(trace.find(name), std::string::npos) << name << " is put in place by a rename";
    int bconfSyncs = 0, bconfRenames = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("rename") != std::string::npos && line.find("VRAKO/bconf\"") != std::string::npos)
            ++bconfRenames;
        if (line.find("sync") == std::string::npos) continue;
        EXPECT_NE(line.find("/VRAKO/bconf.new"), std::string::npos) << line;
        ++bconfSyncs;
    }
    EXPECT_GT(bconfRenames, 0) << "the pictures set their cell windows\n" << trace;
    EXPECT_EQ(bconfSyncs, rt::renames_in_order(work) ? 0 : bconfRenames) << trace;
}

TEST_F(ListingKill, Gremul2LeavesTheEarlierOrTheNewListing) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    PrepareGremul2Listing("-gremul2");
    Write(data / "dat0001.003", "the earlier listing\r\n");
    KillAtEachWrite();
}

// gremul2's and tirv1's listings and pictures are made again from the position's data, as
// VRAKO3's are: put in place by a rename without waiting for the disk.
TEST_F(ListingKill, Gremul2AndTirv1PutTheirListingAndPicturesInPlaceWithoutWaitingForTheDisk) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    {
        SCOPED_TRACE("gremul2");
        PrepareGremul2Listing("-gremul2-disk");
        ExpectListingPutInPlaceWithoutWaitingForTheDisk("dat0001.003");
    }
    {
        SCOPED_TRACE("tirv1");
        const std::string listing = PrepareTirv1Listing("-tirv1-disk");
        if (HasFailure()) return;
        ExpectListingPutInPlaceWithoutWaitingForTheDisk(listing);
    }
}

}  // namespace

namespace {

TEST_F(ListingKill, Tirv1ListingLeavesTheEarlierOrTheNewListingAndPictures) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    // The slope position HANG1 entered and listed once with its pictures; then an earlier
    // listing of other text, and the listing asked for again from the header mask.
    const std::string listing = PrepareTirv1Listing("-tirv1");
    if (HasFailure()) return;
    ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
    ASSERT_TRUE(fs::exists(data / listing));
    int pictures = 0;
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().starts_with("dat0003.1")) ++pictures;
    ASSERT_GT(pictures, 0) << "the listing has its pictures";
    Write(data / listing, "the earlier listing\r\n");
    KillAtEachWrite(listing, false);
}

}  // namespace
