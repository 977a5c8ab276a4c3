// The end plate drawn with box characters of code page 437, with the dimensions of the hole
// pattern as a legend beside it. The picture is one of twenty fixed templates chosen by the
// kind of plate, the number of bolt columns and the zones of the joint. The four-column
// forms are built from the two-column drawings by widening the plate.
#include <string>
#include <vector>

#include "endplate/model.h"
#include "endplate/output_file.h"
#include "endplate/text437.h"

namespace endplate {
namespace {

using Drawing = std::vector<const char*>;

// Extended plate, overhang at the bottom, tension at the bottom.
const Drawing kOverBottomTensionBottom = {"             ├w3┼──w1──┼w3┤",
                                          "             │  │Druck │  │",
                                          "      ┬──────┌────────────┐────────────┬",
                                          "      │      │┌──────────┐│────────┬   │",
                                          "      │      │└────┐┌────┘│        │a3 │e4",
                                          "      │      │  o  ││  o  │────────┴───┼",
                                          "      │      │y    ││     │            │",
                                          "    hp│      │<──┐ ││<<── │            │e3",
                                          "      │      │   v ││  My │            │",
                                          "      │      │   z ││     │            │",
                                          "      │      │  o  ││  o  │────────┬───┼",
                                          "      │      │┌────┘└────┐│        │a2 │e2",
                                          "      │-- I--│└──────────┘│--I --──┼a1 │",
                                          "      │--II--│  o      o  │--II--──┴───┼",
                                          "      ┴──────└────────────┘────────────┴e1",
                                          "             │     Zug    │",
                                          "             ├─────bp─────┤"};

// Extended plate, overhang at the top, tension at the top.
const Drawing kOverTopTensionTop = {"             ├w3┼──w1──┼w3┤",
                                    "             │  │ Zug  │  │",
                                    "      ┬──────┌────────────┐────────────┬e1",
                                    "      │--II--│  o      o  │--II--──┬───┼",
                                    "      │-- I--│┌──────────┐│--I --──┼a1 │e2",
                                    "      │      │└────┐┌────┘│        │a2 │",
                                    "      │      │  o  ││  o  │────────┴───┼",
                                    "      │      │y    ││     │            │",
                                    "    hp│      │<──┐ ││<<── │            │e3",
                                    "      │      │   v ││  My │            │",
                                    "      │      │   z ││     │            │",
                                    "      │      │  o  ││  o  │────────┬───┼",
                                    "      │      │┌────┘└────┐│        │a3 │e4",
                                    "      │      │└──────────┘│────────┴   │",
                                    "      ┴──────└────────────┘────────────┴",
                                    "             │    Druck   │",
                                    "             ├─────bp─────┤"};

// Extended plate, overhang at the bottom, tension at the top.
const Drawing kOverBottomTensionTop = {"             ├w3┼──w1──┼w3┤",
                                       "             │  │ Zug  │  │",
                                       "      ┬──────┌────────────┐────────────┬",
                                       "      │      │┌──────────┐│────────┬   │",
                                       "      │-III--│└────┐┌────┘│--III-  │a3 │e4",
                                       "      │--II--│  o  ││  o  │--II--──┴───┼",
                                       "      │      │ y   ││     │            │",
                                       "    hp│      │<──┐ ││<<── │            │e3",
                                       "      │      │   v ││ My  │            │",
                                       "      │      │   z ││     │            │",
                                       "      │      │  o  ││  o  │────────┬───┼",
                                       "      │      │┌────┘└────┐│        │a2 │e2",
                                       "      │      │└──────────┘│────────┼a1 │",
                                       "      │      │  o      o  │────────┴───┼",
                                       "      ┴──────└────────────┘────────────┴e1",
                                       "             │    Druck   │",
                                       "             ├─────bp─────┤"};

// Extended plate, overhang at the top, tension at the bottom.
const Drawing kOverTopTensionBottom = {"             ├w3┼──w1──┼w3┤",
                                       "             │  │Druck │  │",
                                       "      ┬──────┌────────────┐────────────┬e1",
                                       "      │      │  o      o  │────────┬───┼",
                                       "      │      │┌──────────┐│────────┼a1 │e2",
                                       "      │      │└────┐┌────┘│        │a2 │",
                                       "      │      │  o  ││  o  │────────┴───┼",
                                       "      │      │ y   ││     │            │",
                                       "    hp│      │<──┐ ││<<── │            │e3",
                                       "      │      │   v ││ My  │            │",
                                       "      │      │   z ││     │            │",
                                       "      │--II--│  o  ││  o  │--II--──┬───┼",
                                       "      │-III--│┌────┘└────┐│--III-  │a3 │e4",
                                       "      │      │└──────────┘│────────┴   │",
                                       "      ┴──────└────────────┘────────────┴",
                                       "             │     Zug    │",
                                       "             ├─────bp─────┤"};

// Extended plate, overhang on both sides, tension at the bottom.
const Drawing kOverBothTensionBottom = {"             ├w3┼──w1──┼w3┤",
                                        "             │  │  Zug │  │",
                                        "      ┬──────┌────────────┐────────────┬e1",
                                        "      │      │  o      o  │────────┬───┼",
                                        "      │      │┌──────────┐│────────┼a1 │e6",
                                        "      │      │└────┐┌────┘│        │a3 │",
                                        "      │      │  o  ││  o  │────────┴───┼",
                                        "      │      │y    ││     │            │",
                                        "    hp│      │<──┐ ││<<── │            │e3",
                                        "      │      │   v ││ My  │            │",
                                        "      │      │   z ││     │            │",
                                        "      │      │  o  ││  o  │────────┬───┼",
                                        "      │      │┌────┘└────┐│        │a2 │e2",
                                        "      │-- I--│└──────────┘│--I --──┼a1 │",
                                        "      │--II--│  o      o  │--II--──┴───┼",
                                        "      ┴──────└────────────┘────────────┴e1",
                                        "             │     Zug    │",
                                        "             ├─────bp─────┤"};

// Extended plate, overhang on both sides, tension at the top.
const Drawing kOverBothTensionTop = {"             ├w3┼──w1──┼w3┤",
                                     "             │  │  Zug │  │",
                                     "      ┬──────┌────────────┐────────────┬e1",
                                     "      │--II--│  o      o  │--II--──┬───┼",
                                     "      │-- I--│┌──────────┐│--I --──┼a1 │e2",
                                     "      │      │└────┐┌────┘│        │a2 │",
                                     "      │      │  o  ││  o  │────────┴───┼",
                                     "      │      │y    ││     │            │",
                                     "    hp│      │<──┐ ││<<── │            │e3",
                                     "      │      │   v ││ My  │            │",
                                     "      │      │   z ││     │            │",
                                     "      │      │  o  ││  o  │────────┬───┼",
                                     "      │      │┌────┘└────┐│        │a3 │e6",
                                     "      │      │└──────────┘│────────┼a1 │",
                                     "      │      │  o      o  │────────┴───┼",
                                     "      ┴──────└────────────┘────────────┴e1",
                                     "             │     Zug    │",
                                     "             ├─────bp─────┤"};

// Flush plate, section marks at the bottom; the zone labels are set by the variant.
const Drawing kFlushMarksBottom = {"             ├w3┼──w1──┼w3┤",
                                   "             │  │Druck │  │",
                                   "      ┬──────┌────────────┐────────────┬",
                                   "      │      │┌──────────┐│────────┬   │",
                                   "      │      │└────┐┌────┘│        │a2 │e4",
                                   "      │      │  o  ││  o  │────────┴───┼",
                                   "      │      │y    ││     │            │",
                                   "    hp│      │<──┐ ││<<── │            │e3",
                                   "      │      │   v ││ My  │            │",
                                   "      │      │   z ││     │            │",
                                   "      │--II--│  o  ││  o  │--II--──┬───┼",
                                   "      │-III--│┌────┘└────┐│--III-  │a3 │e5",
                                   "      │      │└──────────┘│────────┴   │",
                                   "      ┴──────└────────────┘────────────┴",
                                   "             │     Zug    │",
                                   "             ├─────bp─────┤"};

// Flush plate, section marks at the top.
const Drawing kFlushMarksTop = {"             ├w3┼──w1──┼w3┤",
                                "             │  │ Zug  │  │",
                                "      ┬──────┌────────────┐────────────┬",
                                "      │      │┌──────────┐│────────┬   │",
                                "      │-III--│└────┐┌────┘│--III-  │a2 │e4",
                                "      │--II--│  o  ││  o  │--II--──┴───┼",
                                "      │      │y    ││     │            │",
                                "    hp│      │<──┐ ││<<── │            │e3",
                                "      │      │   v ││ My  │            │",
                                "      │      │   z ││     │            │",
                                "      │      │  o  ││  o  │────────┬───┼",
                                "      │      │┌────┘└────┐│        │a3 │e5",
                                "      │      │└──────────┘│────────┴   │",
                                "      ┴──────└────────────┘────────────┴",
                                "             │    Druck   │",
                                "             ├─────bp─────┤"};

// Zone labels that PrintPlatte puts into a flush drawing. Their spacing has to match the keys of
// kWiden exactly, because Widen finds the plate segment by comparing it as a whole; one shifted
// blank would leave the label narrow on a four-column plate.
const char* const kTopDruck = "             │  │Druck │  │";
const char* const kTopZug = "             │  │ Zug  │  │";
const char* const kBottomZug = "             │     Zug    │";
const char* const kBottomDruck = "             │    Druck   │";

// Plate segments of the two-column drawings and their four-column forms.
const char* const kWiden[][2] = {
    {"├w3┼──w1──┼w3┤", "├w3┼──┼─w1─┼──┼w3┤"}, {"│  │Druck │  │", "│  │   Druck  │  │"},
    {"│  │ Zug  │  │", "│  │    Zug   │  │"}, {"│  │  Zug │  │", "│  │    Zug   │  │"},
    {"┌────────────┐", "┌────────────────┐"}, {"│┌──────────┐│", "│┌──────────────┐│"},
    {"│└────┐┌────┘│", "│└──────┐┌──────┘│"}, {"│  o  ││  o  │", "│  o  o ││ o  o  │"},
    {"│y    ││     │", "│       ││       │"}, {"│ y   ││     │", "│       ││       │"},
    {"│<──┐ ││<<── │", "│ y<──┐ ││ <<──  │"}, {"│   v ││  My │", "│     v ││  My   │"},
    {"│   v ││ My  │", "│     v ││  My   │"}, {"│   z ││     │", "│     z ││       │"},
    {"│┌────┘└────┐│", "│┌──────┘└──────┐│"}, {"│└──────────┘│", "│└──────────────┘│"},
    {"│  o      o  │", "│  o  o    o  o  │"}, {"└────────────┘", "└────────────────┘"},
    {"│     Zug    │", "│      Zug       │"}, {"│    Druck   │", "│     Druck      │"},
    {"├─────bp─────┤", "├───────bp───────┤"}};

// The plate segment begins after 13 characters of margin and hp line and is 14 characters wide
// from border to border. Both numbers count bytes of code page 437 text, where a character is one
// byte. In UTF-8 a box character takes three, so the cut works only on converted lines.
constexpr size_t kSegmentStart = 13, kSegmentWidth = 14;

// Swaps the plate segment of a converted line for its 18-character four-column form and keeps the
// text on both sides, so what stands right of the plate moves by four columns. The border line,
// for instance, grows from 40 to 44 characters.
std::string Widen(const std::string& line) {
    // A line too short to hold a whole segment passes unchanged; this also keeps substr from
    // throwing on a start past the end.
    if (line.size() < kSegmentStart + kSegmentWidth) return line;
    std::string segment = line.substr(kSegmentStart, kSegmentWidth);
    for (const auto& pair : kWiden) {
        // The table is in UTF-8 like the drawings, so each key is converted before the comparison.
        // Blanks count too: the two spacings of Zug at the top need separate keys although both
        // widen to the same text.
        if (Utf8To437(pair[0]) == segment)
            return line.substr(0, kSegmentStart) + Utf8To437(pair[1]) +
                   line.substr(kSegmentStart + kSegmentWidth);
    }
    // Reached when no key matches. The segments of the eight drawings and of the four zone labels
    // all have a key, so a new or edited drawing line needs one as well, or it stays four
    // characters narrower than its neighbours.
    return line;
}

// Decides which edge distances the legend lists: e1 to e4 for Extended, e6 in place of e4 for
// Both, e3 to e5 and no a1 for Flush. Flush also has its zone labels set at run time and its
// legend moved down.
enum class Kind { Extended, Both, Flush };

// One row of the selection table. The first five fields are compared with uvarsp; the last two
// tell PrintPlatte what to draw and how to label it. The drawing is held by pointer, so several
// rows can share one.
struct Variant {
    // Here buendig 1 is the flush plate and 0 the extended one, the reverse of the constants
    // Buendig_ and Ueber, which are values of Berechn. A reihe of 1 means four bolt columns.
    int buendig, oben, reihe;  // oben -1: any
    uint8_t druck, zug;
    const Drawing* drawing;
    Kind kind;
};

// No two rows have the same keys, so at most one matches and their order does not matter. Each
// case appears for reihe 0 and 1 with the same drawing, since the wide form is built from it.
// Extended plates with one overhang need a compression zone and those with two need Keine; a
// combination without a row, such as a ZugZone of Beide, has no picture.
const Variant kVariants[] = {
    {0, 0, 0, Oben_, Unten, &kOverBottomTensionBottom, Kind::Extended},
    {0, 0, 1, Oben_, Unten, &kOverBottomTensionBottom, Kind::Extended},
    {0, 1, 0, Unten, Oben_, &kOverTopTensionTop, Kind::Extended},
    {0, 1, 1, Unten, Oben_, &kOverTopTensionTop, Kind::Extended},
    {0, 0, 0, Unten, Oben_, &kOverBottomTensionTop, Kind::Extended},
    {0, 0, 1, Unten, Oben_, &kOverBottomTensionTop, Kind::Extended},
    {0, 1, 0, Oben_, Unten, &kOverTopTensionBottom, Kind::Extended},
    {0, 1, 1, Oben_, Unten, &kOverTopTensionBottom, Kind::Extended},
    {0, 2, 0, Keine, Unten, &kOverBothTensionBottom, Kind::Both},
    {0, 2, 1, Keine, Unten, &kOverBothTensionBottom, Kind::Both},
    {0, 2, 0, Keine, Oben_, &kOverBothTensionTop, Kind::Both},
    {0, 2, 1, Keine, Oben_, &kOverBothTensionTop, Kind::Both},
    {1, -1, 0, Oben_, Unten, &kFlushMarksBottom, Kind::Flush},
    {1, -1, 1, Oben_, Unten, &kFlushMarksBottom, Kind::Flush},
    {1, -1, 0, Unten, Oben_, &kFlushMarksTop, Kind::Flush},
    {1, -1, 1, Unten, Oben_, &kFlushMarksTop, Kind::Flush},
    {1, -1, 0, Keine, Oben_, &kFlushMarksTop, Kind::Flush},
    {1, -1, 1, Keine, Oben_, &kFlushMarksTop, Kind::Flush},
    {1, -1, 0, Keine, Unten, &kFlushMarksBottom, Kind::Flush},
    {1, -1, 1, Keine, Unten, &kFlushMarksBottom, Kind::Flush},
};

struct Entry {
    const char* label;
    double value;
};

}  // namespace

// Builds the picture in memory and writes it at the end, because the legend is appended to lines
// already made. The order of steps matters: flush labels are set while the line positions are
// still those of the template, widening follows, then the w2 line is inserted, and the legend
// positions count on all of this. It reads uvarsp and changes nothing there.
void PrintPlatte(TextWriter& out) {
    const UVarSP& m = uvarsp;
    const Variant* variant = nullptr;
    for (const Variant& v : kVariants) {
        if (m.Buendig == v.buendig && (v.oben < 0 || m.Oben == v.oben) && m.Reihe == v.reihe &&
            m.DruckZone == v.druck && m.ZugZone == v.zug) {
            variant = &v;
            break;
        }
    }
    // Without a matching row nothing is written, not even a blank line, and the caller is not
    // told.
    if (variant == nullptr) return;
    const bool four = m.Reihe == 1;
    const TLochBild& lb = m.LB;

    // The drawing, with the zone labels of a flush plate set by the zones.
    std::vector<std::string> lines;
    // Conversion comes first because the later steps take bytes for columns: Widen cuts by
    // position and the legend pads by size().
    for (const char* line : *variant->drawing) lines.push_back(Utf8To437(line));
    if (variant->kind == Kind::Flush) {
        // The flush rows pick their drawing by the tension zone, so one template serves joints
        // with and without a compression zone. With DruckZone Keine both ends are labelled Zug;
        // with Oben_ the top gets Druck and the bottom Zug.
        lines[1] = Utf8To437(m.DruckZone == Oben_ ? kTopDruck : kTopZug);
        lines[lines.size() - 2] = Utf8To437(m.DruckZone == Unten ? kBottomDruck : kBottomZug);
    }
    if (four) {
        for (std::string& line : lines) line = Widen(line);
        // Counted from 0, the labels stand at columns 17 and 25, right above the short dashes
        // between outer and inner bolt columns in the widened first line. From here on every
        // drawing line has moved down by one.
        lines.insert(lines.begin(), "                 w2      w2");
    }

    // The legend: groups of entries on fixed lines, counted from the first line (extended
    // plates) or from the line of the first zone label (flush plates).
    std::vector<Entry> widths = {{"w1", lb.w1}, {"w3", lb.w3}};
    if (four) widths = {{"w1", lb.w1}, {"w2", lb.w2}, {"w3", lb.w3}};
    const std::vector<Entry> plate = {{"hp", lb.hp}, {"bp", lb.bp}, {"dp", m.dp}};
    std::vector<Entry> edges, rows;
    if (variant->kind == Kind::Flush) {
        edges = {{"e3", lb.e3}, {"e4", lb.e4}, {"e5", lb.e5}};
        rows = {{"a2", lb.a2}, {"a3", lb.a3}};
    } else {
        // With overhangs at both ends the drawings mark the distance at the second end as e6
        // instead of e4, and the legend has to use the same name.
        edges = {{"e1", lb.e1},
                 {"e2", lb.e2},
                 {"e3", lb.e3},
                 variant->kind == Kind::Both ? Entry{"e6", lb.e6} : Entry{"e4", lb.e4}};
        rows = {{"a1", lb.a1}, {"a2", lb.a2}, {"a3", lb.a3}};
    }
    const size_t first = variant->kind == Kind::Flush ? (four ? 2 : 1) : 0;
    // The longest drawing lines have 42 characters, 40 plus a label such as e4, and 46 after
    // widening, so the legend starts two blanks further right.
    const size_t column = four ? 48 : 44;
    // Writes one entry per line from the given line downwards. The index is a copy, so each group
    // gets its own start. It is not checked against the number of lines, so a longer group or a
    // shorter drawing needs new offsets.
    auto place = [&](size_t line, const std::vector<Entry>& group) {
        for (const Entry& e : group) {
            std::string& text = lines[line++];
            // Pads lines that end early, such as the first one, which stops at the plate border,
            // so that the legend forms a straight column.
            if (text.size() < column) text.resize(column, ' ');
            text += std::string(e.label) + " = " + FmtR(e.value, 4, 0);
        }
    };
    place(first, widths);
    place(first + 4, plate);
    place(first + 8, edges);
    place(first + 8 + edges.size() + 1, rows);
    // The hole diameter follows the bp dimension directly, without padding, on a line that no
    // legend group reaches. It is the table diameter plus the clearance: DN 20 with dd 2 gives 22.
    // A bolt number above 8 reads entry 0, which keeps the index inside the nine-element table.
    lines.back() += " Lochdurchmesser dl = " +
                    FmtR(Schraube.DN[m.Schr_art <= 8 ? m.Schr_art : 0] + m.dd, 5, 2) + " mm";

    for (const std::string& line : lines) out.Line(line);
}

}  // namespace endplate
