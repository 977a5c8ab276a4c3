// The text and number field editors: Alfein edits a text field, Numein a numeric field of an
// I, F or E edit descriptor (with its bounds, alternative value, list and load mark). Both leave
// the field end code in code. Also the load mark of a bound field and the free load numbers.
#pragma once

#include <functional>
#include <vector>

// Mode 1 only shows the field (end code 4); any other mode edits it.
void Alfein(int column, int row, int length, const char* shown, const char* alternative, int& code,
            int mode, char* result);
// Mode 1 only shows the field (end code 4); mode 2 shows a bound field and returns; any other
// mode edits it. The descriptor is I, F or E with its width (and "." and decimals).
void Numein(int column, int row, int descriptorLength, const char* descriptor, float current,
            float alternative, int& code, int mode, float& result, float lower, float upper);
// Told of a typed number that Numein refuses (it does not fit the field's descriptor or lies
// outside the bounds), after the beep and before the field is edited again, so that a caller
// who knows why can say so. Set for the fields of one caller and cleared after them (an empty
// notice: the beep alone). Returns the notice that was set before.
using RefusedNumberNotice = std::function<void(double typed)>;
RefusedNumberNotice SetRefusedNumberNotice(RefusedNumberNotice notice);
// Told of an item of an open list that cannot be chosen (greyed) when Enter or a click chooses
// it, after the beep; the list stays open. Set and cleared like the number notice.
using RefusedItemNotice = std::function<void(int item)>;
RefusedItemNotice SetRefusedItemNotice(RefusedItemNotice notice);
// The mark of the current load number (" V12", " " + 0x9A + "3"), blank-padded to length.
void FormatFieldLoadMark(char* mark, int length);
// The smallest load numbers not used by negative and by positive entries of the table of bound
// loads; an output stays unchanged when every number up to the table's size is used.
void FindFreeLoadNumbers(int& negativeFree, int& positiveFree);
void FindFreeLoadNumbers(const std::vector<int>& loadNumbers, int tableSize, int& negativeFree,
                         int& positiveFree);
// Makes Fne (and the page-end question) edit through Numein and Alfein; Inimsk calls it.
void InstallFieldEditors();
