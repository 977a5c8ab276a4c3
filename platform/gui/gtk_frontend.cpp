// The interactive front end: a GTK window with the frame's title and menu, the program's
// surface drawn at its pixel size, the timer, message boxes and dialogs as GTK dialogs, and
// the clipboard. Keys and mouse go into the program window's event queue as the PC keyboard
// and mouse would give them. Chosen by chooseFrontEnd() when a display is there.
#ifdef KORVANE_HAVE_GTK

#include "platform/resources/resources.h"
#include "platform/window/events.h"
#include "platform/window/front_end.h"
#include "platform/window/palette.h"
#include "platform/window/program_window.h"
#include "platform/gui/outline_font.h"
#include "platform/window/screen_font.h"
#include "runtime/codepage.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace korvane::window {
namespace {

std::string Utf8(const std::string& oem) { return rt::cp850_to_utf8(oem); }

// A menu text with "&" before its hotkey letter as a GTK mnemonic ("_"); "&&" is an "&".
std::string Mnemonic(const std::string& oem) {
    const std::string text = Utf8(oem);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (text[i] == '&')
            out += '_';
        else if (text[i] == '_')
            out += "__";
        else if (text[i] == '\t')
            out += "    ";
        else
            out += text[i];
    }
    return out;
}

// The key name of a GDK key (see keyByName), without modifiers; empty for a key the programs
// do not know (a lone modifier, a dead key).
std::string KeyName(guint keyval, bool& isCharacter) {
    isCharacter = false;
    static const std::map<guint, const char*> names = {
        {GDK_KEY_Return, "Enter"},
        {GDK_KEY_Escape, "Esc"},
        {GDK_KEY_Tab, "Tab"},
        {GDK_KEY_ISO_Left_Tab, "Tab"},
        {GDK_KEY_BackSpace, "Backspace"},
        {GDK_KEY_Up, "Up"},
        {GDK_KEY_Down, "Down"},
        {GDK_KEY_Left, "Left"},
        {GDK_KEY_Right, "Right"},
        {GDK_KEY_Page_Up, "PgUp"},
        {GDK_KEY_Page_Down, "PgDn"},
        {GDK_KEY_Home, "Home"},
        {GDK_KEY_End, "End"},
        {GDK_KEY_Insert, "Ins"},
        {GDK_KEY_Delete, "Del"},
        {GDK_KEY_KP_Add, "KP+"},
        {GDK_KEY_KP_Subtract, "KP-"},
        {GDK_KEY_KP_Multiply, "KP*"},
        {GDK_KEY_KP_Divide, "KP/"},
        {GDK_KEY_KP_Decimal, "KP."},
        {GDK_KEY_KP_Separator, "KP."},
        {GDK_KEY_KP_Enter, "KPEnter"},
        {GDK_KEY_space, "Space"},
        {GDK_KEY_KP_Up, "Up"},
        {GDK_KEY_KP_Down, "Down"},
        {GDK_KEY_KP_Left, "Left"},
        {GDK_KEY_KP_Right, "Right"},
        {GDK_KEY_KP_Home, "Home"},
        {GDK_KEY_KP_End, "End"},
        {GDK_KEY_KP_Page_Up, "PgUp"},
        {GDK_KEY_KP_Page_Down, "PgDn"},
        {GDK_KEY_KP_Insert, "Ins"},
        {GDK_KEY_KP_Delete, "Del"},
    };
    if (auto it = names.find(keyval); it != names.end()) return it->second;
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12)
        return "F" + std::to_string(keyval - GDK_KEY_F1 + 1);
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9)
        return "KP" + std::to_string(keyval - GDK_KEY_KP_0);
    const gunichar ch = gdk_keyval_to_unicode(keyval);
    if (ch < 32 || ch == 127) return {};
    std::string utf8;
    rt::append_utf8(utf8, static_cast<char32_t>(ch));
    isCharacter = true;
    return utf8;
}

// n palette indexes as the pixels of a cairo RGB24 image row.
void ToImageRow(const std::uint8_t* from, std::uint32_t* to, int n) {
    for (int x = 0; x < n; ++x) {
        const Rgb c = kPalette[from[x] & 15];
        to[x] = (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
    }
}

class GtkFrontEnd : public FrontEnd {
public:
    const char* name() const override { return "gtk"; }

    void run(ProgramWindow& window) override {
        window_ = &window;
        BuildWindow();
        poll_ = g_timeout_add(20, &GtkFrontEnd::OnPoll, this);
        Refresh();
        gtk_main();
        if (poll_) g_source_remove(poll_);
        poll_ = 0;
        StopTimer();
        if (notice_) gtk_widget_destroy(notice_);
        if (frame_) gtk_widget_destroy(frame_);
        frame_ = nullptr;
        if (image_) cairo_surface_destroy(image_);
        image_ = nullptr;
        while (gtk_events_pending()) gtk_main_iteration();
        window_ = nullptr;
    }

    int messageBox(const MessageBoxRequest& request) override {
        GtkMessageType type = GTK_MESSAGE_OTHER;
        switch (request.icon) {
            case MessageBoxIcon::Information:
                type = GTK_MESSAGE_INFO;
                break;
            case MessageBoxIcon::Question:
                type = GTK_MESSAGE_QUESTION;
                break;
            case MessageBoxIcon::Warning:
                type = GTK_MESSAGE_WARNING;
                break;
            case MessageBoxIcon::Error:
                type = GTK_MESSAGE_ERROR;
                break;
            case MessageBoxIcon::None:
                break;
        }
        GtkWidget* box = gtk_message_dialog_new(Parent(), GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE,
                                                "%s", Utf8(request.text).c_str());
        gtk_window_set_title(GTK_WINDOW(box), Utf8(request.title).c_str());
        gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER_ON_PARENT);
        const std::vector<int> answers = messageBoxAnswers(request.buttons);
        for (int a : answers) gtk_dialog_add_button(GTK_DIALOG(box), ButtonText(a), a);
        gtk_dialog_set_default_response(GTK_DIALOG(box), defaultAnswer(request));
        int result = gtk_dialog_run(GTK_DIALOG(box));
        gtk_widget_destroy(box);
        if (result < 0) {
            // Closed without a button: Cancel where there is one, else the default answer.
            result = defaultAnswer(request);
            for (int a : answers)
                if (a == answer::Cancel || a == answer::No) result = a;
        }
        return result;
    }

    DialogResult dialog(const DialogRequest& request) override {
        DialogResult result;
        result.values = request.values;
        const resources::DialogTemplate* tpl = resources::findDialog(request.templateId);
        std::string title = request.title;
        if (title.empty() && tpl) title = tpl->title;
        GtkWidget* dlg = gtk_dialog_new();
        // Every dialog opens centred on the frame (what the dialogs' Center_Window asks for).
        gtk_window_set_position(GTK_WINDOW(dlg), GTK_WIN_POS_CENTER_ON_PARENT);
        gtk_window_set_title(GTK_WINDOW(dlg), Utf8(title).c_str());
        gtk_window_set_modal(GTK_WINDOW(dlg), TRUE);
        if (Parent()) gtk_window_set_transient_for(GTK_WINDOW(dlg), Parent());
        GtkWidget* grid = gtk_grid_new();
        gtk_grid_set_row_spacing(GTK_GRID(grid), 6);
        gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
        gtk_container_set_border_width(GTK_CONTAINER(grid), 10);
        gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dlg))), grid, TRUE, TRUE,
                           0);

        std::map<int, GtkWidget*> edits, combos;
        int row = 0;
        bool anyButton = false;
        if (tpl) {
            // The items stand as the template lays them out: its rows from the top (items less
            // than half a line apart share a row), in each row from the left, so that a label
            // stands beside its value; an item alone in its row takes the whole width.
            std::vector<std::vector<const resources::DialogItem*>> rows;
            {
                std::vector<const resources::DialogItem*> shown;
                for (const resources::DialogItem& item : tpl->items)
                    if (item.kind == resources::ItemKind::Label ||
                        item.kind == resources::ItemKind::Edit ||
                        item.kind == resources::ItemKind::ComboBox ||
                        item.kind == resources::ItemKind::ListBox)
                        shown.push_back(&item);
                std::stable_sort(shown.begin(), shown.end(),
                                 [](const auto* a, const auto* b) { return a->y < b->y; });
                for (const resources::DialogItem* item : shown) {
                    if (rows.empty() || item->y - rows.back().front()->y > 4) rows.emplace_back();
                    rows.back().push_back(item);
                }
                for (auto& r : rows)
                    std::stable_sort(r.begin(), r.end(),
                                     [](const auto* a, const auto* b) { return a->x < b->x; });
            }
            int columns = 2;
            for (const auto& r : rows) columns = std::max(columns, static_cast<int>(r.size()));
            auto attach = [&](const resources::DialogItem& item, GtkWidget* widget) {
                for (std::size_t r = 0; r < rows.size(); ++r)
                    for (std::size_t c = 0; c < rows[r].size(); ++c)
                        if (rows[r][c] == &item) {
                            const bool alone = rows[r].size() == 1;
                            gtk_grid_attach(GTK_GRID(grid), widget, alone ? 0 : static_cast<int>(c),
                                            static_cast<int>(r), alone ? columns : 1, 1);
                        }
            };
            row = static_cast<int>(rows.size());
            for (const resources::DialogItem& item : tpl->items) {
                auto value = request.values.find(item.id);
                const std::string text = value != request.values.end() ? value->second : item.text;
                switch (item.kind) {
                    case resources::ItemKind::Label: {
                        GtkWidget* label = gtk_label_new(Utf8(text).c_str());
                        gtk_widget_set_halign(label, GTK_ALIGN_START);
                        attach(item, label);
                        break;
                    }
                    case resources::ItemKind::Edit: {
                        GtkWidget* entry = gtk_entry_new();
                        gtk_entry_set_text(GTK_ENTRY(entry), Utf8(text).c_str());
                        attach(item, entry);
                        edits[item.id] = entry;
                        break;
                    }
                    case resources::ItemKind::ComboBox:
                    case resources::ItemKind::ListBox: {
                        GtkWidget* combo = gtk_combo_box_text_new();
                        int entries = 0;
                        if (auto list = request.lists.find(item.id); list != request.lists.end())
                            for (const std::string& entry : list->second) {
                                gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo),
                                                               Utf8(entry).c_str());
                                ++entries;
                            }
                        // The entry the request chooses (its index); none when the request
                        // gives one that is no entry; the first when it gives none.
                        int active = 0;
                        if (value != request.values.end()) {
                            const std::string& chosen = value->second;
                            const bool digits =
                                !chosen.empty() && chosen.size() < 6 &&
                                std::all_of(chosen.begin(), chosen.end(), [](char c) {
                                    return std::isdigit(static_cast<unsigned char>(c)) != 0;
                                });
                            active = digits && std::stoi(chosen) < entries ? std::stoi(chosen) : -1;
                        }
                        gtk_combo_box_set_active(GTK_COMBO_BOX(combo), active);
                        attach(item, combo);
                        // The box is wider than its longest entry by two characters, so that
                        // the entry stands clear of the arrow (on its own the box ends the
                        // longest entry right at the arrow).
                        gtk_widget_show_all(combo);  // a hidden widget has no size
                        int least = 0, natural = 0;
                        gtk_widget_get_preferred_width(combo, &least, &natural);
                        PangoContext* context = gtk_widget_get_pango_context(combo);
                        PangoFontMetrics* metrics = pango_context_get_metrics(
                            context, pango_context_get_font_description(context), nullptr);
                        const int character =
                            PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics));
                        pango_font_metrics_unref(metrics);
                        gtk_widget_set_size_request(combo, natural + 2 * character, -1);
                        combos[item.id] = combo;
                        break;
                    }
                    case resources::ItemKind::Button:
                    case resources::ItemKind::DefaultButton:
                        gtk_dialog_add_button(GTK_DIALOG(dlg), Mnemonic(item.text).c_str(),
                                              item.id);
                        if (item.kind == resources::ItemKind::DefaultButton)
                            gtk_dialog_set_default_response(GTK_DIALOG(dlg), item.id);
                        anyButton = true;
                        break;
                    case resources::ItemKind::Hidden:
                    case resources::ItemKind::Picture:
                        break;
                }
            }
            // A dialog that paints its own face (the help with its lines and picture): the
            // painted content, above the room of its own buttons, stands in the dialog.
            if (request.face.width > 0 && request.faceContentHeight > 0) {
                GtkWidget* face = gtk_drawing_area_new();
                gtk_widget_set_size_request(face, request.face.width, request.faceContentHeight);
                g_object_set_data(G_OBJECT(face), "korvane-face",
                                  const_cast<Image*>(&request.face));
                g_signal_connect(face, "draw", G_CALLBACK(&GtkFrontEnd::OnDrawFace), nullptr);
                gtk_grid_attach(GTK_GRID(grid), face, 0, row++, 2, 1);
            }
            // Texts for items the template does not place (the lines of a help dialog that did
            // not paint them): shown in the order of their item numbers, in the screen's fixed
            // pitch.
            std::string painted;
            for (const auto& [id, text] : request.values) {
                const bool placed =
                    std::any_of(tpl->items.begin(), tpl->items.end(),
                                [id = id](const resources::DialogItem& i) { return i.id == id; });
                if (placed || request.face.width > 0) continue;
                std::string line = Utf8(text);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                painted += (painted.empty() ? "" : "\n") + line;
            }
            while (!painted.empty() && painted.back() == '\n') painted.pop_back();
            if (!painted.empty()) {
                GtkWidget* lines = gtk_label_new(nullptr);
                gchar* markup = g_markup_printf_escaped("<tt>%s</tt>", painted.c_str());
                gtk_label_set_markup(GTK_LABEL(lines), markup);
                g_free(markup);
                gtk_widget_set_halign(lines, GTK_ALIGN_START);
                gtk_grid_attach(GTK_GRID(grid), lines, 0, row++, 2, 1);
            }
        } else {
            // Each value in an entry, beside its label when the request names one.
            for (const auto& [id, text] : request.values) {
                GtkWidget* entry = gtk_entry_new();
                gtk_entry_set_text(GTK_ENTRY(entry), Utf8(text).c_str());
                if (auto label = request.labels.find(id); label != request.labels.end()) {
                    GtkWidget* name = gtk_label_new(Utf8(label->second).c_str());
                    gtk_widget_set_halign(name, GTK_ALIGN_START);
                    gtk_grid_attach(GTK_GRID(grid), name, 0, row, 1, 1);
                    gtk_grid_attach(GTK_GRID(grid), entry, 1, row++, 1, 1);
                } else {
                    gtk_grid_attach(GTK_GRID(grid), entry, 0, row++, 2, 1);
                }
                edits[id] = entry;
            }
        }
        if (!anyButton) {
            gtk_dialog_add_button(GTK_DIALOG(dlg), "_OK", answer::Ok);
            gtk_dialog_add_button(GTK_DIALOG(dlg), "_Abbrechen", 0);
        }
        gtk_widget_show_all(dlg);
        const int response = gtk_dialog_run(GTK_DIALOG(dlg));
        result.result = response < 0 ? 0 : response;
        for (const auto& [id, entry] : edits)
            result.values[id] = rt::utf8_to_cp850(gtk_entry_get_text(GTK_ENTRY(entry)));
        for (const auto& [id, combo] : combos)
            result.values[id] = std::to_string(gtk_combo_box_get_active(GTK_COMBO_BOX(combo)));
        gtk_widget_destroy(dlg);
        return result;
    }

    // A help window of its own beside the frame: the file's text, scrollable, read only; the
    // program goes on while it is open.
    void showHelp(const std::string& file) override {
        std::ifstream in(file, std::ios::binary);
        std::stringstream raw;
        raw << in.rdbuf();
        std::string text;
        for (char c : raw.str())
            if (c != '\r') text += c;
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        const std::string name = std::filesystem::path(file).filename().string();
        gtk_window_set_title(GTK_WINDOW(window), ("Hilfe - " + name).c_str());
        if (Parent()) gtk_window_set_transient_for(GTK_WINDOW(window), Parent());
        gtk_window_set_default_size(GTK_WINDOW(window), 640, 420);
        GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
        GtkWidget* view = gtk_text_view_new();
        gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
        gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
        gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), 8);
        gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)),
                                 in ? Utf8(text).c_str() : "", -1);
        gtk_container_add(GTK_CONTAINER(scroll), view);
        gtk_container_add(GTK_CONTAINER(window), scroll);
        gtk_widget_show_all(window);
    }

    void wake() override { g_main_context_wakeup(nullptr); }

    bool hasDialogWindows() const override { return true; }

    void showNotice(const std::string& title, const std::string& text) override {
        if (notice_) {
            gtk_widget_destroy(notice_);
            notice_ = nullptr;
        }
        if (text.empty()) return;
        notice_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(notice_), Utf8(title).c_str());
        gtk_window_set_position(GTK_WINDOW(notice_), GTK_WIN_POS_CENTER);
        gtk_window_set_resizable(GTK_WINDOW(notice_), FALSE);
        gtk_window_set_deletable(GTK_WINDOW(notice_), FALSE);
        GtkWidget* label = gtk_label_new(Utf8(text).c_str());
        gtk_widget_set_margin_start(label, 24);
        gtk_widget_set_margin_end(label, 24);
        gtk_widget_set_margin_top(label, 16);
        gtk_widget_set_margin_bottom(label, 16);
        gtk_container_add(GTK_CONTAINER(notice_), label);
        gtk_widget_show_all(notice_);
    }

    // The height of the monitor that shows the frame (the primary one before it is shown).
    int screenHeight() override {
        GdkRectangle geometry;
        return FrameMonitor(geometry) ? geometry.height : 0;
    }

    // The frame moves to the middle of its monitor; the dialogs open centred on the frame.
    void centerWindow(int window) override {
        if (window != kFrameWindow || !frame_) return;
        GdkRectangle geometry;
        if (!FrameMonitor(geometry)) return;
        int width = 0, height = 0;
        gtk_window_get_size(GTK_WINDOW(frame_), &width, &height);
        gtk_window_move(GTK_WINDOW(frame_), geometry.x + centredOrigin(geometry.width, width),
                        geometry.y + centredOrigin(geometry.height, height));
    }

private:
    GtkWindow* Parent() const { return frame_ ? GTK_WINDOW(frame_) : nullptr; }

    // The geometry of the monitor that shows the frame (the primary one before it is shown).
    bool FrameMonitor(GdkRectangle& geometry) const {
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return false;
        GdkMonitor* monitor = nullptr;
        if (frame_ && gtk_widget_get_window(frame_))
            monitor = gdk_display_get_monitor_at_window(display, gtk_widget_get_window(frame_));
        if (!monitor) monitor = gdk_display_get_primary_monitor(display);
        if (!monitor) monitor = gdk_display_get_monitor(display, 0);
        if (!monitor) return false;
        gdk_monitor_get_geometry(monitor, &geometry);
        return true;
    }

    static const char* ButtonText(int a) {
        switch (a) {
            case answer::Ok:
                return "_OK";
            case answer::Cancel:
                return "_Abbrechen";
            case answer::Abort:
                return "_Abbrechen";
            case answer::Retry:
                return "_Wiederholen";
            case answer::Ignore:
                return "_Ignorieren";
            case answer::Yes:
                return "_Ja";
            case answer::No:
                return "_Nein";
            default:
                return "?";
        }
    }

    void BuildWindow() {
        frame_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_resizable(GTK_WINDOW(frame_), FALSE);
        // Centred on the screen, again whenever the drawing area takes another size.
        gtk_window_set_position(GTK_WINDOW(frame_), GTK_WIN_POS_CENTER_ALWAYS);
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        menuBar_ = gtk_menu_bar_new();
        gtk_widget_set_no_show_all(menuBar_, TRUE);  // shown only with a menu
        area_ = gtk_drawing_area_new();
        gtk_widget_set_can_focus(area_, TRUE);
        gtk_widget_add_events(area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                         GDK_POINTER_MOTION_MASK | GDK_KEY_PRESS_MASK);
        gtk_box_pack_start(GTK_BOX(box), menuBar_, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), area_, FALSE, FALSE, 0);
        gtk_container_add(GTK_CONTAINER(frame_), box);
        g_signal_connect(area_, "draw", G_CALLBACK(&GtkFrontEnd::OnDraw), this);
        g_signal_connect(frame_, "key-press-event", G_CALLBACK(&GtkFrontEnd::OnKey), this);
        g_signal_connect(area_, "button-press-event", G_CALLBACK(&GtkFrontEnd::OnButton), this);
        g_signal_connect(area_, "button-release-event", G_CALLBACK(&GtkFrontEnd::OnButton), this);
        g_signal_connect(area_, "motion-notify-event", G_CALLBACK(&GtkFrontEnd::OnMotion), this);
        g_signal_connect(frame_, "delete-event", G_CALLBACK(&GtkFrontEnd::OnDelete), this);
        // Shown by the first Refresh, once it has the surface's size.
    }

    // Brings the shown window in line with the program window: titles, menu, size, visibility,
    // timer, clipboard and the pixels.
    void Refresh() {
        ProgramWindow& w = *window_;
        if (const std::uint64_t g = w.menuGeneration(); g != menuGeneration_) {
            menuGeneration_ = g;
            std::string title = Utf8(w.frameTitle());
            const std::string child = Utf8(w.childTitle());
            if (!child.empty()) title += (title.empty() ? "" : " - ") + ("[" + child + "]");
            gtk_window_set_title(GTK_WINDOW(frame_), title.c_str());
            RebuildMenu(w.menu());
        }
        Surface& s = w.surface();
        if (s.width() != width_ || s.height() != height_) {
            width_ = s.width();
            height_ = s.height();
            gtk_widget_set_size_request(area_, width_, height_);
        }
        if (const std::uint64_t g = s.generation(); g != surfaceGeneration_) {
            surfaceGeneration_ = g;
            ShowChanges(s);
        }
        const bool visible = w.frameVisible();
        if (visible != gtk_widget_get_visible(frame_)) {
            if (visible) {
                gtk_widget_show_all(frame_);
                gtk_widget_grab_focus(area_);
            } else {
                gtk_widget_hide(frame_);
            }
        }
        if (const int interval = w.timerInterval(); interval != timerInterval_) {
            StopTimer();
            timerInterval_ = interval;
            if (interval > 0)
                timer_ = g_timeout_add(static_cast<guint>(interval), &GtkFrontEnd::OnTimer, this);
        }
        if (const std::string clip = w.clipboardText(); clip != clipboardSeen_) {
            clipboardSeen_ = clip;
            gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), Utf8(clip).c_str(),
                                   -1);
        }
    }

    // Brings the window's image of the surface up to date: the pixels changed since the last
    // time are converted to the image's colours (all of them for a new image) and only their
    // rectangle is drawn again. An idle window converts only the clock's cells at a tick.
    void ShowChanges(Surface& s) {
        CellRect rect;
        std::vector<std::uint8_t> changed;
        const bool any = s.takeChanges(rect, changed);
        if (!image_ || imageWidth_ != width_ || imageHeight_ != height_) {
            if (image_) cairo_surface_destroy(image_);
            image_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width_),
                                                std::max(1, height_));
            imageWidth_ = width_;
            imageHeight_ = height_;
            rect = CellRect{0, 0, width_ - 1, height_ - 1};
            changed = s.pixels();
            if (changed.size() != static_cast<std::size_t>(width_) * height_) return;
        } else if (!any) {
            return;
        }
        const int w = rect.x2 - rect.x1 + 1, h = rect.y2 - rect.y1 + 1;
        if (w <= 0 || h <= 0 || rect.x2 >= imageWidth_ || rect.y2 >= imageHeight_) return;
        cairo_surface_flush(image_);
        unsigned char* data = cairo_image_surface_get_data(image_);
        const int stride = cairo_image_surface_get_stride(image_);
        for (int y = 0; y < h; ++y) {
            ToImageRow(changed.data() + static_cast<std::size_t>(y) * w,
                       reinterpret_cast<std::uint32_t*>(data + (rect.y1 + y) * stride) + rect.x1,
                       w);
        }
        cairo_surface_mark_dirty_rectangle(image_, rect.x1, rect.y1, w, h);
        gtk_widget_queue_draw_area(area_, rect.x1, rect.y1, w, h);
    }

    void StopTimer() {
        if (timer_) g_source_remove(timer_);
        timer_ = 0;
        timerInterval_ = 0;
    }

    void RebuildMenu(const Menu& menu) {
        gtk_container_foreach(
            GTK_CONTAINER(menuBar_), [](GtkWidget* child, gpointer) { gtk_widget_destroy(child); },
            nullptr);
        for (const MenuItem& popup : menu.popups()) {
            GtkWidget* item = MakeItem(popup);
            gtk_menu_shell_append(GTK_MENU_SHELL(menuBar_), item);
            gtk_widget_show_all(item);
        }
        gtk_widget_set_visible(menuBar_, !menu.empty());  // no bar without a menu
    }

    GtkWidget* MakeItem(const MenuItem& item) {
        if (item.separator) return gtk_separator_menu_item_new();
        GtkWidget* widget = item.checked
                                ? gtk_check_menu_item_new_with_mnemonic(Mnemonic(item.text).c_str())
                                : gtk_menu_item_new_with_mnemonic(Mnemonic(item.text).c_str());
        if (item.checked) gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), TRUE);
        gtk_widget_set_sensitive(widget, item.enabled && !item.greyed);
        if (!item.items.empty()) {
            GtkWidget* sub = gtk_menu_new();
            for (const MenuItem& child : item.items)
                gtk_menu_shell_append(GTK_MENU_SHELL(sub), MakeItem(child));
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), sub);
        } else if (item.command != 0) {
            g_object_set_data(G_OBJECT(widget), "korvane-command", GINT_TO_POINTER(item.command));
            g_signal_connect(widget, "activate", G_CALLBACK(&GtkFrontEnd::OnMenu), this);
        }
        return widget;
    }

    void PushMouse(MouseAction action, double x, double y, guint state) {
        MouseEvent m;
        m.action = action;
        m.x = static_cast<int>(x);
        m.y = static_cast<int>(y);
        m.leftDown = (state & GDK_BUTTON1_MASK) != 0;
        m.rightDown = (state & GDK_BUTTON3_MASK) != 0;
        // The state of the event is the state before it: apply the press or release.
        if (action == MouseAction::LeftDown) m.leftDown = true;
        if (action == MouseAction::LeftUp) m.leftDown = false;
        if (action == MouseAction::RightDown) m.rightDown = true;
        if (action == MouseAction::RightUp) m.rightDown = false;
        if (!window_->surface().cellAt(m.x, m.y, m.row, m.col)) m.row = m.col = 0;
        window_->recordMouse(m);
        FrontEvent e;
        e.kind = EventKind::Mouse;
        e.mouse = m;
        window_->events().push(e);
    }

    static gboolean OnPoll(gpointer self) {
        auto* fe = static_cast<GtkFrontEnd*>(self);
        if (!fe->inCall_) {
            fe->inCall_ = true;
            fe->window_->runPendingCalls();
            fe->inCall_ = false;
        }
        if (fe->window_->programEnded() || fe->window_->windowClosed()) {
            fe->poll_ = 0;
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        }
        fe->Refresh();
        return G_SOURCE_CONTINUE;
    }

    static gboolean OnTimer(gpointer self) {
        static_cast<GtkFrontEnd*>(self)->window_->events().push(makeTimerEvent());
        return G_SOURCE_CONTINUE;
    }

    // Paints the window's image of the surface; GTK limits it to the part to be drawn.
    static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
        auto* fe = static_cast<GtkFrontEnd*>(self);
        if (!fe->image_) return TRUE;
        cairo_set_source_surface(cr, fe->image_, 0, 0);
        cairo_paint(cr);
        return TRUE;
    }

    // The painted face of a dialog, as far as its area reaches (its content above the buttons).
    static gboolean OnDrawFace(GtkWidget* widget, cairo_t* cr, gpointer) {
        const auto* face =
            static_cast<const Image*>(g_object_get_data(G_OBJECT(widget), "korvane-face"));
        if (!face || face->width <= 0 || face->height <= 0) return TRUE;
        const int w = face->width,
                  h = std::min(face->height, gtk_widget_get_allocated_height(widget));
        if (h <= 0) return TRUE;
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_surface_flush(image);
        unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < h; ++y)
            ToImageRow(face->pixels.data() + static_cast<std::size_t>(y) * w,
                       reinterpret_cast<std::uint32_t*>(data + y * stride), w);
        cairo_surface_mark_dirty(image);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(image);
        return TRUE;
    }

    static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
        auto* fe = static_cast<GtkFrontEnd*>(self);
        const bool ctrl = (event->state & GDK_CONTROL_MASK) != 0;
        const bool alt = (event->state & GDK_MOD1_MASK) != 0;
        const bool shift =
            (event->state & GDK_SHIFT_MASK) != 0 || event->keyval == GDK_KEY_ISO_Left_Tab;
        // Every key goes to the program, Alt and F10 included (the programs handle their hotkeys).
        bool isCharacter = false;
        std::string name = KeyName(event->keyval, isCharacter);
        if (name.empty()) return FALSE;
        if (isCharacter && !ctrl && !alt) {
            // A typed character as the desktop's layout gave it; one 850 lacks (the euro
            // sign) gives nothing but a beep.
            const auto key = keyForTypedCharacter(
                static_cast<char32_t>(gdk_keyval_to_unicode(event->keyval)),
                (event->state & GDK_SHIFT_MASK) != 0, (event->state & GDK_LOCK_MASK) != 0);
            if (key)
                fe->window_->events().push(makeKeyEvent(*key));
            else
                gdk_display_beep(gdk_display_get_default());
            return TRUE;
        }
        std::string prefix;
        if (ctrl) prefix += "Ctrl+";
        if (alt) prefix += "Alt+";
        if (shift && !isCharacter) prefix += "Shift+";
        if (isCharacter && (ctrl || alt)) {
            // With Ctrl or Alt the key counts by its plain letter.
            const guint lower = gdk_keyval_to_lower(event->keyval);
            bool dummy = false;
            name = KeyName(lower, dummy);
        }
        if (auto key = keyByName(prefix + name)) {
            fe->window_->events().push(makeKeyEvent(*key));
            return TRUE;
        }
        return FALSE;
    }

    static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer self) {
        auto* fe = static_cast<GtkFrontEnd*>(self);
        gtk_widget_grab_focus(widget);
        if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return TRUE;
        const bool press = event->type == GDK_BUTTON_PRESS;
        MouseAction action;
        if (event->button == 1)
            action = press ? MouseAction::LeftDown : MouseAction::LeftUp;
        else if (event->button == 3)
            action = press ? MouseAction::RightDown : MouseAction::RightUp;
        else
            return TRUE;
        fe->PushMouse(action, event->x, event->y, event->state);
        return TRUE;
    }

    static gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
        static_cast<GtkFrontEnd*>(self)->PushMouse(MouseAction::Move, event->x, event->y,
                                                   event->state);
        return TRUE;
    }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
        // The program decides: the close box is an event for it, the window stays.
        static_cast<GtkFrontEnd*>(self)->window_->events().push(makeCloseEvent());
        return TRUE;
    }

    static void OnMenu(GtkMenuItem* item, gpointer self) {
        auto* fe = static_cast<GtkFrontEnd*>(self);
        const int command = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "korvane-command"));
        if (command == kPasteCommand) {
            // The paste takes the desktop's clipboard text, one line of it.
            if (gchar* text =
                    gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD))) {
                std::string line = text;
                g_free(text);
                if (auto nl = line.find_first_of("\r\n"); nl != std::string::npos) line.resize(nl);
                const std::string oem = rt::utf8_to_cp850(line);
                fe->clipboardSeen_ = oem;
                fe->window_->setClipboardText(oem);
            }
        }
        fe->window_->events().push(makeMenuEvent(command));
    }

    static constexpr int kPasteCommand = 110;

    ProgramWindow* window_ = nullptr;
    GtkWidget* frame_ = nullptr;
    GtkWidget* menuBar_ = nullptr;
    GtkWidget* area_ = nullptr;
    GtkWidget* notice_ = nullptr;
    guint poll_ = 0, timer_ = 0;
    int timerInterval_ = 0;
    int width_ = -1, height_ = -1;
    std::uint64_t menuGeneration_ = ~std::uint64_t{0};
    std::uint64_t surfaceGeneration_ = ~std::uint64_t{0};
    // The surface in the window's colours, kept between draws.
    cairo_surface_t* image_ = nullptr;
    int imageWidth_ = 0, imageHeight_ = 0;
    std::string clipboardSeen_;
    bool inCall_ = false;
};

[[maybe_unused]] const bool registered = registerFrontEnd("gtk", []() -> std::unique_ptr<FrontEnd> {
    if (!gtk_init_check(nullptr, nullptr)) return nullptr;
    // GTK keeps its fonts until the process is gone: the screen font's caches stay with them.
    keepFontCachesAtExit();
    return std::make_unique<GtkFrontEnd>();
});

}  // namespace
}  // namespace korvane::window

// Referenced from the link options of the window front-end library so that the linker keeps
// this file (and with it the registration above) in every program that shows a window.
extern "C" {
int korvane_gtk_front_end_anchor = 1;
}

#endif  // KORVANE_HAVE_GTK
