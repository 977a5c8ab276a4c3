// Result-element lookup: the keys of the result elements and the layout of the bar results.
#include "rc/listing/result_lookup.h"

#include "lib/project/record_store.h"
#include "rc/section/sbcom.h"

namespace {

// Bar positions of kinds 4 and 5 by section type 1 to 10 (circles, rings and polygons apart).
constexpr int kNPOS[10] = {0, 4, 8, 8, 0, 0, 12, 0, 0, 0};
// Bar class of the area order by kind 1 to 8.
constexpr int kCLASS[8] = {1, 2, 2, 3, 3, 4, 4, 4};

bool CircleOrRing(int type) { return type == 5 || type == 6; }

// Kinds 4 and 5 are class 3 on a circle or ring and class 2 on other sections. An unknown kind
// falls into class 4, so the four passes of BarIndexInCut still reach its entry.
int EntryClass(int kind, int type) {
    if (kind < 1 || kind > 8) return 4;
    if ((kind == 4 || kind == 5) && !CircleOrRing(type)) return 2;
    return kCLASS[kind - 1];
}

// Section number and type of the section of cut c's first row.
void CutSection(int c, int& s, int& type) {
    // Both stay 0 for a cut or first row out of range. A section number out of range is still
    // returned, but with type 0, for which kinds 4 and 5 count no positions.
    s = 0;
    type = 0;
    if (c < 1 || c > kMaxCuts) return;
    const int r = sbcom.firstRow[c - 1];
    if (r < 1 || r > kMaxRows) return;
    s = RoundCode(sbcom.row(r).R(1));
    if (s >= 1 && s <= kMaxSections) type = RoundCode(sbcom.section(s).sectionType());
}

void Search(int n, float* A, int unused, float* D, int klen, int* key, int t, int m, int k,
            int& found, int& data, int& status) {
    // The first five key words go on as the caller left them, so the record must already begin
    // with 0, 0, 0, 1, 0.
    key[5] = t;
    key[6] = m;
    key[7] = k;
    int ilen = 0, count = 0, high = 0, next = 0;
    Esinft(n, A, unused, D, 0, 0, klen, key, 0, 0, found, data, ilen, count, high, next, status);
}

}  // namespace

int ResultEntryLength(int t) {
    static constexpr int kLEN[6] = {24, 24, 12, 12, 8, 25};
    return t >= 16 && t <= 21 ? kLEN[t - 16] : 0;
}

int BarPositions(int b, int s, int T) {
    if (b < 1 || b > kMaxEntries) return 0;
    const ReinforcementEntry& e = sbcom.entry(b);
    const int kind = RoundCode(e.B(2));
    if (kind >= 1 && kind <= 3) {
        const int sub = RoundCode(e.B(15));
        return sub == 0 ? 1 : (sub == 1 || sub == 2 ? 2 : 4);
    }
    if (kind == 4 || kind == 5) {
        if (CircleOrRing(T)) return 13;
        // The count of type 9 varies by section, so this branch alone needs a valid s.
        if (T == 9) return s >= 1 && s <= kMaxSections ? RoundCode(sbcom.section(s).dim(5)) : 0;
        return T >= 1 && T <= 10 ? kNPOS[T - 1] : 0;
    }
    return 1;
}

int RowCombinationType(int r) {
    if (r < 1 || r > kMaxRows) return 9;
    const ForceRow& row = sbcom.row(r);
    return row.R(6) != 0.0f || row.R(7) != 0.0f || row.R(8) != 0.0f ? 10 : 9;
}

void FindResultElement(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                       int& status, int e, int t, int m, int k, int& pos) {
    int data = 0;
    Search(n, A, unused, D, klen, key, t, m, k, found, data, status);
    // With t = 16, e = 3 and data = 101, pos is 24 x 2 + 101 - 1 = 148.
    if (found != 0 && status == 0) pos = ResultEntryLength(t) * (e - 1) + data - 1;
}

void FindRowResult(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                   int& status, int i, int r, int j, int& pos) {
    // The cut selects the entry, j goes into the key, and r only decides the combination type.
    FindResultElement(n, A, unused, D, klen, key, found, status, i, 16, RowCombinationType(r), j,
                      pos);
}

void Stbnel(int n, float* A, int unused, float* D, int klen, int* key, int& found, int& status,
            int i, int r, int j, int& pos) {
    int data = 0;
    Search(n, A, unused, D, klen, key, 26, RowCombinationType(r), j, found, data, status);
    // pos keeps its old value here, so callers must check found and status first.
    if (found == 0 || status != 0) return;
    // Per cut one cut-number word, then the areas of its bar positions.
    int p = data;
    for (int c = 1; c < i; ++c) {
        ++p;
        int s = 0, type = 0;
        CutSection(c, s, type);
        // A cut's entries must stand together, as the count stops at the first one of another cut.
        int b = 1;
        while (b <= sbcom.entryCount && RoundCode(sbcom.entry(b).B(1)) != c) ++b;
        for (; b <= sbcom.entryCount && RoundCode(sbcom.entry(b).B(1)) == c; ++b)
            p += BarPositions(b, s, type);
    }
    // p is on cut i's own number word. With data = 50 and four positions in cut 1, cut 2 has p =
    // 55 and pos = 56.
    pos = p + 1;
}

void BarIndexInCut(int start, int b, int i, int first, int s, int type, int& idx) {
    idx = start;
    bool circleWalk = false;
    bool done = false;
    // Areas are ordered by class, then by entry, so positions are added class by class until b is
    // met. With kind 4 entered before kind 1 (sub-kind 0) on section type 2, the kind 4 entry
    // starts at start + 1.
    for (int cls = 1; cls <= 4 && !done; ++cls) {
        for (int e = first; e >= 1 && e <= sbcom.entryCount && RoundCode(sbcom.entry(e).B(1)) == i;
             ++e) {
            const int kind = RoundCode(sbcom.entry(e).B(2));
            if (EntryClass(kind, type) != cls) continue;
            if (e == b) {
                done = true;
                break;
            }
            idx += BarPositions(e, s, type);
            if ((kind == 4 || kind == 5) && CircleOrRing(type)) circleWalk = true;
        }
    }
    // A circle's twelve bars are followed by the circle's own word, which the walk has counted.
    if (circleWalk) idx -= 1;
}
