// The two ways in which the slope input masks run a page: the table row cycle (a table of rows
// of the same fields around the mask library's table navigation, with open counts, presets and
// carry-over on a first visit, insert and delete buttons) and the single-field loop (a page of
// single fields ended by the page-end question). Each mask describes its page and supplies what
// differs: how the model's values go into the fields and back, its limits and its own tests.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace slope_input {

inline constexpr int kUntouchedRow = -99999;

// The mask description: empties it, then texts and fields are added one by one.
void ClearDescription();
void AddText(int number, int row, int column);
// Field k with its type, place, format, edit order and help number.
void AddField(int k, int type, int row, int column, const char* format, int order, int help);
// The text range first..last of a choice or switch field (held in its real value).
void SetRange(int k, int first, int last);

// Presets and carry-over apply while presetlo < presethi.
bool PresetsAllowed();
// A page end gives the presets back: presetlo := -1, presethi := 1.
void AllowPresets();
// The page is on its first visit, presets are allowed and the row is untouched.
bool FreshRow(int row);
// All 100 slots of the row list free again.
void GiveBackRows();

// Limit check of field k (kind 1: not below, kind 2: not above the bound) with message text
// `text`; sets the error field and counts the message as the bound check does.
void Limit(int kind, int k, float bound, int text, int& errorField, int mode, int& errorCount);
// An own test that failed: messages first..last while the count allows, error field k.
void Reject(int first, int last, int k, int& errorField, int& errorCount);
// The same with the number n written into the messages at their "$" and format.
void RejectNumbered(int first, int last, int n, int k, int& errorField, int& errorCount);

bool Contains(const std::vector<int>& fields, int k);

// What a page's store step asks for.
enum StoreResult {
    kStay = 0,        // go on with the field's end code
    kSetUpAgain = 1,  // set the page up again (first pass, picture drawn again)
    kSetUpKeeping,    // set it up again, keeping the mode word and the picture-once flag
    kEndPage,         // leave the page at once (page end)
};

// One table page.
struct TablePage {
    int* count = nullptr;    // C in the model; 0 = open
    int limit = 20;          // M
    bool buttons = false;    // " EINFG " and " LOE "
    int firstVisitFlag = 0;  // the page's MaskPending index
    int baseHelp = 0;
    void (*picture)() = nullptr;
    int pictureRow = 0, pictureColumn = 0;  // 0: no picture window
    std::function<bool()> drawAtStart;      // the picture drawn once at the first row start
    std::vector<int> redraw;                // fields after which the picture is redrawn
    std::vector<int> carry;                 // fields carried into the next row
    bool newStatusLine = true;

    std::function<void()> onSetUp;   // first thing of every set-up
    std::function<void()> describe;  // texts and fields (help numbers included)
    std::function<void()> presets;   // fresh-page presets of row 1
    std::function<void(int r)> load;
    // Stores the fields of row r back; one of the StoreResult values.
    std::function<int(int r)> store;
    // The first-visit flag of a set-up (nullptr: the page's MaskPending flag).
    std::function<int()> firstVisit;
    // After kSetUpKeeping: the order position at which the next editing step starts (0: none).
    int restartPosition = 0;
    std::function<void(int r, int k)> carryOver;  // column of field k from row r into r + 1
    // Limits and own tests after field k of row r.
    std::function<void(int r, int k, int code, int mode, int& errorField, int& errorCount)> checks;
    std::function<void(int r)> afterStep;        // after every field step
    std::function<void(int from, int to)> move;  // row from becomes a copy of row to's place
    std::function<void(int r)> clear;            // the only row deleted
    // Insert at row r with w rows now in use (the layer-line list moves its own way).
    std::function<void(int r, int w)> insert;
    // Moving up: the fields that may be landed on.
    std::function<bool(int k)> landable;
    std::function<void()> beforeStep;  // enabled flags before each field step
};

// A table page with a switch in field 1 (outside the table row) that says whether the table's
// part of the input is present: at entry a switch outside 1 .. 2 becomes 2; while it is 2 the
// row fields are greyed; a change of the switch keeps the rows and the count and sets the page
// up again. `store` and `load` of the page see only the row fields.
int RunSwitchedTable(TablePage& page, int& sw, int firstRowField, int lastRowField);

// Runs the page; returns 0 at the page end, 3 after Esc, 5 after PgUp on the first row. The
// page's MaskPending flag is cleared, an open count fixed and the row list given back at the end.
int RunTablePage(TablePage& page);

// A table page of the count, with at most `limit` rows and the buttons " EINFG " and " LOE ", its
// first-visit flag, base help, and its picture in the window at the row and column given.
TablePage ButtonTable(int* count, int limit, int firstVisitFlag, int baseHelp, void (*picture)(),
                      int pictureRow, int pictureColumn);

// One page of single fields.
struct FieldPage {
    int firstVisitFlag = 0;  // the page's MaskPending index
    int baseHelp = 0;
    void (*picture)() = nullptr;
    int pictureRow = 0, pictureColumn = 0;
    std::function<bool()> drawAtStart;  // nullptr: drawn at once when the page has a window
    std::vector<int> redraw;
    bool skipSwitches = false;  // moving back passes over switch buttons (type 11)
    std::function<void()> describe;
    std::function<void()> presets;  // applied on the first visit while presets are allowed
    bool presetsWithoutGate = false;
    std::function<void()> beforeStep;  // enabled flags and field values
    std::function<int()> store;        // kStay or kSetUpAgain
    std::function<void(int k, int code, int mode, int& errorField, int& errorCount)> checks;
    // Moving back from field position p: the position to go to (0: the loop's own rule).
    std::function<int(int p)> back;
};

// Runs the page; 0 at its end, 3 after Esc, 5 after PgUp in a field (the flag cleared).
int RunFieldPage(FieldPage& page);

}  // namespace slope_input
