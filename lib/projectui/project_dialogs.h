// The project dialogs: dialog 113 shows the current project, its change button opens dialog 114
// with the drives that hold projects and the projects of the chosen drive. The header mask reads
// the current project through the same routines, switches the project-change lock, and asks the
// temporary-save question (dialog 112) when the user leaves a position with Esc.
//
// Project n (1 to 80) on drive d: name file d + ":\KORVANE\W" + n + "\$.NAM" (first line the
// project name), data folder d + ":\KORVANE\W" + n + "\D1\" with the plan file "PLANN". Record 6
// of the control file "rechnen" holds the current data folder (16-bit length at byte 260, then
// the characters). Texts are OEM 850.
#pragma once

#include <string>
#include <vector>

inline constexpr int kProjectNameLength = 38;  // 37 characters and a closing zero
inline constexpr int kMaxProjectNumber = 80;

// A project as the dialogs show it: drive text ("C:" and a zero), name and number.
struct ProjectWords {
    char drive[3] = {};
    char name[kProjectNameLength] = {};
    int number = 0;
};

// The window-module words of the dialogs. The current data folder and the project-change lock
// are the window module's own (windowModule.dataFolder, windowModule.projectChangeLock).
struct ProjectDialogWords {
    ProjectWords shown;            // the project dialog 113 shows
    ProjectWords chosen;           // as dialog 114 returned it, or as read from the folder
    std::vector<int> projectList;  // project numbers of dialog 114's list, by list position
};
extern ProjectDialogWords projectDialogWords;

// Reads the data folder from record 6 of "rechnen" (current folder) and the project's drive,
// name and number; 1, or 0 when "rechnen" or the name file cannot be opened.
int ReadControlFileProject(char* driveText, char* name, int& number);
// Drive text, name (first line of the folder's "$.NAM", at most 37 characters, blank-padded and
// zero-terminated in 38) and number (the digits after "\W") of a data folder; 1, or 0 when the
// name file cannot be opened.
int ReadProjectFromFolder(const std::string& folder, char* driveText, char* name, int& number);
// The name of project n on the drive (38 characters, zero-terminated); 1, or 0 when missing.
int ReadProjectNameOnDrive(const char* driveText, int n, char* name);
// Makes project n of the drive the current one: record 6 of "rechnen", the window module's data
// folder and line 1 of "nampr.txt" (current folder). 1, or 0 when a file cannot be written.
int StoreProjectChoice(const char* driveText, const char* name, int n);
// False only when the drive is not ready (it has no folder on this machine).
bool DriveReady(char letter);

// Dialog 113: shows the current project, the change button opens dialog 114. 1 for OK (with
// the shown project possibly changed), 0 for cancel.
int CurrentProjectDlgProc();
// Dialog 114: drives and projects; 1 with the chosen project in projectDialogWords.chosen,
// 0 when cancelled or nothing could be chosen.
int SelectProjectDlgProc();
// The frame window's project command: dialog 113, then a different choice stored. Returns 1
// when a different project was chosen (the project-change event is due), else 0.
int ProjectCommand();

// Dialog 112, the temporary-save question: 1 when the user wants the temporary save.
int ShowTemporarySaveDialog();
// 0 clears, 1 sets the project-change lock; other values do nothing.
void SetStoreLockFlag(int flag);

// The drives that hold projects and the projects of one drive, as dialog 114 lists them.
std::vector<char> DrivesWithProjects();
std::vector<int> ProjectsOnDrive(char letter);
