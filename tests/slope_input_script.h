// The script of a whole new slope position entered in tirv1 from the header mask, shared by the
// program tests of tirv1 and the kill test of its listing.
#pragma once

#include <string>
#include <vector>

// A value refused three times with the message box of the lower limit, then let pass.
inline void Refused(std::vector<std::string>& s) {
    s.push_back("key Enter");
    for (int k = 0; k < 3; ++k) {
        s.push_back("screen refused" + std::to_string(k + 1));
        s.push_back("key Space");
        s.push_back("key Enter");
    }
}

// The new position "HANG1" and its input, from the header mask to "Ende der Eingabe".
inline std::vector<std::string> WholeInput() {
    std::vector<std::string> s = {
        // The header mask: a new position with its name and an empty description.
        "key Enter", "type HANG1", "key Enter", "key PgDn", "key PgDn", "key PgDn", "screen menu",
        // 1. Layer lines: line 1 "FELS"; PgDn on the empty second row ends the list.
        "key Enter", "type FELS", "key Enter", "screen linelist", "key PgDn", "key Enter",
        // The ground line (0,0) (20,0) (40,-10) (50,-10); a y carried into the next row.
        "key Enter", "type 0", "key Enter", "type 0", "key Enter", "type 20", "key Enter",
        "key Enter", "type 40", "key Enter", "type -10"};
    Refused(s);
    s.insert(s.end(), {"type 50", "key Enter"});
    Refused(s);
    s.insert(s.end(), {"screen ground", "key PgDn", "key Enter",
                       // Line 1 from (0,-20) to (50,-20).
                       "key Enter", "type 0", "key Enter", "type -20"});
    Refused(s);
    s.insert(s.end(), {"type 50", "key Enter"});
    Refused(s);
    s.insert(
        s.end(),
        {"screen line1", "key PgDn", "key Enter",
         // 2. Soil of layer 1: the presets 20 and 10 kept, c' = 3, phi' = 19.6.
         "screen soilmenu", "key Enter", "key Enter", "key Enter", "type 3", "key Enter",
         "type 19.6", "key Enter", "key Enter", "screen soil", "key Enter",
         // 3. to 9. No water lines, loads, anchors, segments or earthquake.
         "key Enter", "screen water", "key PgDn", "key Enter", "key Enter", "key Enter", "key PgDn",
         "key Enter", "key Enter", "key PgDn", "key Enter", "key Enter", "key PgDn", "key Enter",
         "key Enter", "key PgDn", "key Enter", "key Enter", "key PgDn", "key Enter",
         // 10. Slip circles: the grid (the preset method) from (20,5) to (40,20), 3 x 3
         // lines, no pass-through point, condition value 1.
         "key Enter", "screen method", "key Enter", "screen grid", "type 20", "key Enter", "type 5",
         "key Enter", "type 40", "key Enter", "type 20", "key Enter", "type 3", "key Enter",
         "type 3", "key Enter", "key Enter", "type 1", "key Enter", "screen grid2", "key Enter",
         // 11. Calculation type and 12. listing flags as preset.
         "key Enter", "screen calc", "key PgDn", "key Enter", "key Enter", "screen flags",
         "key PgDn",
         // "Ende der Eingabe": the check, ARB1 and the save; the header mask again.
         "screen end", "key Enter", "screen header"});
    return s;
}
