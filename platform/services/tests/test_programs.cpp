// Starting the next program: only the suite's programs are started, by name from the program
// folder, with their arguments as given and never through a shell.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services/programs.h"
#include "runtime/program_end.h"
#include "services_fixture.h"

namespace {

class Programs : public ServicesFolder {
protected:
    void SetUp() override {
        ServicesFolder::SetUp();
        bin_ = root_ / "bin";
        // A stand-in that writes its arguments, one a line, into "args" of the folder it runs in;
        // and a program that is not one of the suite's, which would leave a mark.
        WriteStandIn("STAPEL", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > args\nexit 3\n");
        WriteStandIn("evil", "#!/bin/sh\ntouch \"" + (root_ / "marked").string() + "\"\n");
        WriteStandIn("evil.exe", "#!/bin/sh\ntouch \"" + (root_ / "marked").string() + "\"\n");
        SetService("ProgramFolder", bin_.string());
        fs::create_directories(root_ / "c" / "KORVANE" / "STAPEL");
    }
    void WriteStandIn(const std::string& name, const std::string& script) {
        WriteFile(bin_ / name, script);
        fs::permissions(bin_ / name, fs::perms::owner_all);
    }
    fs::path bin_;
};

TEST_F(Programs, NamesThatAreNotProgramsOfTheSuiteStartNothing) {
    for (const char* command : {"evil", "EVIL.EXE", "evil.exe VRAKO1", "sh -c evil", "/bin/sh evil",
                                "..\\STAPEL", "bin\\STAPEL", "STAPELX", "STAPEL.EXE.EXE", "", "   ",
                                "VRAKO1" /* a program of the suite, but not in the folder */}) {
        SCOPED_TRACE(command);
        EXPECT_NE(Run_Next_Program(command), 0);
        EXPECT_NE(Run_Next_Windows_Program(command), 0);
        EXPECT_EQ(Run_Marsenta_Rechenkern(command), -1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(root_ / "marked"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "args"));
}

TEST_F(Programs, ArgumentsGoToTheProgramAsTheyStandWithoutAShell) {
    ASSERT_EQ(
        rt::profile_write_string("korvane.ini", "WorkFolders", "STAPEL", "C:\\KORVANE\\STAPEL"), 0);
    const fs::path work = root_ / "c" / "KORVANE" / "STAPEL";
    // Case and the ".EXE" do not matter; the rest of the command is split at blanks.
    EXPECT_EQ(Run_Marsenta_Rechenkern(std::string("stapel.EXE /n  a;touch\tb $(x) *\0ignored", 36)),
              3);
    EXPECT_EQ(ReadFile(work / "args"), "/n\na;touch\nb\n$(x)\n*\n");
    EXPECT_FALSE(fs::exists(work / "b"));
}

TEST_F(Programs, NextProgramStartsInItsWorkFolderAndTheCallerGoesOn) {
    ASSERT_EQ(
        rt::profile_write_string("korvane.ini", "WorkFolders", "STAPEL", "C:\\KORVANE\\STAPEL"), 0);
    const fs::path args = root_ / "c" / "KORVANE" / "STAPEL" / "args";
    ASSERT_EQ(Run_Next_Program("STAPEL"), 0);
    for (int i = 0; i < 200 && !fs::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(fs::exists(args));

    // Split already: an argument with blanks reaches the program as one argument.
    fs::remove(args);
    ASSERT_EQ(Run_Next_Program(std::vector<std::string>{"stapel", "/prj", "Haus am See"}), 0);
    for (int i = 0; i < 200 && ReadFile(args) != "/prj\nHaus am See\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadFile(args), "/prj\nHaus am See\n");
    EXPECT_NE(Run_Next_Windows_Program(std::vector<std::string>{"evil", "x"}), 0);

    // A work folder that is not there: nothing is started, and the failure says why.
    ASSERT_EQ(rt::profile_write_string("korvane.ini", "WorkFolders", "STAPEL", "C:\\KORVANE\\NONE"),
              0);
    EXPECT_NE(Run_Next_Program("STAPEL"), 0);
    EXPECT_EQ(services::LastStartFailure().reason,
              services::StartFailure::Reason::WorkFolderMissing);
    EXPECT_EQ(services::LastStartFailure().program, "STAPEL");
    EXPECT_EQ(services::LastStartFailure().workFolder, "C:\\KORVANE\\NONE");

    // A work folder that climbs out of its drive or is a host folder: nothing is started there,
    // though the folder is there.
    const fs::path beside = root_ / "beside";
    fs::create_directories(beside);
    for (const std::string& folder : {std::string("C:\\..\\beside"), beside.string()}) {
        ASSERT_EQ(rt::profile_write_string("korvane.ini", "WorkFolders", "STAPEL", folder), 0);
        EXPECT_NE(Run_Next_Program("STAPEL"), 0) << folder;
        EXPECT_EQ(services::LastStartFailure().reason,
                  services::StartFailure::Reason::WorkFolderOffTheDrive)
            << folder;
        EXPECT_EQ(services::LastStartFailure().workFolder, folder);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(fs::is_empty(beside));
}

// A program that has taken an end signal starts no further program: the start stops it (it
// unwinds to its end), and on its way out a start is refused. A kernel it waits for gets the
// signal too, so that the wait ends with the kernel and nothing of it goes on writing.
TEST_F(Programs, AProgramThatTookAnEndSignalStartsNothingAndItsKernelEndsWithIt) {
    ASSERT_EQ(
        rt::profile_write_string("korvane.ini", "WorkFolders", "STAPEL", "C:\\KORVANE\\STAPEL"), 0);
    ASSERT_EQ(rt::profile_write_string("korvane.ini", "WorkFolders", "tirv2", "C:\\KORVANE\\STAPEL"),
              0);
    const fs::path work = root_ / "c" / "KORVANE" / "STAPEL";
    WriteStandIn("tirv2", "#!/bin/sh\necho started > kernel\nexec sleep 30\n");
    struct ProgramThread {
        ProgramThread() { rt::set_program_thread(true); }
        ~ProgramThread() {
            rt::clear_end_request();
            rt::set_program_thread(false);
        }
    } programThread;

    rt::request_end(SIGTERM);
    try {
        Run_Next_Program("STAPEL");
        ADD_FAILURE() << "the start did not stop the program";
    } catch (const rt::ProgramStopped& stopped) {
        EXPECT_EQ(stopped.code, 128 + SIGTERM);
    }
    EXPECT_NE(Run_Next_Program("STAPEL"), 0) << "a start on the way out";
    EXPECT_EQ(services::LastStartFailure().reason, services::StartFailure::Reason::EndSignal);
    EXPECT_EQ(Run_Marsenta_Rechenkern("STAPEL"), -1);

    // The kernel runs (it has begun), then the signal comes.
    rt::clear_end_request();
    rt::set_program_thread(true);
    const auto start = std::chrono::steady_clock::now();
    std::thread signal([&] {
        for (int i = 0; i < 500 && !fs::exists(work / "kernel"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        rt::request_end(SIGTERM);
    });
    bool stoppedThere = false;
    try {
        Run_Marsenta_Rechenkern("tirv2");
    } catch (const rt::ProgramStopped& stopped) {
        stoppedThere = stopped.code == 128 + SIGTERM;
    }
    signal.join();
    EXPECT_TRUE(stoppedThere) << "the program stops when its kernel has ended";
    EXPECT_TRUE(fs::exists(work / "kernel"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20))
        << "the kernel went on to its end";

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(work / "args")) << "STAPEL was started";
}

TEST_F(Programs, ProgramFolderDefaultsToTheRunningProgramsFolder) {
    ASSERT_EQ(rt::profile_delete_key("korvane.ini", "Services", "ProgramFolder"), 0);
    EXPECT_EQ(services::ProgramFolder(), fs::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace

namespace {

// The viewer's open window takes a listing only while the viewer that registered it still runs;
// the viewer takes what was queued for it.
TEST_F(Programs, ViewerWindowTakesTheFileOnlyWhileItsViewerRuns) {
    const fs::path settings = root_ / "settings";
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\KORVANE\\W1\\POS1") + '\0'), 0);  // no viewer
    // A registered viewer that runs (this process): the files go into its queue, which the
    // viewer takes whole.
    ASSERT_TRUE(services::RegisterViewerWindow());
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\KORVANE\\W1\\POS1") + '\0' + "rest"), 1);
    EXPECT_EQ(Run_MDI_Window("druck.lst"), 1);
    EXPECT_EQ(ReadFile(settings / "viewer.queue"), "C:\\KORVANE\\W1\\POS1\r\ndruck.lst\r\n");
    EXPECT_EQ(services::TakeViewerQueue(),
              (std::vector<std::string>{"C:\\KORVANE\\W1\\POS1", "druck.lst"}));
    EXPECT_TRUE(services::TakeViewerQueue().empty());
    EXPECT_FALSE(fs::exists(settings / "viewer.queue"));
    services::UnregisterViewerWindow();
    EXPECT_FALSE(fs::exists(settings / "viewer.window"));

    // Registrations that name no running viewer: nothing is taken and the registration goes,
    // so that the caller starts a viewer of its own.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string self = std::to_string(::getpid());
    for (const std::string& stale : {
             std::to_string(child) + " 12345\n",  // the viewer has gone
             self + " 1\n",                        // its number is now another process's
             self + "\n",                          // written without the start time
         }) {
        WriteFile(settings / "viewer.window", stale);
        EXPECT_EQ(Run_MDI_Window("druck.lst"), 0) << stale;
        EXPECT_FALSE(fs::exists(settings / "viewer.window")) << stale;
    }
    EXPECT_FALSE(fs::exists(settings / "viewer.queue"));
}

}  // namespace
