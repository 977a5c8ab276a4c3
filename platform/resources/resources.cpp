// The suite's resources: the frame title, menu 102 of the frame and the dialog templates. The
// texts are written in UTF-8 here and handed out in the OEM code page 850 like every text of
// the suite.
#include "platform/resources/resources.h"

#include "runtime/codepage.h"

namespace korvane::resources {

namespace {

window::MenuItem item(int command, const char* text) {
    window::MenuItem i;
    i.command = command;
    i.text = rt::oem(text);
    return i;
}
window::MenuItem separator() {
    window::MenuItem i;
    i.separator = true;
    return i;
}
window::MenuItem popup(const char* text, std::vector<window::MenuItem> items) {
    window::MenuItem i;
    i.text = rt::oem(text);
    i.items = std::move(items);
    return i;
}

// Menu 102: every command number the frame window procedure handles. "\t" separates the
// shortcut that the child window gives the command.
window::Menu frameMenu() {
    return window::Menu({
        popup("&Datei",
              {item(118, "&Zwischenspeichern\tF11"), item(119, "&Projekt wählen ...\tF12"),
               separator(), item(108, "&Beenden")}),
        popup("&Bearbeiten", {item(109, "&Kopieren\tStrg+C"), item(110, "&Einfügen\tStrg+V"),
                              separator(), item(120, "&Lastübernahme ...\tStrg+L")}),
        popup("E&xtras", {item(113, "&Rechner")}),
        popup("&Hilfe", {item(111, "Hilfe zum &Feld\tF1"), item(115, "&Programmhilfe"),
                         item(112, "&Bedienung"), item(124, "Hilfe zur &Lastübernahme\tStrg+I"),
                         item(126, "&Allgemeine Hinweise"), separator(), item(127, "&Info ...")}),
    });
}

DialogItem di(int id, ItemKind kind, const char* text, int x, int y, int w, int h) {
    return DialogItem{id, kind, rt::oem(text), x, y, w, h};
}

// The two project dialogs (240 units wide): the rows "Laufwerk:" and "Projekt:" beside their
// items, then OK and Abbrechen in row y from column x, `step` apart.
DialogTemplate ProjectDialog(int id, const char* title, int height, DialogItem drive,
                             DialogItem project, int y, int x, int step) {
    return {id,
            rt::oem(title),
            240,
            height,
            {di(-1, ItemKind::Label, "Laufwerk:", 10, 10, 50, 10), drive,
             // The label on the text's line: a combo box's text lies 2 units below its top.
             di(-1, ItemKind::Label, "Projekt:", 10,
                project.y + (project.kind == ItemKind::ComboBox ? 2 : 0), 50, 10),
             project, di(1, ItemKind::DefaultButton, "OK", x, y, 60, 14),
             di(2, ItemKind::Button, "Abbrechen", x + step, y, 60, 14)}};
}

std::vector<DialogTemplate> makeTemplates() {
    std::vector<DialogTemplate> t;
    // About box; item 1001 takes the program's text, built from the dialog's parameter.
    t.push_back({kAboutDialog,
                 rt::oem("Info"),
                 200,
                 90,
                 {di(-1, ItemKind::Label, "KORVANE", 10, 10, 180, 10),
                  di(1001, ItemKind::Label, "", 10, 26, 180, 20),
                  di(-1, ItemKind::Label, "Statik-Programmsystem", 10, 48, 180, 10),
                  di(1, ItemKind::DefaultButton, "OK", 75, 68, 50, 14)}});
    // Help text (109) and help text with picture (116): the lines are painted by the dialog;
    // OK (1008) at the foot, the hidden item 2.
    for (const int id : {kHelpDialog, kHelpPictureDialog}) {
        const int height = id == kHelpDialog ? 200 : 240;
        t.push_back({id,
                     rt::oem("Hilfe"),
                     320,
                     height,
                     {di(1008, ItemKind::DefaultButton, "OK", 135, height - 20, 50, 14),
                      di(2, ItemKind::Hidden, "", 0, 0, 0, 0)}});
    }
    t.back().items.push_back(di(1030, ItemKind::Picture, "", 10, 100, 300, 110));
    // Temporary save question: nonzero (button 1) for yes.
    t.push_back(
        {kTemporarySaveDialog,
         rt::oem("Zwischenspeichern"),
         220,
         70,
         {di(-1, ItemKind::Label, "Die Eingabe der Position zwischenspeichern?", 10, 10, 200, 20),
          di(1, ItemKind::DefaultButton, "&Ja", 45, 45, 50, 14),
          di(2, ItemKind::Button, "&Nein", 125, 45, 50, 14)}});
    // Current project: name 1009, drive 1010; OK, cancel, change. Choice of drive (combo box
    // 1010) and project (combo box 1011); OK, cancel.
    t.push_back(ProjectDialog(kCurrentProjectDialog, "Aktuelles Projekt", 90,
                              di(1010, ItemKind::Label, "", 65, 10, 165, 10),
                              di(1009, ItemKind::Label, "", 65, 26, 165, 20), 65, 20, 70));
    t.back().items.push_back(di(3, ItemKind::Button, "&Ändern ...", 160, 65, 60, 14));
    t.push_back(ProjectDialog(kSelectProjectDialog, "Projekt wählen", 110,
                              di(1010, ItemKind::ComboBox, "", 65, 8, 165, 60),
                              di(1011, ItemKind::ComboBox, "", 65, 28, 165, 60), 85, 50, 80));
    // Bound-load choice: description 1025, the hidden title formats for a positive (1027)
    // and a negative (1028) load number, change 1020, cancel 1021 (removes the binding), OK 1.
    t.push_back({kLoadTransferChoiceDialog,
                 rt::oem("Lastübernahme"),
                 260,
                 100,
                 {di(1025, ItemKind::Label, "", 10, 10, 240, 40),
                  di(1027, ItemKind::Hidden, "Übernommene Last Nr. %d", 0, 0, 0, 0),
                  di(1028, ItemKind::Hidden, "Übernommener Wert Nr. %d", 0, 0, 0, 0),
                  di(1, ItemKind::DefaultButton, "OK", 20, 75, 60, 14),
                  di(1020, ItemKind::Button, "&Ändern ...", 100, 75, 60, 14),
                  di(1021, ItemKind::Button, "&Lösen", 180, 75, 60, 14)}});
    // Batch input listing, shown in place of the frame: items 1001 and 1002 take the program
    // and the position; button 1 lists the input, 2 leaves it out.
    t.push_back({kInputListingDialog,
                 rt::oem("Listen der Eingabe"),
                 220,
                 80,
                 {di(-1, ItemKind::Label, "Die Eingabe wird gelistet:", 10, 8, 200, 10),
                  di(1001, ItemKind::Label, "", 10, 22, 200, 10),
                  di(1002, ItemKind::Label, "", 10, 36, 200, 10),
                  di(1, ItemKind::DefaultButton, "&Listen", 40, 58, 60, 14),
                  di(2, ItemKind::Button, "&Abbrechen", 120, 58, 60, 14)}});
    return t;
}

}  // namespace

std::string loadString(int id) {
    if (id == kFrameTitleString) return rt::oem("KORVANE");
    return {};
}

window::Menu loadMenu(int id) {
    if (id == kFrameMenu) return frameMenu();
    return {};
}

const DialogItem* DialogTemplate::item(int itemId) const {
    for (const DialogItem& i : items)
        if (i.id == itemId && itemId != -1) return &i;
    return nullptr;
}

const std::vector<DialogTemplate>& dialogTemplates() {
    static const std::vector<DialogTemplate> templates = makeTemplates();
    return templates;
}

const DialogTemplate* findDialog(int id) {
    for (const DialogTemplate& t : dialogTemplates())
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace korvane::resources
