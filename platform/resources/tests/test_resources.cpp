// The resources the programs rely on: title, the command numbers of menu 102 and the item
// numbers of the dialog templates.
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "runtime/codepage.h"

using namespace korvane::resources;

// Numbers next to the real ones (string 4001, menu 103) must come back empty, so a wrong number
// shows as a missing text or menu and not as a neighbour's.
TEST(Resources, FrameTitleAndMenu) {
    EXPECT_FALSE(loadString(kFrameTitleString).empty());
    EXPECT_LE(loadString(kFrameTitleString).size(), 79u);
    EXPECT_TRUE(loadString(4001).empty());
    EXPECT_TRUE(loadMenu(103).empty());

    korvane::window::Menu menu = loadMenu(kFrameMenu);
    for (int command : {108, 109, 110, 111, 112, 113, 115, 118, 119, 120, 124, 126, 127}) {
        ASSERT_NE(menu.find(command), nullptr) << command;
        EXPECT_TRUE(menu.isEnabled(command)) << command;
    }
    // 114 is a dialog number only; menu commands and dialogs are numbered independently, and an
    // absent command gives nullptr.
    EXPECT_EQ(menu.find(114), nullptr);
    // The menu holds code page 850, where "ü" is one byte instead of two, so the text is converted
    // back before it is compared with the UTF-8 literal.
    EXPECT_EQ(rt::cp850_to_utf8(menu.find(120)->text), "&Lastübernahme ...\tStrg+L");
    // Greying and enabling again.
    EXPECT_TRUE(menu.setEnabled(118, false));
    EXPECT_TRUE(menu.isGreyed(118));
    EXPECT_FALSE(menu.isEnabled(118));
    EXPECT_TRUE(menu.setEnabled(118, true));
    EXPECT_FALSE(menu.isGreyed(118));
    // The result tells whether the command exists, not its new state: greying 118 above also
    // returned true.
    EXPECT_FALSE(menu.setEnabled(999, false));
}

TEST(Resources, DialogTemplatesHoldTheirItemNumbers) {
    const struct {
        int dialog;
        std::vector<int> items;
    } cases[] = {
        {0x67, {1}},
        {109, {1008, 2}},
        {116, {1008, 2}},
        {112, {1, 2}},
        {113, {1009, 1010, 1, 2, 3}},
        {114, {1010, 1011, 1, 2}},
        {0x7a, {1025, 1027, 1028, 1020, 1021, 1}},
    };
    for (const auto& c : cases) {
        const DialogTemplate* t = findDialog(c.dialog);
        // Stops the test here, since the next lines dereference t.
        ASSERT_NE(t, nullptr) << c.dialog;
        EXPECT_FALSE(t->title.empty());
        for (int item : c.items) EXPECT_NE(t->item(item), nullptr) << c.dialog << " item " << item;
    }
    EXPECT_EQ(findDialog(999), nullptr);
    EXPECT_EQ(findDialog(114)->item(1011)->kind, ItemKind::ComboBox);
    // The title formats of the bound-load choice take the load number.
    EXPECT_NE(findDialog(0x7a)->item(1027)->text.find("%d"), std::string::npos);
}
