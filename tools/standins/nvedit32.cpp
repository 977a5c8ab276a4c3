// Stand-in for the text viewer, a small viewer of the suite's listings. Called as
//   Nvedit32 [/p] /s PROGRAM /prj FOLDER /pos FILE   or   Nvedit32 [/p] /prj FOLDER /pos FILE
// it reads the listing FOLDER\FILE, interprets its control lines (headings, lines kept together,
// table heads, the ends of listing parts, announced pictures) and lays it out on pages: with a
// display it shows the pages in a window; headless, or when asked for print output with "/p", it
// writes them as a PDF file beside the listing (the listing's name with ".pdf"). It records the
// call and the shown text after it (pictures as "[Bild NAME]", then the PDF written). The chain
// names a position's listing by the project (drive, ":\" and the project's name in the
// catalogue) and the position's name: then the viewer finds the project's data folder through
// the catalogue, the position's number through its plan, and shows its listing file (index 3,
// else the last of the printed-output files).
#include "tools/standins/standin.h"

#include "tools/standins/listing_pages.h"
#include "tools/standins/listing_render.h"

#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/text_file.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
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
constexpr double kGap = 12.0;

gboolean DrawPages(GtkWidget* widget, cairo_t* cr, gpointer data) {
    const auto& pages = *static_cast<const std::vector<viewer::Page>*>(data);
    const double width = gtk_widget_get_allocated_width(widget);
    const double scale = std::max(0.3, (width - 2 * kGap) / viewer::kPageWidth);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_paint(cr);
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        cairo_save(cr);
        cairo_translate(cr, kGap, kGap + p * (viewer::kPageHeight * scale + kGap));
        cairo_scale(cr, scale, scale);
        viewer::DrawPage(cr, pages[static_cast<std::size_t>(p)], p + 1, count);
        cairo_restore(cr);
    }
    return FALSE;
}

void ShowWindow(const std::string& title, const std::vector<viewer::Page>& pages) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), 720, 900);
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* area = gtk_drawing_area_new();
    const double scale = (720 - 2 * kGap - 20) / viewer::kPageWidth;
    gtk_widget_set_size_request(
        area, 600,
        static_cast<int>(static_cast<double>(pages.size()) * (viewer::kPageHeight * scale + kGap) +
                         kGap));
    g_signal_connect(area, "draw", G_CALLBACK(DrawPages),
                     const_cast<std::vector<viewer::Page>*>(&pages));
    gtk_container_add(GTK_CONTAINER(scroll), area);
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
    // The listing on pages; its pictures lie beside it.
    const std::vector<viewer::Page> pages =
        viewer::LayOut(lines, host.parent_path(), viewer::kPageLines);
    std::vector<std::string> shown =
        problem.empty() ? viewer::PlainText(pages) : std::vector<std::string>{problem};
    const bool print = std::find(args.begin(), args.end(), "/p") != args.end();

#ifdef KORVANE_HAVE_GTK
    const bool window = WantWindow() && gtk_init_check(nullptr, nullptr);
#else
    (void)WantWindow;
    const bool window = false;
#endif
    if (problem.empty() && (print || !window)) {
        std::filesystem::path pdf = host;
        pdf += ".pdf";
        shown.push_back(viewer::WritePdf(pages, pdf) ? "PDF " + pdf.filename().string()
                                                     : "PDF not written: " + pdf.string());
    }
    standin::Record("Nvedit32", argc, argv, shown);
#ifdef KORVANE_HAVE_GTK
    if (window)
        ShowWindow("Nvedit32 - " + rt::cp850_to_utf8(file),
                   problem.empty() ? pages : viewer::LayOut({rt::utf8_to_cp850(problem)}, {}, 1));
#endif
    // cairo's and fontconfig's caches are given back, so that a leak check sees none.
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
