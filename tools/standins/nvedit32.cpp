// Stand-in for the text viewer. Called as
//   Nvedit32 [/p] /s PROGRAM /prj FOLDER /pos FILE   or   Nvedit32 [/p] /prj FOLDER /pos FILE
// it shows the listing FOLDER\FILE: with a display in a window with the text, headless as a
// copy into the record after the line of the call.
#include "tools/standins/standin.h"

#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/text_file.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef KORVANE_HAVE_GTK
#include <gtk/gtk.h>
#endif

namespace {

// Arguments come as UTF-8; the system's names are 850 text.
std::string ToSystemName(const std::string& arg)
{
    const std::string oem = rt::utf8_to_cp850(arg);
    if (rt::cp850_to_utf8(oem) == arg) return oem;
    return rt::cp1252_to_cp850(arg);   // not UTF-8: the Windows code page of the chain
}

bool WantWindow()
{
    const char* fe = std::getenv("KORVANE_FRONTEND");
    if (fe && std::strcmp(fe, "headless") == 0) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

#ifdef KORVANE_HAVE_GTK
void ShowWindow(const std::string& title, const std::vector<std::string>& lines)
{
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

int main(int argc, char** argv)
{
    const std::vector<std::string> args = standin::Arguments(argc, argv);
    const std::string folder = ToSystemName(standin::SwitchValue(args, "/prj"));
    const std::string file = ToSystemName(standin::SwitchValue(args, "/pos"));

    std::vector<std::string> lines;
    std::string problem;
    std::filesystem::path host;
    if (folder.empty() || file.empty()) {
        problem = "no listing named";
    } else if (rt::host_path(folder + "\\" + file, host) != rt::kIoOk ||
               rt::read_text_file(host, lines) != rt::kIoOk) {
        problem = "listing not found: " + rt::cp850_to_utf8(folder + "\\" + file);
        lines.clear();
    }
    std::vector<std::string> utf8;
    for (const std::string& l : lines) utf8.push_back(rt::cp850_to_utf8(l));

#ifdef KORVANE_HAVE_GTK
    if (WantWindow() && gtk_init_check(nullptr, nullptr)) {
        const std::vector<std::string> shown = problem.empty() ? utf8 : std::vector<std::string>{problem};
        standin::Record("Nvedit32", argc, argv, problem.empty() ? std::vector<std::string>{} : shown);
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
