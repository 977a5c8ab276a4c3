// Stand-in for the text viewer. Called as
//   Nvedit32 [/p] /s PROGRAM /prj FOLDER /pos FILE   or   Nvedit32 [/p] /prj FOLDER /pos FILE
// it shows the listing FOLDER\FILE: with a display in a window with the text, headless as a
// copy into the record after the line of the call. The chain names a position's listing by the
// project (drive, ":\" and the project's name in the catalogue) and the position's name: then the
// viewer finds the project's data folder through the catalogue, the position's number through
// its plan, and shows its listing file (index 3, else the last of the printed-output files).
#include "tools/standins/standin.h"

#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/text_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef KORVANE_HAVE_GTK
#include <gtk/gtk.h>
#endif

namespace {

// Arguments come as UTF-8; the system's names are 850 text.
std::string ToSystemName(const std::string& arg) {
    const std::string oem = rt::utf8_to_cp850(arg);
    if (rt::cp850_to_utf8(oem) == arg) return oem;
    return rt::cp1252_to_cp850(arg);  // not UTF-8: the Windows code page of the chain
}

// The listing of position `position` of the project that the catalogue of the drive names
// `project` ("C:\NAME"); empty when there is none.
std::filesystem::path FindPositionListing(const std::string& project, const std::string& position) {
    if (project.size() < 4 || project[1] != ':' || project[2] != '\\') return {};
    const std::string drive = project.substr(0, 2);
    const std::string name = project.substr(3);
    std::filesystem::path catalogue;
    std::vector<std::string> lines;
    if (rt::host_path(drive + "\\KORVANE\\cpr00000.000", catalogue) != rt::kIoOk ||
        rt::read_text_file(catalogue, lines) != rt::kIoOk)
        return {};
    std::string projectFolder;
    bool named = false;
    for (const std::string& line : lines) {
        const std::string value =
            line.size() > 19 ? std::string(rt::trimmed(line.substr(19))) : std::string();
        if (line.rfind("$NAME:", 0) == 0) named = value == name;
        if (line.rfind("$PFAD:", 0) == 0 && named) {
            projectFolder = value;
            break;
        }
    }
    if (projectFolder.empty() || projectFolder.find("..") != std::string::npos) return {};
    const std::string data = drive + "\\KORVANE\\" + projectFolder + "D1\\";
    std::filesystem::path plan;
    if (rt::host_path(data + "PLANN", plan) != rt::kIoOk) return {};
    std::ifstream in(plan, std::ios::binary);
    const std::string records((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    const std::string key = rt::fixed(position, 16);
    int number = 0;
    for (std::size_t r = 0; r + 400 <= records.size(); r += 400) {
        if (records.substr(r, 400).find(key) != std::string::npos) {
            number = static_cast<int>(r / 400) + 1;
            break;
        }
    }
    if (number == 0) return {};
    // The listing file, else the last printed-output file (indexes 101 to 999).
    std::vector<int> indexes{3};
    for (int index = 999; index >= 101; --index) indexes.push_back(index);
    for (int index : indexes) {
        char file[24];
        std::snprintf(file, sizeof file, "dat%04d.%03d", number, index);
        std::filesystem::path host;
        if (rt::host_path(data + file, host) == rt::kIoOk && std::filesystem::exists(host))
            return host;
    }
    return {};
}

bool WantWindow() {
    const char* fe = std::getenv("KORVANE_FRONTEND");
    if (fe && std::strcmp(fe, "headless") == 0) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

#ifdef KORVANE_HAVE_GTK
void ShowWindow(const std::string& title, const std::vector<std::string>& lines) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), 720, 560);
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* view = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
    gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text.c_str(), -1);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_container_add(GTK_CONTAINER(window), scroll);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = standin::Arguments(argc, argv);
    const std::string folder = ToSystemName(standin::SwitchValue(args, "/prj"));
    const std::string file = ToSystemName(standin::SwitchValue(args, "/pos"));

    std::vector<std::string> lines;
    std::string problem;
    std::filesystem::path host;
    if (folder.empty() || file.empty()) {
        problem = "no listing named";
    } else if ((rt::host_path(folder + "\\" + file, host) != rt::kIoOk ||
                !std::filesystem::exists(host)) &&
               (host = FindPositionListing(folder, file)).empty()) {
        problem = "listing not found: " + rt::cp850_to_utf8(folder + "\\" + file);
    } else if (rt::read_text_file(host, lines) != rt::kIoOk) {
        problem = "listing not found: " + rt::cp850_to_utf8(folder + "\\" + file);
        lines.clear();
    }
    std::vector<std::string> utf8;
    for (const std::string& l : lines) utf8.push_back(rt::cp850_to_utf8(l));

#ifdef KORVANE_HAVE_GTK
    if (WantWindow() && gtk_init_check(nullptr, nullptr)) {
        const std::vector<std::string> shown =
            problem.empty() ? utf8 : std::vector<std::string>{problem};
        standin::Record("Nvedit32", argc, argv,
                        problem.empty() ? std::vector<std::string>{} : shown);
        ShowWindow("Nvedit32 - " + rt::cp850_to_utf8(file), shown);
        return 0;
    }
#else
    (void)WantWindow;
#endif
    if (!problem.empty()) utf8 = {problem};
    standin::Record("Nvedit32", argc, argv, utf8);
    return 0;
}
