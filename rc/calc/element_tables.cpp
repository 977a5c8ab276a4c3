// Finding the input elements of the work array and checking them against the calculation's tables.
#include "rc/calc/element_tables.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "lib/project/record_store.h"
#include "rc/calc/comm1.h"
#include "rc/calc/protocol.h"
#include "rc/calc/section_geometry.h"
#include "rc/calc/work_array.h"

namespace {

// Locates the input elements in the work array, records where they lie and how many records they
// hold, and refuses input the calculation cannot take. Rsbtb1, Rsbtb2 and Rsbtb3 fill the shared
// ElementTables; CheckCapacities then addresses the array through those positions, so it has to
// run after them. Counts are raised from their present value, so the tables must be zero at the
// start. Positions are 1-based, hence the recurring "- 1" before an index. A fault that refuses
// the run leaves an error element through TableError and sets IERR to 999.
int Round(float v) { return int(std::lround(v)); }

// One error element of the element tables: key (0, 19, 0, 1, 0, type, 0, 0), row (values).
void TableError(int n, float* A, float* D, int type, std::initializer_list<float> values) {
    // The row starts as zeros, so places without a value stay 0; values beyond kErrorRow are
    // dropped.
    float row[1][kErrorRow] = {};
    int k = 0;
    for (float v : values)
        if (k < kErrorRow) row[0][k++] = v;
    int st = 0;
    Rsba24(n, A, D, 1, 0, type, 0, 0, row, 1, st);
}

// Words per cut of a combination element.
int BlockSize(int type) { return (type == 10 || type == 12) ? 7 : 4; }

}  // namespace

// The slot also selects the counter counts[10 + slot]: type 9 gives slot 0 and counts[10], type 30
// gives slot 7 and counts[17].
int CombinationSlot(int type) {
    for (int s = 0; s < kCombinationSlots; ++s)
        if (kCombinationTypes[s] == type) return s;
    return -1;
}

// Types with a fixed record length are counted by division; types 3 and 4 have records of varying
// length and must be walked one by one.
void Rsbtb1(int n, float* A, float* D, ElementTables& t, int& IERR) {
    const int types[7] = {1, 2, 3, 4, 5, 7, 8};
    bool found[9] = {};
    bool damaged = false;
    for (int type : types) {
        int pos = 0, len = 0;
        Rsba22(n, A, D, 1, 0, type, 0, 0, pos, len, IERR);
        found[type] = len > 0;
        if (len > 0) {
            t.positions[type - 1] = pos;
            t.lengths[type - 1] = len;
        }
        const float* e = A + (pos - 1);
        switch (type) {
            case 1:
                t.counts[0] = len / 6;
                break;
            case 2:
                t.counts[1] = len / 7;
                break;
            case 7:
                t.counts[6] = len / 11;
                break;
            case 8:
                t.counts[7] = len / 10;
                break;
            case 3:
                for (int off = 0; off < len;) {
                    // Counting goes on past the table's end while the starts are no longer stored,
                    // so CheckCapacities can still see and report the excess.
                    if (t.counts[2] < kMaxSections) t.sectionStarts[t.counts[2]] = off + 1;
                    ++t.counts[2];
                    // A record has 15 fixed words, the last of them the number of geometry
                    // references that follow: with 3 references the next record begins 18 words
                    // on. A negative number counts as 0 here, so the walk still advances;
                    // CheckCapacities refuses it later.
                    const int ngeo = off + 14 < len ? Round(e[off + 14]) : 0;
                    off += 15 + (ngeo > 0 ? ngeo : 0);
                }
                break;
            case 4:
                // Every sub-shape (its point count included) lies inside the element; a damaged
                // one refuses the run before any point list is built from it.
                for (int off = 0; off < len;) {
                    int kind = 0, m = 0;
                    Mseqri(e[off], kind, m);
                    const int length = SubShapeLength(kind, m);
                    const bool counted = std::abs(kind) == 1 || std::abs(kind) == 8;
                    // A length below 1 would keep the walk on the same spot, and one reaching past
                    // len would read words of another element. Kinds 1 and 8 of either sign are
                    // also refused for a negative count.
                    if ((counted && m < 0) || length < 1 || off + length > len) {
                        TableError(n, A, D, 4, {4.0f, float(t.counts[3] + 1), float(m)});
                        damaged = true;
                        break;
                    }
                    off += length;
                    ++t.counts[3];
                }
                break;
            case 5:
                for (int off = 0; off < len; off += 16) {
                    if (t.counts[4] < kMaxConcretes) t.concreteStarts[t.counts[4]] = off + 1;
                    ++t.counts[4];
                }
                break;
            default:
                break;
        }
    }
    // Type 8 may be absent: it gets position 1 and is left out of the test for missing types
    // below.
    if (!found[8]) t.positions[7] = 1;
    // Rsba22 receives IERR on every pass, so the refusal is set after the last lookup, where no
    // later lookup can change it.
    if (damaged) IERR = 999;
    for (int type : {1, 2, 3, 4, 5, 7}) {
        if (found[type]) continue;
        TableError(n, A, D, 0, {float(type)});
        IERR = 999;
    }
}

// Walks the type 6 elements and files each under its set number and sub-kind. Finding none is no
// error here.
void Rsbtb2(int n, float* A, float* D, ElementTables& t, int& IERR) {
    int from = 1;
    for (;;) {
        // The set number goes in as -1 and is read back from key[6] after the search, so the key
        // has to be rebuilt on every pass.
        int key[kKeyChars] = {0, 0, 0, 1, 0, 6, -1, 0};
        int P = 0, data = 0, ilen = 0, cnt = 0, high = 0, next = 0, st = 0;
        Esinft(n, A, 0, D, 1, int(D[6]), kKeyChars, key, 1, from, P, data, ilen, cnt, high, next,
               st);
        if (st != 0) {
            TableError(n, A, D, 6, {171.0f, float(st)});
            IERR = 999;
            Pfree({"ABBRUCH ----> FEHLER"});
            return;
        }
        if (P == 0) return;
        // Advancing before the checks lets the "continue" for a refused set go on to the next
        // element instead of finding the same one again.
        from = next;
        if (cnt == 0) Pfree({"RSBTB2: ELEMENT FEHLERHAFT"});
        const int set = key[6];
        // The highest number is noted before the range check, so counts[5] can exceed 30 in a
        // refused run and is no valid table index by itself.
        if (set > t.counts[5]) t.counts[5] = set;
        int sub = 0, items = 0;
        Mseqri(A[data - 1], sub, items);
        if (set < 1 || set > kMaxReinforcementSets) {
            // The tables hold 30 sets; a higher number cannot be calculated.
            TableError(n, A, D, 6, {6.0f, float(set)});
            IERR = 999;
            continue;
        }
        // The first data word packs sub-kind and item count. A later element with the same set and
        // sub-kind replaces the earlier position; other sub-kinds are passed over.
        switch (sub) {
            case 1:
                t.bars[set - 1] = data;
                break;
            case 2:
                t.lines[set - 1] = data;
                break;
            case 3:
                t.circles[set - 1] = data;
                break;
            case 4:
                t.ratios[set - 1] = data;
                break;
            default:
                break;
        }
        if (next > int(D[6])) return;
    }
}

// Searches with type and number both open but bound to t.ISTAB, which must therefore be set
// beforehand. Types without a slot are skipped.
void Rsbtb3(int n, float* A, float* D, ElementTables& t, int& IERR) {
    int from = 1;
    for (;;) {
        int key[kKeyChars] = {0, 0, 0, 1, 0, -1, -1, t.ISTAB};
        int P = 0, data = 0, ilen = 0, cnt = 0, high = 0, next = 0, st = 0;
        Esinft(n, A, 0, D, 1, int(D[6]), kKeyChars, key, 1, from, P, data, ilen, cnt, high, next,
               st);
        if (st != 0) {
            TableError(n, A, D, 0, {171.0f, float(st)});
            IERR = 999;
            return;
        }
        if (P == 0) break;
        from = next;
        if (cnt == 0) Pfree({"RSBTB3: ELEMENT FEHLERHAFT"});
        const int slot = CombinationSlot(key[5]);
        const int number = key[6];
        if (slot >= 0) {
            if (number > t.counts[10 + slot]) t.counts[10 + slot] = number;
            if (number >= 1 && number <= kCombinationNumbers) {
                // This second read at P supplies the element's length in word. If it fails, length
                // 0 is stored, which CheckCapacities refuses as too short for even one cut.
                int keyLen = kKeyChars, K, c2, h2, chars = 0, word = 1, dpos = 0, s2 = 0;
                int got[kKeyChars];
                float first;
                Eginft(n, A, D, P, keyLen, got, 1, dpos, word, chars, &first, 1, K, c2, h2, s2);
                t.combos[slot][number - 1] = data;
                t.comboLengths[slot][number - 1] = s2 == 0 ? word : 0;
            } else {
                // The table holds the numbers 1 to 5; another number would not be calculated.
                TableError(n, A, D, key[5], {float(key[5]), float(number)});
                IERR = 999;
            }
        }
        if (next > int(D[6])) break;
    }
    bool one = false;
    // At least one type must have a combination numbered 1; higher numbers alone do not satisfy
    // this.
    for (int s = 0; s < kCombinationSlots; ++s) one = one || t.combos[s][0] > 0;
    if (!one) {
        TableError(n, A, D, 0, {20.0f});
        IERR = 999;
    }
}

// Types 1 to 4 must have been found, since their positions are used at once. An unusable cut range
// ends the checks because later ones depend on it; other faults are collected so that one run
// reports several.
void CheckCapacities(int n, float* A, float* D, ElementTables& t, int& IERR) {
    const float* member = A + (t.positions[1] - 1);
    const float* cuts = A + (t.positions[0] - 1);
    const float* values = A + (t.positions[2] - 1);
    const float* geometry = A + (t.positions[3] - 1);
    if (t.counts[1] < 1) {
        TableError(n, A, D, 2, {2.0f});
        IERR = 999;
        return;
    }
    int first = 0, last = 0;
    Mseqri(member[2], first, last);
    // Bounding last by the cuts present and by kMaxCuts keeps the loop over the cuts inside their
    // element.
    if (first < 1 || last < first || last > t.counts[0] || last > kMaxCuts) {
        TableError(n, A, D, 2, {2.0f, float(first), float(last)});
        IERR = 999;
        return;
    }
    // Only kMaxSections starts are stored, so the loops below stay within that number even when
    // more sections were counted.
    const int nsec = std::min(t.counts[2], kMaxSections);
    if (t.counts[2] > kMaxSections || t.counts[4] > kMaxConcretes) {
        TableError(
            n, A, D, t.counts[2] > kMaxSections ? 3 : 5,
            {float(t.counts[2] > kMaxSections ? 3 : 5), float(std::max(t.counts[2], t.counts[4]))});
        IERR = 999;
    }
    for (int c = first; c <= last; ++c) {
        int kind = 0, sec = 0, conc = 0, set = 0;
        Mseqri(cuts[(c - 1) * 6 + 1], kind, sec);
        Mseqri(cuts[(c - 1) * 6 + 2], conc, set);
        // Set 0 is allowed and means no reinforcement set, while section and concrete must each
        // name a stored record.
        if (sec < 1 || sec > nsec || conc < 1 || conc > std::min(t.counts[4], kMaxConcretes) ||
            set < 0 || set > kMaxReinforcementSets) {
            TableError(n, A, D, 1, {1.0f, float(c), float(sec), float(conc), float(set)});
            IERR = 999;
        }
    }
    // Point lists of every section, and the records within their element.
    static float Y[kPolMax], Z[kPolMax];
    for (int s = 0; s < nsec; ++s) {
        const int start = t.sectionStarts[s] - 1;
        // A record that ends before its reference count yields -1 and so fails the test that
        // follows.
        const int ngeo = start + 14 < t.lengths[2] ? Round(values[start + 14]) : -1;
        bool fits = ngeo >= 0 && start + 15 + ngeo <= t.lengths[2];
        for (int i = 1; fits && i <= ngeo; ++i) {
            const int g = Round(values[start + 14 + i]);
            fits = g >= 1 && g <= t.counts[3];
        }
        int count = 0, kind = 0, data = 0;
        // The point list is built only from valid references; a reported count of 0 therefore
        // accompanies a record that failed before this step.
        if (fits) Rsqum(geometry, values + start, t.counts[3], Y, Z, count, kind, data);
        if (!fits || count > kPolMax - 1) {
            TableError(n, A, D, 4, {4.0f, float(s + 1), float(count)});
            IERR = 999;
        }
    }
    // Bars, lines and circles of every reinforcement set.
    auto items = [&](int pos) {
        // Positions 0 and 1 both stand for "none", which also avoids an index below the array.
        if (pos <= 1) return 0;
        int any = 0, m = 0;
        Mseqri(A[pos - 1], any, m);
        return m;
    };
    for (int s = 0; s < kMaxReinforcementSets; ++s) {
        const int nb = items(t.bars[s]), nl = items(t.lines[s]), nc = items(t.circles[s]);
        // Each circle is counted as 12 bars: 10 bars and 2 circles take 34 of the kBarMax places.
        if (nb < 0 || nl < 0 || nc < 0 || nb + 12 * nc > kBarMax || nl > kLinMax ||
            nc > kCircleMax) {
            TableError(n, A, D, 6, {6.0f, float(s + 1), float(nb), float(nl), float(nc)});
            IERR = 999;
        }
    }
    // Every bar, line, circle and ratio names one of the steel records of the steel element;
    // another number would take its values from outside the records.
    const int steelCount = t.counts[6];
    auto steelAt = [&](int index) {  // 0-based cell of a packed (steel, rank) word
        // An index outside the array gives -1, which the steel range check then refuses.
        if (index < 0 || index >= n) return -1;
        int steel = 0, rank = 0;
        Mseqri(A[index], steel, rank);
        return steel;
    };
    for (int s = 0; s < kMaxReinforcementSets; ++s) {
        // Gives the words per item and the offset of the first steel word from the element's
        // start. For bars that is 6 with a step of 7, so the second bar's steel word lies at
        // offset 13.
        struct Kind {
            int pos, words, word;
        } kinds[] = {
            {t.bars[s], 7, 6}, {t.lines[s], 9, 8}, {t.circles[s], 5, 5}, {t.ratios[s], 0, 4}};
        for (const Kind& k : kinds) {
            // A ratio element has a single steel word and a step of 0, so one look is enough
            // whatever its count says.
            const int count = k.words == 0 ? std::min(items(k.pos), 1) : items(k.pos);
            for (int i = 0; i < count; ++i) {
                const int steel = steelAt(k.pos - 1 + k.words * i + k.word);
                if (steel >= 1 && steel <= steelCount) continue;
                TableError(n, A, D, 7, {7.0f, float(s + 1), float(steel)});
                IERR = 999;
                break;
            }
        }
    }
    // Every combination element holds a block for each cut.
    for (int slot = 0; slot < kCombinationSlots; ++slot)
        for (int u = 0; u < kCombinationNumbers; ++u) {
            if (t.combos[slot][u] == 0) continue;
            const int type = kCombinationTypes[slot];
            // Blocks are required from cut 1 up to last, even when first is higher: with last = 5,
            // type 10 needs 35 words and type 9 needs 20.
            if (t.comboLengths[slot][u] < last * BlockSize(type)) {
                TableError(n, A, D, type,
                           {float(type), float(u + 1), float(t.comboLengths[slot][u])});
                IERR = 999;
            }
        }
}
