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
// else the last of the printed-output files). While its window is open the viewer is registered
// for the programs' windowed output: a listing they queue for it (Run_MDI_Window) is shown in the
// open window in place of the one before, and recorded as "Nvedit32 window" with its text.
#include "tools/standins/standin.h"

#include "tools/standins/listing_pages.h"
#include "tools/standins/listing_render.h"

#include "platform/services/programs.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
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
    // The position's name stands in columns 346 to 361 of its record; the name is a label, which
    // may hold any character, and is only compared with that field.
    const std::string key = rt::fixed(position, 16);
    int number = 0;
    for (std::size_t r = 0; r + 400 <= records.size(); r += 400) {
        if (records.compare(r + 345, 16, key) == 0) {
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
        std::error_code ec;
        if (rt::host_path(data + file, host) == rt::kIoOk &&
            std::filesystem::is_regular_file(host, ec))
            return host;
    }
    return {};
}

// A listing read and laid out on pages, or the problem that it could not be.
struct Listing {
    std::filesystem::path host;
    std::vector<viewer::Page> pages;
    std::string problem;
};

// The listing of the position FILE of the project FOLDER (850 texts), or, when the project has
// no such position, the file FOLDER\FILE itself (the print list).
Listing OpenListing(const std::string& folder, const std::string& file) {
    Listing listing;
    std::vector<std::string> lines;
    std::filesystem::path& host = listing.host;
    // A position's name is looked for in the plan first, so that it never names a file: a
    // position called like a file of the folder shows its own listing. FILE names a file of the
    // folder only as a plain name of a regular file: the PDF is written beside it, so "..", "."
    // or a subfolder never make it land outside the folder.
    std::error_code ec;
    if (folder.empty() || file.empty()) {
        listing.problem = "no listing named";
    } else if ((host = FindPositionListing(folder, file)).empty() &&
               (!rt::is_plain_file_name(file) ||
                rt::host_path(folder + "\\" + file, host) != rt::kIoOk ||
                !std::filesystem::is_regular_file(host, ec))) {
        listing.problem = "listing not found: " + rt::cp850_to_utf8(folder + "\\" + file);
    } else if (rt::read_text_file(host, lines) != rt::kIoOk) {
        listing.problem = "listing not found: " + rt::cp850_to_utf8(folder + "\\" + file);
        lines.clear();
    }
    // The listing on pages; its pictures lie beside it.
    listing.pages = viewer::LayOut(lines, host.parent_path(), viewer::kPageLines);
    return listing;
}

// The text the viewer records of a listing: its pages' plain text, or the problem.
std::vector<std::string> Shown(const Listing& listing) {
    return listing.problem.empty() ? viewer::PlainText(listing.pages)
                                   : std::vector<std::string>{listing.problem};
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

// The open window: its pages and the widgets that show them.
struct ViewerWindow {
    std::vector<viewer::Page> pages;
    GtkWidget* window = nullptr;
    GtkWidget* scroll = nullptr;
    GtkWidget* area = nullptr;
};

void ShowPages(ViewerWindow& v, const std::string& title, std::vector<viewer::Page> pages) {
    v.pages = std::move(pages);
    gtk_window_set_title(GTK_WINDOW(v.window), title.c_str());
    const double scale = (720 - 2 * kGap - 20) / viewer::kPageWidth;
    gtk_widget_set_size_request(
        v.area, 600,
        static_cast<int>(static_cast<double>(v.pages.size()) *
                             (viewer::kPageHeight * scale + kGap) +
                         kGap));
    // A new listing opens at its top, whatever the one before was scrolled to.
    GtkAdjustment* vertical = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(v.scroll));
    gtk_adjustment_set_value(vertical, gtk_adjustment_get_lower(vertical));
    gtk_widget_queue_draw(v.area);
}

// Every half second: the listings queued for the open window; the last one is shown.
gboolean TakeQueue(gpointer data) {
    ViewerWindow& v = *static_cast<ViewerWindow*>(data);
    for (const std::string& entry : services::TakeViewerQueue()) {
        // The project's folder and the position's name, which may itself hold a "\\": the first
        // cut after which the plan has such a position, else the file after the last "\\".
        std::size_t cut = entry.find_last_of('\\');
        for (std::size_t at = entry.find('\\'); at != std::string::npos && at < cut;
             at = entry.find('\\', at + 1)) {
            if (!FindPositionListing(entry.substr(0, at), entry.substr(at + 1)).empty()) {
                cut = at;
                break;
            }
        }
        const std::string folder = cut == std::string::npos ? std::string() : entry.substr(0, cut);
        const std::string file = cut == std::string::npos ? entry : entry.substr(cut + 1);
        const Listing listing = OpenListing(folder, file);
        std::vector<std::string> shown = Shown(listing);
        shown.insert(shown.begin(), rt::cp850_to_utf8(entry));
        standin::Record("Nvedit32 window", 0, nullptr, shown);
        ShowPages(v, "Nvedit32 - " + rt::cp850_to_utf8(file),
                  listing.problem.empty()
                      ? listing.pages
                      : viewer::LayOut({rt::utf8_to_cp850(listing.problem)}, {}, 1));
    }
    return G_SOURCE_CONTINUE;
}

gboolean DrawWindowPages(GtkWidget* widget, cairo_t* cr, gpointer data) {
    return DrawPages(widget, cr, &static_cast<ViewerWindow*>(data)->pages);
}

void ShowWindow(const std::string& title, const std::vector<viewer::Page>& pages) {
    ViewerWindow v;
    v.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(v.window), 720, 900);
    v.scroll = gtk_scrolled_window_new(nullptr, nullptr);
    v.area = gtk_drawing_area_new();
    g_signal_connect(v.area, "draw", G_CALLBACK(DrawWindowPages), &v);
    gtk_container_add(GTK_CONTAINER(v.scroll), v.area);
    gtk_container_add(GTK_CONTAINER(v.window), v.scroll);
    g_signal_connect(v.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    ShowPages(v, title, pages);
    gtk_widget_show_all(v.window);
    // Registered for the programs' windowed output while the window is open.
    const bool registered = services::RegisterViewerWindow();
    const guint timer = registered ? g_timeout_add(500, TakeQueue, &v) : 0;
    gtk_main();
    if (timer != 0) g_source_remove(timer);
    if (registered) services::UnregisterViewerWindow();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // A PDF above the file-size limit is a write that fails with its reason, told as any other;
    // the limit's signal does not end the viewer.
    rt::ignore_file_size_signal();
    const std::vector<std::string> args = standin::Arguments(argc, argv);
    const std::string folder = ToSystemName(standin::SwitchValue(args, "/prj"));
    const std::string file = ToSystemName(standin::SwitchValue(args, "/pos"));

    const Listing listing = OpenListing(folder, file);
    const std::vector<viewer::Page>& pages = listing.pages;
    const std::filesystem::path& host = listing.host;
    const std::string& problem = listing.problem;
    std::vector<std::string> shown = Shown(listing);
    const bool print = std::find(args.begin(), args.end(), "/p") != args.end();

#ifdef KORVANE_HAVE_GTK
    const bool window = WantWindow() && gtk_init_check(nullptr, nullptr);
#else
    (void)WantWindow;
    const bool window = false;
#endif
    // A PDF that cannot be written whole is told with the system's reason; the old one stays.
    bool written = true;
    if (problem.empty() && (print || !window)) {
        std::filesystem::path pdf = host;
        pdf += ".pdf";
        std::string reason;
        written = viewer::WritePdf(pages, pdf, &reason);
        shown.push_back(written ? "PDF " + pdf.filename().string()
                                : "PDF not written: " + pdf.string() + ": " + reason);
        if (!written)
            std::fprintf(stderr, "Nvedit32: PDF not written: %s: %s\n", pdf.c_str(),
                         reason.c_str());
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
    return written ? 0 : 1;
}
