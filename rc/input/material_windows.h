// The pieces that the concrete and steel editors share: the choice window of grades or steels
// with its button pass and page end, the user-material window's field loop, and the field
// editors of a number and a name.
#pragma once

#include <functional>

namespace rc_input {

// A vertical column of choice buttons in a framed window; the tentative choice is pressed.
struct ChoiceWindow {
    int count = 0;
    int buttonRow = 0, buttonColumn = 0, width = 0;  // first button's cell and the buttons' width
    char labels[6][20] = {};
    int hotkeys[6] = {};
    int message = 0;  // the message word of the button pass
    int tentative = 1;

    void Draw() const;
    // The button pass and page end until the window is left: the end code that left it (1 or 5
    // forward or back, 3 Esc). openUser runs the user-material window (the last choice) with the
    // choice that was tentative before it, whose values a user material never filled starts
    // from; userDefined tells whether it was ever filled.
    int Run(const std::function<void(int)>& openUser, const std::function<bool()>& userDefined);
};

// One field of a user-material window: a name (length above 0) or a number.
struct MaterialField {
    int row = 0, column = 0;
    int length = 0;               // a name field of `length` characters
    const char* format = "F6.2";  // a number field's template
    int message = 0;              // the message word set before the field
};

// Edits a number field until a confirmed value is accepted: Enter (0) stores it, every other
// end code leaves the value as it was. mode 1 only shows the field.
int EditMaterialNumber(const MaterialField& f, float& value, int mode,
                       const std::function<bool(float)>& accepted);
// Edits a name field; an empty name on Enter is refused with message 5.
int EditMaterialName(const MaterialField& f, char* name, int mode);

}  // namespace rc_input
