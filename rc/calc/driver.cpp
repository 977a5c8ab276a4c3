// Running the calculation of ARB1 into ARB8 with its protocol.
#include "rc/calc/driver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lib/project/file_opener.h"
#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/comm1.h"
#include "rc/calc/member_driver.h"
#include "rc/calc/protocol.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/work_array.h"
#include "runtime/unformatted.h"
#include "runtime/units.h"

namespace {

// Unit 1 carries ARB8 and ARB1 in turn: ARB1 is closed again before the result file is opened on
// the same number.
constexpr int kWorkUnit = 1;

// Input, intermediate data and results share this one array of fixed size, so the cell count of
// ARB1 must be checked against kWorkCells before anything is loaded.
float gWork[kWorkCells];

// The table ends at type 15; a type outside it, negative ones included, gives an empty text
// instead of reading past the array.
const char* TypeName(int type) {
    static const char* const kNames[16] = {
        "",
        " SCHNITT",
        " STAB",
        " QUERSCHNITTSWERTE",
        " QUERSCHNITTSGEOMETRIE",
        " BETON",
        " HAUPTBEWEHRUNG  (STAHLLAGEN IM SCHNITT)",
        " STAHL",
        " SCHUBBEWEHRUNG",
        " SCHNITTKRAFT GRUNDKOMB. TRAGFAEHIGKEIT",
        " SCHNITTKRAFT GRUNDKOMB. QUERKRAFT",
        " SCHNITTKRAFT AUSSERGEW. KOMB. TRAGFAEHIGKEIT",
        " SCHNITTKRAFT AUSSERGEW. KOMB. QUERKRAFT",
        " QUASI-STAENDIGE KOMB. IM GEBRAUCHSZUSTAND",
        " HAEUFIGE KOMBINATION  IM GEBRAUCHSZUSTAND",
        " SELTENE  KOMBINATION  IM GEBRAUCHSZUSTAND",
    };
    return type >= 0 && type < 16 ? kNames[type] : "";
}

// Column headings of a data element's type (rows of "(3X,A60)").
std::vector<std::string> Headings(int type) {
    // Words prints five values to a line, and the heading rows for types 16 and 17 follow that
    // layout: value 22, RSSMA, stands under the second heading of the fifth row. The rows are
    // printed together above the values, so a changed entry layout needs its row changed here too.
    // A type without a case gets no heading, but its values are still printed.
    switch (type) {
        case 3:
            return {"          A          SY          SZ          RIY        RIYZ",
                    "        RIZ         YQS         ZQS         RIYS       RIYZS",
                    "       RIZS         RI1         RI2         WINK   NGEO IGEO"};
        case 5:
            return {"          B       GAMCC       GAMCF        RFACQ       RFACF",
                    "        FCK       FALPH         ECM         EPC1        EPC2",
                    "       EPC3      TAU011      TAU012        TAU02       TAU03"};
        case 6:
            return {"       YS (YSL)     ZS (ZSL) ASIMIN       ASIMAX    ASI o.TS",
                    " INTEGERWERTE  IART   NP,NL                  IST     RANG   "};
        case 7:
            return {"        STM       GAMSC       GAMCF        RFSSQ       RFSSF",
                    "         ES         FYK        FYKT        EPSYD       EPSYS"};
        case 8:
            return {"        STA          BA          BE           KA          KE",
                    "       TETA         IST"};
        case 9:
        case 11:
        case 13:
        case 14:
        case 15:
            return {"     GAMMAE           N          MY           MZ"};
        case 10:
        case 12:
            return {"     GAMMAE           N          MY           MZ          QZ",
                    "         QY        MX=T"};
        case 16:
        case 17:
            return {"      ISTAB       ERFAS      MIN-AS      MAX-AS            N",
                    "         MY          MZ       EPS-1       EPS-2        EPS-S",
                    "         PN         PHI          DB          YB           ZB",
                    "         ZS          YZ          ZZ          AC          ASC",
                    "     GAMMAE       RSSMA         DSG         RSG"};
        case 26:
            return {"      ISTAB          AS"};
        default:
            return {};
    }
}

// A text of a fixed length (the names and heading rows are declared that long).
std::string Padded(std::string s, size_t len) {
    // resize also cuts a text longer than len, so a new name or heading row must fit its width.
    s.resize(len, ' ');
    return s;
}

void Words(const float* w, int n) {
    if (n <= 0) return;
    // The values' room is kept from one entry to the next.
    thread_local std::vector<rt::FormatValue> v;
    v.clear();
    for (int i = 0; i < n; ++i) v.emplace_back(w[i]);
    Pfmt("((1X,5F15.5))", v);
}

}  // namespace

// Hands out the array itself, not a copy; the contents of the last run stay in it until the next
// one loads over them.
float* CalcWorkArray() { return gWork; }

// Walks the elements from start until the next position reaches end, and prints every entry of
// each one found. An entry that cannot be read is skipped and its code kept in status, where a
// later failure overwrites an earlier one.
void Rsba25(int n, const float* A, const float* D, int start, int end, int& status) {
    status = 0;
    // Being static, the buffer is shared by all calls, so two dumps must not run at the same time.
    static float entry[kMaxEntryWords];
    int from = start;
    for (;;) {
        // The key is set to -1 again in each round because the search returns the key of the
        // element it found in the same array.
        int key[kKeyChars] = {-1, -1, -1, -1, -1, -1, -1, -1};
        int P = 0, data = 0, ilen = 0, cnt = 0, high = 0, next = 0, st = 0;
        Esinft(n, A, 0, D, 1, int(D[6]), kKeyChars, key, 1, from, P, data, ilen, cnt, high, next,
               st);
        if (st != 0 || P == 0) break;
        const int type = key[5];
        const bool error = key[1] == 19;
        for (int e = 1; e <= high; ++e) {
            int keyLen = kKeyChars, K = 0, c2 = 0, h2 = 0, chars = 0, word = 0, dpos = 0, s2 = 0;
            int got[kKeyChars];
            Eginft(n, A, D, P, keyLen, got, e, dpos, word, chars, entry, kMaxEntryWords, K, c2, h2,
                   s2);
            if (s2 != 0) {
                status = s2;
                continue;
            }
            // The reported word count may exceed the buffer, so printing stops at its size.
            const int len = std::min(word, kMaxEntryWords);
            if (type < 16 && !error) Pfmt("(A50)", {Padded(TypeName(type), 50)});
            if ((type == 16 || type == 17) && !error)
                Pfmt("(A50)", {Padded(" ERGEBNISSE STAHLBETON", 50)});
            Pfmt("(' KSCHL: ',8I4,'    IFNR: ',I3,'  IADW/IO:',I5)",
                 {key[0], key[1], key[2], key[3], key[4], key[5], key[6], key[7], e, dpos});
            // Error elements print their values whatever key[3] holds; for the others only key[3]
            // == 1 prints values, and the rest show just their key line.
            if (error) {
                Pfmt("(A)", {"          FEHLER        PARAMETER"});
                Pfree({std::string(73, '-')});
                Words(entry, len);
                Pblank();
            } else if (key[3] == 1) {
                if (type == 1)
                    Pfree({"           X          NACHWEIS"});
                else if (type == 2)
                    Pfree({"           SL         NACHWEIS"});
                for (const std::string& row : Headings(type)) Pfmt("(3X,A60)", {Padded(row, 60)});
                Pfree({std::string(73, '-')});
                Words(entry, len);
                Pblank();
                if (type == 1 || type == 2) {
                    std::vector<rt::FormatValue> v;
                    // Each word of types 1 and 2 is printed a second time as two integers. Ten
                    // integers to a line match five values to a line: 7 words give value lines of
                    // 5 and 2, and integer lines of 10 and 4.
                    for (int i = 0; i < len; ++i) {
                        int a = 0, b = 0;
                        Mseqri(entry[i], a, b);
                        v.emplace_back(a);
                        v.emplace_back(b);
                    }
                    if (!v.empty()) Pfmt("(('INT:',10I7))", v);
                    Pblank();
                }
            }
        }
        from = next;
        if (next >= end) break;
    }
    if (status > 0) Pfree({"LESEFEHLER PROTOKOLLDRUCK ! -> IERR = ", status});
}

// Loads ARB1 into the work array, dumps it, runs the calculation in place, dumps the array again
// and writes it to ARB8. Since ARB8 is deleted first and written only when IERR is 0, a failed run
// ends without a result file.
void Rsbram(int& IERR) {
    float* A = gWork;
    float* D = zeid.descriptor;
    ResetComm1();
    ResetRsbc14();

    // A run never leaves the results of an earlier run beside its input.
    int st = 0;
    Openan(kWorkUnit, st, 4, "ARB8", kOpenDelete, kFormUnformatted, kAccessSequential, 0, 0, 0);

    // 1. and 2. The protocol.
    st = 0;
    // Deleting the protocol before opening it again makes it start empty.
    Openan(kProtocolUnit, st, 8, "ARB8.LST", kOpenDelete, kFormFormatted, kAccessSequential, 0, 0,
           0);
    st = 0;
    Openan(kProtocolUnit, st, 8, "ARB8.LST", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 0,
           0);
    Pfree({"MASSIVBAU-TESTRAHMEN------------------------------"});
    Pfree({"                          ARRAY von ARB1  "});

    // 3. and 4. ARB1 into the work array, its count checked against the array first.
    st = 0;
    Openan(kWorkUnit, st, 4, "ARB1", kOpenOld, kFormUnformatted, kAccessSequential, 0, 0, 0);
    int U = 0;
    Tbinit(kWorkCells, A, 0, D, st, U);
    std::vector<std::uint8_t> first;
    int cells = 0;
    if (rt::read_record(kWorkUnit, first) == rt::kIoOk) {
        rt::RecordReader r(first);
        // The first record opens with the cell count as a 16-bit integer, which can be negative;
        // hence the test of both bounds below.
        cells = r.i16();
    }
    if (cells < 0 || cells > kWorkCells) {
        Pfree({"ABBRUCH ----> ARB1 PASST NICHT IN DAS ARRAY, ANZAHL:", cells});
        CloseUnit(kWorkUnit, st);
        IERR = 1;
        Pfree({"........... BEARBEITUNG MIT FEHLER .......", IERR});
        return;
    }
    // The count was read from the first record, and Datget needs the file from its beginning.
    rt::rewind_unit(kWorkUnit);
    Datget(kWorkCells, A, 0, D, st, U, kWorkUnit);
    CloseUnit(kWorkUnit, st);
    if (cells > 0 && U == 0) {
        Pfree({"ABBRUCH ----> ARB1 NICHT LESBAR"});
        IERR = 1;
        Pfree({"........... BEARBEITUNG MIT FEHLER .......", IERR});
        return;
    }

    // 5. Input dump.
    Pfree({"EINGABEDATEN TESTBEISPIEL "});
    int dump = 0;
    // D[6] is the last position searched, so the limit lies one beyond it: with D[6] = 100 the
    // walk stops once next reaches 101. The status in dump is not tested, so a read error in the
    // protocol does not stop the calculation.
    Rsba25(kWorkCells, A, D, 1, int(D[6]) + 1, dump);

    // 6. Element tables and the member.
    Rsbtb(kWorkCells, A, D, IERR);

    // 7. Output dump.
    Pblank();
    Pfree({"AUSGABEDATEN TESTBEISPIEL "});
    Pblank();
    Pblank();
    // D[6] is read afresh here, so that the dump covers elements the calculation has added.
    Rsba25(kWorkCells, A, D, 1, int(D[6]) + 1, dump);

    // 8. and 9. The end line, and ARB8 after an error-free run.
    if (IERR != 0) {
        Pfree({"........... BEARBEITUNG MIT FEHLER .......", IERR});
        return;
    }
    Pfree({".............BEARBEITUNG BEENDET............."});
    st = 0;
    Openan(kWorkUnit, st, 4, "ARB8", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, 0, 0);
    Datput(kWorkCells, A, 0, D, st, 0, kWorkUnit);
    int cs = 0;
    // The close reports into cs so that it cannot overwrite the write status in st, which decides
    // below whether ARB8 is kept.
    CloseUnit(kWorkUnit, cs);
    if (st != 0) {
        // A result file that could not be written whole is not left behind.
        Openan(kWorkUnit, cs, 4, "ARB8", kOpenDelete, kFormUnformatted, kAccessSequential, 0, 0, 0);
        IERR = 1;
        // The normal end line is already in the protocol at this point, so after a failed write
        // both lines appear and the last one counts.
        Pfree({"........... BEARBEITUNG MIT FEHLER .......", IERR});
    }
}
