// The resource library of the suite: the frame title (string 4000), the frame menu 102 and
// the dialog templates with their item numbers, as data that the front ends show.
#pragma once

#include <string>
#include <vector>

#include "platform/window/menu.h"

namespace korvane::resources {

inline constexpr int kFrameTitleString = 4000;
inline constexpr int kFrameMenu = 102;

// Dialog templates by number.
inline constexpr int kAboutDialog = 0x67;               // About box
inline constexpr int kHelpDialog = 109;                 // help text (kind 1)
inline constexpr int kTemporarySaveDialog = 112;        // temporary-save question
inline constexpr int kCurrentProjectDialog = 113;       // current project
inline constexpr int kSelectProjectDialog = 114;        // choice of drive and project
inline constexpr int kHelpPictureDialog = 116;          // help text with picture
inline constexpr int kLoadTransferChoiceDialog = 0x7a;  // bound-load choice
inline constexpr int kInputListingDialog = 0x7b;        // batch input listing: list or not

// A string of the string table (OEM 850); empty when there is none of that number.
std::string loadString(int id);
// Menu `id` (102); an empty menu when there is none of that number.
window::Menu loadMenu(int id);

enum class ItemKind { Button, DefaultButton, Label, Edit, ComboBox, ListBox, Hidden, Picture };

struct DialogItem {
    int id = 0;  // item number the programs use (-1 for a static text without number)
    ItemKind kind = ItemKind::Label;
    std::string text;  // OEM 850: caption, label or initial text
    int x = 0, y = 0, width = 0,
        height = 0;  // layout in dialog units (4 per average character width, 8 per line)
};

struct DialogTemplate {
    int id = 0;
    std::string title;          // OEM 850
    int width = 0, height = 0;  // dialog units
    std::vector<DialogItem> items;

    const DialogItem* item(int itemId) const;
};

// The template of dialog `id`, or nullptr when there is none.
const DialogTemplate* findDialog(int id);
// Every template (for the front ends and tests).
const std::vector<DialogTemplate>& dialogTemplates();

}  // namespace korvane::resources
