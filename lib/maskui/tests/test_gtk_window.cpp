// The program window under the interactive front end, on a virtual display: the frame with its
// title and menu, the light-grey drawing area at the configured size, keys and mouse into the
// event queue, a screenshot, and the end through the chain. Skipped when Xvfb is not installed.
#include "lib/project/tests/start_fixture.h"

#include "lib/maskui/help_dialog.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "platform/resources/resources.h"
#include "platform/services/messages.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"

#include <gtk/gtk.h>
#include <gdk/gdk.h>
#include <gtk/gtktestutils.h>

#include <chrono>
#include <functional>
#include <map>
#include <csignal>
#include <sys/wait.h>
#include <thread>

// GTK keeps caches for the life of the process: no leak report at the end of this test.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

namespace kw = korvane::window;

std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t at = 0;
    while (at <= p.size()) {
        const std::size_t end = p.find(':', at);
        const fs::path candidate =
            fs::path(p.substr(at, end == std::string::npos ? std::string::npos : end - at)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {};
}

class InteractiveWindow : public StartFixture {
protected:
    // One virtual display for every test of the process: GTK keeps the display it opened first.
    static inline pid_t xvfb = 0;
    static inline std::string display;

    static void TearDownTestSuite() {
        if (xvfb > 0) {
            ::kill(xvfb, SIGTERM);
            ::waitpid(xvfb, nullptr, 0);
        }
        xvfb = 0;
    }

    void SetUp() override {
        const std::string server = FindProgram("Xvfb");
        if (server.empty()) GTEST_SKIP() << "Xvfb is not installed";
        StartFixture::SetUp();
        if (xvfb == 0) {
            int number = 90 + ::getpid() % 100;
            while (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
            display = ":" + std::to_string(number);
            xvfb = ::fork();
            if (xvfb == 0) {
                ::execl(server.c_str(), "Xvfb", display.c_str(), "-screen", "0", "1024x768x24",
                        "-nolisten", "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            const fs::path socket = "/tmp/.X11-unix/X" + display.substr(1);
            for (int i = 0; i < 100 && !fs::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start";
        }
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("KORVANE_FRONTEND", "gtk", 1);
        // Simulated input is sent as core X events, which GDK reads only in its core-device mode.
        ::setenv("GDK_CORE_DEVICE_EVENTS", "1", 1);
        WriteFile(settings / "korvane.ini",
                  "[Graphic]\r\nRes=0\r\nxpixels=640\r\nypixels=350\r\nx=640\r\ny=350\r\n");
    }

    void TearDown() override {
        if (xvfb > 0) {
            ResetChainServices();
            StartFixture::TearDown();
        }
        ::setenv("KORVANE_FRONTEND", "headless", 1);
    }
};

// The labels of the input-listing dialog as the window showed them.
std::string listingLabels;

// The frame window that the front end shows (window thread only).
GtkWidget* Frame() {
    GList* all = gtk_window_list_toplevels();
    GtkWidget* frame = nullptr;
    for (GList* l = all; l; l = l->next)
        if (gtk_widget_get_visible(GTK_WIDGET(l->data)) &&
            gtk_window_get_window_type(GTK_WINDOW(l->data)) == GTK_WINDOW_TOPLEVEL)
            frame = GTK_WIDGET(l->data);
    g_list_free(all);
    return frame;
}

void Collect(GtkWidget* widget, GType type, std::vector<GtkWidget*>& out) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) out.push_back(widget);
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* l = children; l; l = l->next) Collect(GTK_WIDGET(l->data), type, out);
        g_list_free(children);
    }
}

// Waits until the frame is shown and its drawing area laid out (a loaded machine may take a
// while); the area's place in the frame goes to x and y when they are given.
void WaitForTheFrame(kw::ProgramWindow& w, int* x = nullptr, int* y = nullptr) {
    bool shown = false;
    for (int i = 0; i < 400 && !shown; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        w.callOnWindowThread([&] {
            while (gtk_events_pending()) gtk_main_iteration();
            GtkWidget* frame = Frame();
            if (!frame || !gtk_widget_get_mapped(frame)) return;
            std::vector<GtkWidget*> areas;
            Collect(frame, GTK_TYPE_DRAWING_AREA, areas);
            shown = !areas.empty() && gtk_widget_get_mapped(areas[0]) &&
                    gtk_widget_get_allocated_width(areas[0]) > 1;
            if (shown && x && y) gtk_widget_translate_coordinates(areas[0], frame, 0, 0, x, y);
        });
    }
}

TEST_F(InteractiveWindow, FrameMenuSurfaceInputAndEnd) {
    std::string title, menuLabels;
    int areaWidth = 0, areaHeight = 0;
    int areaX = -1, areaY = -1;  // the drawing area's place in the frame
    const std::string cellText =
        "\x8e"  // Ä
        "gypten jq";
    std::vector<int> surfacePixels;  // the text cells' pixels of the surface (palette indexes)
    kw::CellRect textCells{};
    bool keySeen = false, mouseSeen = false, menuSeen = false;
    std::vector<int> typedCharacters;
    int frameX = -1, frameY = -1, frameWidth = 0, frameHeight = 0;
    int foreground = 0;
    int answer = 0;
    int listed = -1;
    std::string clipboard;
    const fs::path shot =
        fs::path(KORVANE_BIN_DIR).parent_path() / "test-output" / "gtk_window.png";
    fs::create_directories(shot.parent_path());
    fs::remove(shot);

    ChainServices services;
    services.foreground = [&] { ++foreground; };
    SetChainServices(services);

    auto frontEnd = kw::createFrontEnd("gtk");
    ASSERT_NE(frontEnd, nullptr) << "no interactive front end";
    const int code = kw::programWindow().run([&]() -> int {
        kw::ProgramWindow& w = kw::programWindow();
        iniqwwin("QUERSCHNITTE  V4.50", "K.731");
        // A line of cell text, as the mask engine writes it (three pixels below the cells' top).
        {
            kw::Surface& s = w.surface();
            std::lock_guard lock(s.lock());
            s.setTextColour(0);
            s.setTextBackground(-1);
            textCells = s.cellRect(10, 5, static_cast<int>(cellText.size()));
            s.outCellText(textCells.x1, textCells.y1 + 3, cellText, 3);
            for (int y = textCells.y1; y <= textCells.y2; ++y)
                for (int x = textCells.x1; x <= textCells.x2; ++x)
                    surfacePixels.push_back(s.getPixel(x, y));
        }
        WaitForTheFrame(w);
        w.callOnWindowThread([&] {
            while (gtk_events_pending()) gtk_main_iteration();
            GtkWidget* frame = Frame();
            if (!frame) return;
            title = gtk_window_get_title(GTK_WINDOW(frame));
            gtk_window_get_position(GTK_WINDOW(frame), &frameX, &frameY);
            gtk_window_get_size(GTK_WINDOW(frame), &frameWidth, &frameHeight);
            std::vector<GtkWidget*> bars, areas;
            Collect(frame, GTK_TYPE_MENU_BAR, bars);
            Collect(frame, GTK_TYPE_DRAWING_AREA, areas);
            if (!bars.empty()) {
                GList* items = gtk_container_get_children(GTK_CONTAINER(bars[0]));
                for (GList* l = items; l; l = l->next)
                    menuLabels +=
                        std::string(gtk_menu_item_get_label(GTK_MENU_ITEM(l->data))) + "|";
                g_list_free(items);
            }
            if (!areas.empty()) {
                areaWidth = gtk_widget_get_allocated_width(areas[0]);
                gtk_widget_translate_coordinates(areas[0], frame, 0, 0, &areaX, &areaY);
                areaHeight = gtk_widget_get_allocated_height(areas[0]);
                gtk_test_widget_send_key(areas[0], GDK_KEY_Return, static_cast<GdkModifierType>(0));
                // Typed characters by their key symbols, as a US layout gives them.
                const struct {
                    guint keyval;
                    guint state;
                } typed[] = {{GDK_KEY_Adiaeresis, 0},
                             {GDK_KEY_EuroSign, 0},
                             {GDK_KEY_udiaeresis, 0},
                             {GDK_KEY_Odiaeresis, GDK_SHIFT_MASK},
                             {GDK_KEY_adiaeresis, GDK_SHIFT_MASK}};
                for (const auto& t : typed) {
                    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
                    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(frame)));
                    event->key.keyval = t.keyval;
                    event->key.state = t.state;
                    event->key.time = GDK_CURRENT_TIME;
                    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(
                                                    gdk_display_get_default())));
                    gtk_widget_event(frame, event);
                    gdk_event_free(event);
                }
                GdkWindow* gw = gtk_widget_get_window(areas[0]);
                GdkWindow* top = gtk_widget_get_window(frame);
                if (GdkPixbuf* pixels = gdk_pixbuf_get_from_window(
                        top, 0, 0, gdk_window_get_width(top), gdk_window_get_height(top))) {
                    gdk_pixbuf_save(pixels, shot.c_str(), "png", nullptr, nullptr);
                    g_object_unref(pixels);
                }
                gdk_test_simulate_button(gw, 20, 20, 1, static_cast<GdkModifierType>(0),
                                         GDK_BUTTON_PRESS);
            }
        });
        // The key and the click reach the event queue.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while ((!keySeen || !mouseSeen) && std::chrono::steady_clock::now() < until) {
            auto e = w.events().wait(std::chrono::milliseconds(200));
            if (!e) continue;
            if (e->kind == kw::EventKind::Key && e->key.virtualKey == kw::vk::Return)
                keySeen = true;
            else if (e->kind == kw::EventKind::Key)
                typedCharacters.push_back(e->key.character);
            if (e->kind == kw::EventKind::Mouse && e->mouse.action == kw::MouseAction::LeftDown)
                mouseSeen = true;
            if (e->kind == kw::EventKind::Menu) menuSeen = true;
        }
        // A message box is a GTK dialog; the answer is the button pressed (pressed here
        // from a timer on the window thread).
        w.callOnWindowThread([] {
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    GList* all = gtk_window_list_toplevels();
                    for (GList* l = all; l; l = l->next)
                        if (GTK_IS_MESSAGE_DIALOG(l->data))
                            gtk_dialog_response(GTK_DIALOG(l->data), kw::answer::No);
                    g_list_free(all);
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        });
        kw::MessageBoxRequest request;
        request.text = "Frage";
        request.title = "Bemerkung";
        request.buttons = kw::MessageBoxButtons::YesNo;
        answer = w.messageBox(request);
        // The input-listing dialog shows the program and the position; its Abbrechen button
        // (pressed here from a timer) leaves the input out.
        w.callOnWindowThread([] {
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    GList* all = gtk_window_list_toplevels();
                    for (GList* l = all; l; l = l->next)
                        if (GTK_IS_DIALOG(l->data) && !GTK_IS_MESSAGE_DIALOG(l->data) &&
                            gtk_widget_get_visible(GTK_WIDGET(l->data))) {
                            std::vector<GtkWidget*> labels;
                            Collect(GTK_WIDGET(l->data), GTK_TYPE_LABEL, labels);
                            for (GtkWidget* label : labels)
                                listingLabels +=
                                    std::string(gtk_label_get_text(GTK_LABEL(label))) + "|";
                            gtk_dialog_response(GTK_DIALOG(l->data), 2);
                        }
                    g_list_free(all);
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        });
        listed = Create_Listen_der_Eingabe_Dialog("731", 1, "DECKE 4");
        // The clipboard text reaches the desktop's clipboard.
        w.setClipboardText(
            "Gr\x94\xe1"
            "e");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        w.callOnWindowThread([&] {
            if (gchar* text =
                    gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD))) {
                clipboard = text;
                g_free(text);
            }
        });
        Endmsk();
        Chai30("ENDE                          ");
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(foreground, 1);
    const std::string frameTitle =
        rt::cp850_to_utf8(korvane::resources::loadString(korvane::resources::kFrameTitleString));
    EXPECT_NE(title.find(frameTitle), std::string::npos) << title;
    EXPECT_NE(title.find("QUERSCHNITTE  V4.50"), std::string::npos) << title;
    EXPECT_FALSE(menuLabels.empty());
    EXPECT_EQ(areaWidth, 640);
    EXPECT_EQ(areaHeight, 350);
    EXPECT_TRUE(keySeen);
    // Typed characters come from the key's own symbol, whatever the desktop's layout: an Ä typed
    // on a US layout (without shift) arrives as Ä, ü as ü, Ö with shift as Ö, ä with shift (a layout
    // without the capital on that key) as Ä; the euro sign, which 850 lacks, gives no key.
    EXPECT_EQ(typedCharacters, (std::vector<int>{0x8E, 0x81, 0x99, 0x8E}));
    // The frame stands in the middle of Xvfb's 1024 x 768 screen (no window manager, so no
    // decorations).
    ASSERT_GT(frameWidth, 0);
    EXPECT_EQ(frameX, (1024 - frameWidth) / 2);
    EXPECT_EQ(frameY, (768 - frameHeight) / 2);
    EXPECT_TRUE(mouseSeen);
    (void)menuSeen;
    EXPECT_EQ(answer, kw::answer::No);
    EXPECT_EQ(listed, 0);
    EXPECT_NE(listingLabels.find("Programm K.731"), std::string::npos) << listingLabels;
    EXPECT_NE(listingLabels.find("Position DECKE 4"), std::string::npos) << listingLabels;
    EXPECT_NE(listingLabels.find("Abbrechen"), std::string::npos) << listingLabels;
    EXPECT_EQ(clipboard, "Größe");

    // The screenshot holds a light-grey block of the drawing area's size.
    ASSERT_TRUE(fs::exists(shot));
    GError* error = nullptr;
    GdkPixbuf* pixels = gdk_pixbuf_new_from_file(shot.c_str(), &error);
    ASSERT_NE(pixels, nullptr);
    const int stride = gdk_pixbuf_get_rowstride(pixels),
              channels = gdk_pixbuf_get_n_channels(pixels);
    const guchar* data = gdk_pixbuf_get_pixels(pixels);
    int grey = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(pixels); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(pixels); ++x) {
            const guchar* p = data + y * stride + x * channels;
            if (p[0] == 192 && p[1] == 192 && p[2] == 192) ++grey;
        }
    // The window shows the cell text pixel for pixel as the surface holds it: the glyphs that
    // the headless screens show whole are whole in the window too.
    ASSERT_GE(areaX, 0);
    ASSERT_GE(areaY, 0);
    int differing = 0, ink = 0;
    std::size_t k = 0;
    for (int y = textCells.y1; y <= textCells.y2; ++y)
        for (int x = textCells.x1; x <= textCells.x2; ++x, ++k) {
            const guchar* p = data + (areaY + y) * stride + (areaX + x) * channels;
            const bool black = p[0] == 0 && p[1] == 0 && p[2] == 0;
            if (surfacePixels[k] == 0) ++ink;
            if (black != (surfacePixels[k] == 0)) ++differing;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(differing, 0);
    g_object_unref(pixels);
    EXPECT_GE(grey, 640 * 350 - ink);  // all of the drawing area but the text's pixels
}

// Runs body in the program window of the interactive front end, set up as a program sets it up
// and ended through the chain; the program's exit code.
int RunInTheWindow(const std::function<void(kw::ProgramWindow&)>& body) {
    return kw::programWindow().run([&]() -> int {
        kw::ProgramWindow& w = kw::programWindow();
        iniqwwin("QUERSCHNITTE  V4.50", "K.731");
        body(w);
        Endmsk();
        Chai30("ENDE                          ");
        return 0;
    });
}

// The pixels of the frame's top window as the screen shows them (window thread only).
GdkPixbuf* FrameShot() {
    GtkWidget* frame = Frame();
    if (!frame) return nullptr;
    GdkWindow* top = gtk_widget_get_window(frame);
    return gdk_pixbuf_get_from_window(top, 0, 0, gdk_window_get_width(top),
                                      gdk_window_get_height(top));
}

// Lets the window thread run its loop for a while, so that it shows what was drawn.
void LetTheWindowShow(kw::ProgramWindow& w) {
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        w.callOnWindowThread([] {
            while (gtk_events_pending()) gtk_main_iteration();
        });
    }
}

// A redraw of the window converts only what changed: once the window shows the surface, a small
// box drawn on it costs the front end the box's pixels (not the window's), and the window then
// shows the box where the surface has it, with the pixels around it as they were.
TEST_F(InteractiveWindow, ARedrawConvertsOnlyWhatChanged) {
    std::uint64_t before = 0, after = 0;
    int areaX = -1, areaY = -1;
    int red = 0, grey = 0, others = 0;
    ASSERT_NE(kw::createFrontEnd("gtk"), nullptr) << "no interactive front end";
    const int code = RunInTheWindow([&](kw::ProgramWindow& w) {
        WaitForTheFrame(w, &areaX, &areaY);
        LetTheWindowShow(w);
        kw::Surface& s = w.surface();
        before = s.changedPixelsTaken();
        s.fillRect(100, 100, 109, 109, 12);
        LetTheWindowShow(w);
        after = s.changedPixelsTaken();
        w.callOnWindowThread([&] {
            GdkPixbuf* shot = FrameShot();
            if (!shot) return;
            const int stride = gdk_pixbuf_get_rowstride(shot),
                      channels = gdk_pixbuf_get_n_channels(shot);
            const guchar* data = gdk_pixbuf_get_pixels(shot);
            for (int y = 90; y < 120; ++y)
                for (int x = 90; x < 120; ++x) {
                    const guchar* p = data + (areaY + y) * stride + (areaX + x) * channels;
                    const bool inside = x >= 100 && x <= 109 && y >= 100 && y <= 109;
                    if (inside && p[0] == 255 && p[1] == 0 && p[2] == 0)
                        ++red;
                    else if (!inside && p[0] == 192 && p[1] == 192 && p[2] == 192)
                        ++grey;
                    else
                        ++others;
                }
            g_object_unref(shot);
        });
    });
    EXPECT_EQ(code, 0);
    ASSERT_GE(areaX, 0);
    // The window converted the surface once when it was shown, then the box alone.
    EXPECT_GE(before, 640u * 350u);
    EXPECT_EQ(after - before, 100u);
    EXPECT_EQ(red, 100);
    EXPECT_EQ(grey, 30 * 30 - 100);
    EXPECT_EQ(others, 0);
}

// Help in the window is one help, in its dialog: the dialog window shows the painted help
// lines above its own OK button, and the program window's surface keeps the mask under it
// (no second copy of the lines with a second OK button in the bottom rows).
TEST_F(InteractiveWindow, HelpStandsInItsDialogAloneAndNotOnTheMask) {
    static int faces = 0, buttons = 0, faceHeight = 0, faceWidth = 0;
    static std::vector<std::string> duringDialog;
    faces = buttons = faceHeight = faceWidth = 0;
    duringDialog.clear();
    int result = 0;
    std::vector<std::string> before, after;
    ASSERT_NE(kw::createFrontEnd("gtk"), nullptr) << "no interactive front end";
    const int code = RunInTheWindow([&](kw::ProgramWindow& w) {
        LetTheWindowShow(w);
        before = w.surface().screenText();
        // The dialog is looked at and its OK pressed from a timer on the window thread.
        w.callOnWindowThread([] {
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    duringDialog = kw::programWindow().surface().screenText();
                    GList* all = gtk_window_list_toplevels();
                    for (GList* l = all; l; l = l->next)
                        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) {
                            std::vector<GtkWidget*> areas, found;
                            Collect(GTK_WIDGET(l->data), GTK_TYPE_DRAWING_AREA, areas);
                            for (GtkWidget* a : areas) {
                                ++faces;
                                faceWidth = gtk_widget_get_allocated_width(a);
                                faceHeight = gtk_widget_get_allocated_height(a);
                            }
                            Collect(GTK_WIDGET(l->data), GTK_TYPE_BUTTON, found);
                            buttons += static_cast<int>(found.size());
                            gtk_dialog_response(GTK_DIALOG(l->data), kHelpButton);
                        }
                    g_list_free(all);
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        });
        SetHelpTextLine("Erste Zeile der Hilfe", 0);
        SetHelpTextLine("Zweite Zeile der Hilfe", 1);
        result = ShowHelpDialog(2, 21, 78, 2, 0, 0, 0, 0, "", 0);
        after = w.surface().screenText();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(result, kHelpButton);
    // The dialog: its painted lines (78 cells of 8 pixels wide, two rows of 14) and one button.
    EXPECT_EQ(faces, 1);
    EXPECT_EQ(faceWidth, 78 * 8 + 1);
    EXPECT_GE(faceHeight, 2 * 14);
    EXPECT_EQ(buttons, 1);
    // The mask under it as it was, while the dialog stood and after it.
    ASSERT_EQ(duringDialog.size(), 25u);
    EXPECT_EQ(duringDialog, before);
    EXPECT_EQ(after, before);
    for (const std::string& line : duringDialog)
        EXPECT_EQ(line.find("Zeile der Hilfe"), std::string::npos) << line;
}

// The current project's dialog lines its labels up with their values: "Laufwerk:" beside the
// drive and "Projekt:" beside the project's name, each pair on one line, the values one under
// the other.
TEST_F(InteractiveWindow, CurrentProjectDialogStandsItsValuesBesideTheirLabels) {
    struct Placed {
        int x = -1, y = -1;
    };
    static std::map<std::string, Placed> placed;
    placed.clear();
    ASSERT_NE(kw::createFrontEnd("gtk"), nullptr) << "no interactive front end";
    const int code = RunInTheWindow([&](kw::ProgramWindow& w) {
        LetTheWindowShow(w);
        w.callOnWindowThread([] {
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    GList* all = gtk_window_list_toplevels();
                    for (GList* l = all; l; l = l->next)
                        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) {
                            std::vector<GtkWidget*> labels;
                            Collect(GTK_WIDGET(l->data), GTK_TYPE_LABEL, labels);
                            for (GtkWidget* label : labels) {
                                int x = 0, y = 0;
                                gtk_widget_translate_coordinates(label, GTK_WIDGET(l->data), 0, 0,
                                                                 &x, &y);
                                placed[gtk_label_get_text(GTK_LABEL(label))] = {x, y};
                            }
                            gtk_dialog_response(GTK_DIALOG(l->data), 2);
                        }
                    g_list_free(all);
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        });
        kw::DialogRequest request;
        request.templateId = korvane::resources::kCurrentProjectDialog;
        request.values[1010] = "C:";
        request.values[1009] = "BEISPIELPROJEKT";
        w.dialog(request);
    });
    EXPECT_EQ(code, 0);
    for (const char* text : {"Laufwerk:", "C:", "Projekt:", "BEISPIELPROJEKT"})
        ASSERT_EQ(placed.count(text), 1u) << text;
    const Placed drive = placed["Laufwerk:"], driveValue = placed["C:"];
    const Placed project = placed["Projekt:"], name = placed["BEISPIELPROJEKT"];
    EXPECT_EQ(driveValue.y, drive.y);
    EXPECT_EQ(name.y, project.y);
    EXPECT_GT(project.y, drive.y);
    EXPECT_GT(driveValue.x, drive.x);
    EXPECT_EQ(project.x, drive.x);
    EXPECT_EQ(name.x, driveValue.x);
}

// The project choice opens on the drive and project the request chooses, as the headless front
// end takes them: the second project of the list stands chosen, and OK gives it back; a choice
// that is no entry of its list leaves the box without a chosen entry.
TEST_F(InteractiveWindow, ComboBoxesOpenOnTheEntryTheRequestChooses) {
    static std::map<int, int> shown;
    shown.clear();
    ASSERT_NE(kw::createFrontEnd("gtk"), nullptr) << "no interactive front end";
    kw::DialogResult result;
    const int code = RunInTheWindow([&](kw::ProgramWindow& w) {
        LetTheWindowShow(w);
        w.callOnWindowThread([] {
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    GList* all = gtk_window_list_toplevels();
                    for (GList* l = all; l; l = l->next)
                        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) {
                            std::vector<GtkWidget*> combos;
                            Collect(GTK_WIDGET(l->data), GTK_TYPE_COMBO_BOX, combos);
                            // Each box by the number of its entries: 2 drives, 3 projects.
                            for (GtkWidget* combo : combos)
                                shown[gtk_tree_model_iter_n_children(
                                    gtk_combo_box_get_model(GTK_COMBO_BOX(combo)), nullptr)] =
                                    gtk_combo_box_get_active(GTK_COMBO_BOX(combo));
                            gtk_dialog_response(GTK_DIALOG(l->data), 1);
                        }
                    g_list_free(all);
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        });
        kw::DialogRequest request;
        request.templateId = korvane::resources::kSelectProjectDialog;
        request.lists[1010] = {"[-C-]", "[-D-]"};
        request.lists[1011] = {"ERSTES PROJEKT", "ZWEITES PROJEKT", "DRITTES PROJEKT"};
        request.values[1010] = "7";
        request.values[1011] = "1";
        result = w.dialog(request);
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[2], -1);
    EXPECT_EQ(shown[3], 1);
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.values[1011], "1");
}

}  // namespace

namespace {

// The project choice shows a project's name whole in its box and clear of the box's arrow: in
// the dialog's pixels the name ends at least one character's width before the arrow begins
// ("BEISPIELPROJEKT" ran into it), in each box the longest entry chosen.
TEST_F(InteractiveWindow, ProjectChoiceShowsTheWholeNameBesideTheArrow) {
    struct Box {
        std::string text;
        int textRight = -1, arrowLeft = -1, charWidth = 0;
    };
    static std::vector<Box> boxes;
    boxes.clear();
    ASSERT_NE(kw::createFrontEnd("gtk"), nullptr) << "no interactive front end";
    const int code = RunInTheWindow([&](kw::ProgramWindow& w) {
        LetTheWindowShow(w);
        w.callOnWindowThread([] {
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    GList* all = gtk_window_list_toplevels();
                    for (GList* l = all; l; l = l->next)
                        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) {
                            GtkWidget* dialog = GTK_WIDGET(l->data);
                            if (GdkPixbuf* shot = gdk_pixbuf_get_from_window(
                                    gtk_widget_get_window(dialog), 0, 0,
                                    gdk_window_get_width(gtk_widget_get_window(dialog)),
                                    gdk_window_get_height(gtk_widget_get_window(dialog)))) {
                                const fs::path file = fs::path(KORVANE_BIN_DIR).parent_path() /
                                                      "test-output" / "project_choice.png";
                                fs::create_directories(file.parent_path());
                                gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr);
                                g_object_unref(shot);
                            }
                            std::vector<GtkWidget*> combos;
                            Collect(dialog, GTK_TYPE_COMBO_BOX, combos);
                            for (GtkWidget* combo : combos) {
                                Box b;
                                gchar* text =
                                    gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(combo));
                                b.text = text ? text : "";
                                g_free(text);
                                PangoContext* context = gtk_widget_get_pango_context(combo);
                                PangoFontMetrics* metrics = pango_context_get_metrics(
                                    context, pango_context_get_font_description(context),
                                    nullptr);
                                b.charWidth = PANGO_PIXELS(
                                    pango_font_metrics_get_approximate_char_width(metrics));
                                pango_font_metrics_unref(metrics);
                                // The box's dark columns inside its border: the arrow is the
                                // last group of them, the name the ones before.
                                GtkAllocation a;
                                gtk_widget_get_allocation(combo, &a);
                                GdkPixbuf* shot = gdk_pixbuf_get_from_window(
                                    gtk_widget_get_window(combo), a.x, a.y, a.width, a.height);
                                if (!shot) continue;
                                const int stride = gdk_pixbuf_get_rowstride(shot),
                                          channels = gdk_pixbuf_get_n_channels(shot);
                                const guchar* data = gdk_pixbuf_get_pixels(shot);
                                const int width = a.width, height = a.height;
                                std::vector<bool> dark(static_cast<std::size_t>(width));
                                for (int x = 4; x < width - 4; ++x)
                                    for (int y = 4; y < height - 4; ++y) {
                                        const guchar* p = data + y * stride + x * channels;
                                        if (p[0] + p[1] + p[2] < 3 * 110)
                                            dark[static_cast<std::size_t>(x)] = true;
                                    }
                                g_object_unref(shot);
                                int x = width - 1;
                                while (x > 0 && !dark[static_cast<std::size_t>(x)]) --x;
                                while (x > 0 && dark[static_cast<std::size_t>(x)]) --x;
                                b.arrowLeft = x + 1;
                                while (x > 0 && !dark[static_cast<std::size_t>(x)]) --x;
                                b.textRight = x;
                                boxes.push_back(b);
                            }
                            gtk_dialog_response(GTK_DIALOG(l->data), 2);
                        }
                    g_list_free(all);
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        });
        kw::DialogRequest request;
        request.templateId = korvane::resources::kSelectProjectDialog;
        request.lists[1010] = {"[-C-]"};
        request.lists[1011] = {"ZWEITES", "BEISPIELPROJEKT"};
        request.values[1010] = "0";
        request.values[1011] = "1";
        w.dialog(request);
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& b : boxes) {
        ASSERT_GT(b.charWidth, 0) << b.text;
        ASSERT_GT(b.textRight, 0) << b.text;
        EXPECT_GE(b.arrowLeft - b.textRight - 1, b.charWidth)
            << "\"" << b.text << "\" ends at " << b.textRight << ", the arrow begins at "
            << b.arrowLeft;
    }
}

}  // namespace
