// The text pool of the slope program: opening the text files, fetching a text through the
// character cache (flushed completely when a text no longer fits), and the one list of texts
// that a mask adds at run time in the cache's reserve.
#include "slope/ui/text_pool.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "runtime/codepage.h"
#include "runtime/program_end.h"
#include "runtime/units.h"
#include "slope/ui/txtbrk.h"

Txtbrk txtbrk;

void ResetTxtbrk() { std::memset(&txtbrk, 0, sizeof txtbrk); }

namespace {

// The path-table entry of the settings folder, which holds the settings file "bconf" and the
// text files.
constexpr int kSettingsEntry = 8;

bool IsEndMark(char c) { return c == '\0' || static_cast<unsigned char>(c) == 255; }

// One line on the program's console (850 text shown as UTF-8).
void ConsoleLine(std::string_view text) { std::cerr << rt::cp850_to_utf8(text) << '\n'; }

[[noreturn]] void StopTextPool() { rt::end_program(kTextPoolStopCode); }

// The 40-character name field: short name and extension, the rest blank.
std::string PoolName(const char* extension) {
    std::string name(txtbrk.shortName, 4);
    name += extension;
    name.resize(40, ' ');
    return name;
}

void CopyLabel(char* field, std::size_t size, std::string_view utf8) {
    const std::string text = rt::oem(utf8);
    std::memset(field, ' ', size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

void FlushCache() {
    txtbrk.cacheFill = 0;
    for (int k = 1; k <= kTextIndexSize; ++k) txtbrk.textIndex[k] = 0;
}

// The usable cache size: the reserve of the added texts must stay inside the cache.
int UsableCacheSize() {
    return std::max(0, std::min(txtbrk.cacheSize, kCacheLength - kCacheReserve));
}

}  // namespace

int Strlen(std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), 255);
    for (std::size_t k = 0; k < n; ++k)
        if (IsEndMark(text[k])) return static_cast<int>(k);
    return 255;
}

void Inistr(char* text, int n, char c) {
    for (int k = 0; k < n; ++k) text[k] = c;
}

void Intxtn() {
    // Batch title and the labels of the check-mode message window.
    std::memset(txtbrk.batchTitle, ' ', sizeof txtbrk.batchTitle);
    CopyLabel(txtbrk.correctLabel, sizeof txtbrk.correctLabel, " korrigieren ");
    CopyLabel(txtbrk.skipLabel, sizeof txtbrk.skipLabel, " übergehen ");
    CopyLabel(txtbrk.skipAllLabel, sizeof txtbrk.skipAllLabel, " alle übergehen ");

    // The number of texts.
    const std::string sqn = PoolName(".sqn");
    const int unit = commal.unitControl;
    int status = -1;  // a missing file is handled here
    Openan(unit, status, 40, sqn, kOpenOld, kFormFormatted, kAccessSequential, 0,
           comfilgr.folder[kSettingsEntry - 1], 0);
    if (status != 0) {
        ConsoleLine("Fehler: File prg.sqn nicht vorhanden");
        ConsoleLine("       " + sqn);
        StopTextPool();
    }
    int count = 0;
    const int readStatus = rt::read_formatted(unit, "(I5)", {count});
    CloseUnit(unit, status);
    if (readStatus != 0) {
        // A count that cannot be read would leave the pool undefined.
        ConsoleLine("Fehler: File prg.sqn nicht lesbar");
        ConsoleLine("       " + sqn);
        StopTextPool();
    }
    txtbrk.textCount = count;
    const int limit = std::min(txtbrk.textLimit, kTextIndexSize);
    if (limit < count) {
        ConsoleLine("Fehler: Anzahl der Texte ueberschreitet die moegliche");
        ConsoleLine("        Anzahl von" + std::to_string(txtbrk.textLimit) + ": " +
                    std::to_string(count));
        StopTextPool();
    }

    // The texts, one direct record each; the unit stays open.
    const std::string rnn = PoolName(".rnn");
    rt::close_unit(kTextUnit);
    status = -1;
    Openan(kTextUnit, status, 40, rnn, kOpenOld, kFormUnformatted, kAccessDirect, kTextRecordLength,
           comfilgr.folder[kSettingsEntry - 1], 0);
    if (status != 0) {
        ConsoleLine("Fehler: File prg.rnn nicht vorhanden");
        ConsoleLine("       " + rnn);
        StopTextPool();
    }
    FlushCache();
}

void FetchText(int n, char* text, int& length) {
    // A number that names no text: empty.
    if (n <= 0 || n > kTextIndexSize || (n > txtbrk.textCount && txtbrk.textIndex[n] == 0)) {
        text[0] = '\0';
        length = 0;
        return;
    }
    for (int pass = 0;; ++pass) {
        // Cached: copy up to and including the end mark.
        if (txtbrk.textIndex[n] != 0) {
            const int start = txtbrk.textIndex[n];
            for (int k = 0; k < kTextRecordLength && start + k <= kCacheLength; ++k) {
                text[k] = txtbrk.cache[start + k];
                if (IsEndMark(text[k])) {
                    length = k;
                    return;
                }
            }
            // Every cached text ends within a field's 80 characters.
            ConsoleLine("EXTBRK");
            StopTextPool();
        }
        // From the file.
        std::vector<std::uint8_t> record;
        if (rt::read_direct(kTextUnit, n, record) != 0) record.assign(kTextRecordLength, 0);
        record.resize(kTextRecordLength, 0);
        // A record without an end mark keeps its first 79 characters.
        if (Strlen(std::string_view(reinterpret_cast<const char*>(record.data()), record.size())) >=
            kTextRecordLength)
            record[kTextRecordLength - 1] = 0;
        std::memcpy(text, record.data(), kTextRecordLength);
        const int len = Strlen(std::string_view(text, kTextRecordLength));
        const int size = UsableCacheSize();
        if (txtbrk.cacheFill + len + 1 < size) {
            txtbrk.textIndex[n] = txtbrk.cacheFill + 1;
            std::memcpy(&txtbrk.cache[txtbrk.cacheFill + 1], text,
                        static_cast<std::size_t>(len + 1));
            txtbrk.cacheFill += len + 1;
            length = len;
            return;
        }
        // The cache is full: empty it (added texts included) and cache the text afresh; a text
        // that does not fit an empty cache is handed over uncached.
        FlushCache();
        if (pass > 0 || len + 1 >= size) {
            length = len;
            return;
        }
    }
}

void FetchTextAlt(int /*leading*/, int n, char* text, int& length) { FetchText(n, text, length); }

void ADDTXT(char (*lines)[80], int p, int q, int& first, int& last) {
    const int base = txtbrk.textCount;
    const int size = UsableCacheSize();
    int position = size + 2;
    for (int i = p; i <= q + 1; ++i) {
        const char* source = nullptr;
        int len = 0;
        if (i == q + 1) {
            std::memcpy(lines[i - 1], "beenden", 7);
            source = "beenden";
            len = 7;
        } else {
            source = lines[i - 1];
            len = std::min(Strlen(std::string_view(lines[i - 1], 80)), 79);
        }
        const int number = base + i - p + 1;
        if (position + len > size + kCacheReserve) {
            ConsoleLine("ZU VIELE ZEICHEN IN SUBROUTINE addtxt");
            StopTextPool();
        }
        if (number < 1 || number > kTextIndexSize) {
            // The index has no entry for the number: the list cannot be served.
            ConsoleLine("ZU VIELE TEXTE IN SUBROUTINE addtxt");
            StopTextPool();
        }
        txtbrk.textIndex[number] = position;
        std::memcpy(&txtbrk.cache[position], source, static_cast<std::size_t>(len));
        txtbrk.cache[position + len] = '\0';
        position += len + 1;
    }
    first = base + 1;
    last = base + q - p + 2;
    if (first >= 1000) {
        first = 1000 - first;
        last = 1000 - last;
    }
}

void SplitTextRange(float value, int& first, int& last) {
    const long v = std::lround(std::fabs(value));
    first = static_cast<int>(v / 1000);
    last = static_cast<int>(v % 1000);
    if (value < 0) {
        first += 1000;
        last += 1000;
    }
}
