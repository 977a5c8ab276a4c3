// Mask files: the numbered masks are searched from the start of the file on every call, their
// elements drawn or stored, and one element kept (the first flagged "*", else the last).
#include "lib/maskui/mask_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/metafile_preview.h"
#include "lib/maskui/table_input.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "lib/project/settings.h"
#include "lib/project/text_numbers.h"
#include "platform/services/messages.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/units.h"


namespace {

constexpr int kUnit = 31;
// The settings file is rewritten for a picture while the mask file is still open.
constexpr int kSettingsUnit = 32;

// Columns a to b (1-based) of an 80-character line.
std::string Columns(const std::string& line, int a, int b) {
    const std::string fixed = rt::fixed(line, 80);
    return fixed.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
}

// An integer in a fixed-width field: blanks only read as 0; false when it is not an integer.
bool FieldInteger(const std::string& field, int& value) {
    const std::string_view t = rt::stripped(field);
    if (t.empty()) {
        value = 0;
        return true;
    }
    return rt::parse_integer(t, value) == 0;
}

// Shows a 56-character message in a raised frame at row 15 over the mask and waits for a key.
void ShowMaskMessage(const std::string& message) {
    Lmpaco(0);
    Lmphel(15, 13, 1, 56, 0);
    Lmprin(17, 18, 13, 15, 56, rt::fixed(message, 56).c_str(), 1);
    Lmtama();
    Lmpaco(1);
}

std::string FileName12(const char* name) {
    return rt::fixed(std::string_view(name, strnlen(name, 12)), 12);
}

std::string Number(int value, int width) {
    std::string s = rt::format_one("(I" + std::to_string(width) + ")", value);
    return s;
}

// The elements of a found mask, drawn or stored; false on a read error or a file that ends
// inside the mask.
enum class MaskEnd { Done, EndOfFile, ReadError };

struct Reader {
    int lineCounter = 0;
    int fileLine = 0;  // the line of the file last read
    int status = 0;
    bool next(std::string& line) {
        status = rt::read_line(kUnit, line);
        if (status != 0) return false;
        ++lineCounter;
        ++fileLine;
        return true;
    }
};

// Whether an element lies on the 80 x 25 screen: the text elements and pull-down lists by their
// row, column, text count and width; the frame lines by their cell corners and pixel offsets.
bool ElementOnScreen(int type, const int* p, char texts[24][80], int nTexts) {
    if (type == 1 || type == 2 || type == 5) {
        const int row = p[0], col = p[1], width = p[3];
        return row >= 1 && row + std::max(nTexts, 1) - 1 <= 25 && col >= 1 && col <= 80 &&
               width >= 0 && col + width - 1 <= 80;
    }
    if (type == 4) {
        if (p[0] < 0) return false;
        for (int i = p[0] + 1; i <= nTexts; ++i) {
            int v[10] = {};
            const std::string line(texts[i - 1], 80);
            int pos = 1;
            for (int& x : v) Lmrbco(80, line.c_str(), pos, x);
            // Two cell corners (row, column) and their pixel offsets on the DOS screen.
            for (int k = 0; k <= 2; k += 2)
                if (v[k] < 0 || v[k] > 25 || v[k + 1] < 0 || v[k + 1] > 80) return false;
            for (int k = 4; k <= 6; k += 2)
                if (std::abs(v[k]) > 640 || std::abs(v[k + 1]) > 350) return false;
        }
    }
    return true;
}

void DrawElement(int type, const int* p, char texts[24][80], int nTexts, int n) {
    auto text = [&](int i) { return texts[i - 1]; };
    switch (type) {
        case 1:
            for (int i = 1; i <= nTexts; ++i) Fnw(p[1], p[0] + i - 1, p[3], text(i));
            return;
        case 2: {
            if (n < 0) {
                korvane::window::MessageBoxRequest request;
                request.title = "Fehler";
                request.icon = korvane::window::MessageBoxIcon::Error;
                request.text =
                    std::string(text(1), static_cast<std::size_t>(std::clamp(p[3], 0, 80)));
                korvane::window::programWindow().messageBox(request);
                return;
            }
            const int fg = p[4] == 0 ? 17 : p[4];
            const int bg = p[5] == 0 ? 18 : p[5];
            Lmphel(p[0], p[1], nTexts, p[3], 0);
            for (int i = 1; i <= nTexts; ++i) Lmprin(fg, bg, p[1], p[0] + i - 1, p[3], text(i), 1);
            Lmphel(p[0], p[1], nTexts, p[3], 1);
            return;
        }
        case 3: {
            // The picture: its cell window goes into the settings file, which the preview reads.
            UpdateConfigValue(6, p[6] + 1);
            UpdateConfigValue(7, p[7] + 1);
            UpdateConfigValue(8, p[8]);
            UpdateConfigValue(9, p[5] + 1);
            int status = 0;
            Sbconf(status, kSettingsUnit, 0);
            std::string name(text(1), static_cast<std::size_t>(std::clamp(p[3], 0, 80)));
            name = std::string(rt::trimmed(name));
            BSAUS(name);
            return;
        }
        case 4:
            for (int i = p[0] + 1; i <= nTexts; ++i) {
                int v[10] = {};
                const std::string line(text(i), 80);
                int pos = 1;
                for (int& x : v) Lmrbco(80, line.c_str(), pos, x);
                Lmumra(v[0], v[1], v[2], v[3], dostoqw(v[4]), DosToWindowY(v[5]), dostoqw(v[6]),
                       DosToWindowY(v[7]), v[8], v[9]);
            }
            return;
        case 6:
            DrawTableFrame(0);
            return;
        default:
            return;
    }
}

}  // namespace

void rdmsk(const char* name, int n) {
    const int wanted = n < 0 ? -n : n;
    const std::string file = FileName12(name);
    rt::OpenOptions options;
    options.status = rt::OpenStatus::Old;
    options.action = rt::Action::Read;
    const int openStatus = rt::open_unit(kUnit, rt::trimmed(file), options);
    if (openStatus != 0) {
        std::string m =
            "  Fehler beim \x99"
            "ffnen von " +
            file + "   - ERROR= " + Number(openStatus, 5) + "  ";
        ShowMaskMessage(m);
        rt::close_unit(kUnit);
        return;
    }
    Reader reader;
    rdpullDefinitions.count = 0;
    bool keptFixed = false;

    auto notFound = [&] {
        ShowMaskMessage("    Maskennummer" + Number(wanted, 4) + " in " + file +
                        " nicht gefunden!    ");
        rt::close_unit(kUnit);
    };
    auto badElement = [&](int line) {
        ShowMaskMessage(" Maskenfehler in " + file + " Zeile" + Number(line, 5) +
                        " Nr.:" + Number(wanted, 4) + "  ");
        rt::close_unit(kUnit);
    };
    auto readError = [&] {
        ShowMaskMessage(" Lesefehler in " + file + " Nr.:" + Number(wanted, 4) + "/" +
                        Number(reader.lineCounter, 3) + " - ERROR= " + Number(reader.status, 5) +
                        " ");
        rt::close_unit(kUnit);
    };

    // 2. The mask start "#" and the header with the number sought.
    std::string line;
    for (;;) {
        if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
        if (line.empty() || line[0] != '#') continue;
        if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
        int number = 0;
        if (!FieldInteger(Columns(line, 1, 5), number)) {
            reader.status = rt::kIoBadData;
            return readError();
        }
        if (number == wanted) break;
    }
    reader.lineCounter = 0;

    // 3. The elements.
    char buffer[24][80];
    std::memset(buffer, ' ', sizeof buffer);
    for (;;) {
        if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
        int type = 0;
        if (!FieldInteger(Columns(line, 1, 5), type)) {
            reader.status = rt::kIoBadData;
            return readError();
        }
        const bool flagged = Columns(line, 6, 6)[0] == '*';
        if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
        const int parameterLine = reader.fileLine;
        int p[15] = {};
        const std::string params = rt::fixed(line, 80);
        for (int k = 1; k <= 15; ++k) Idp13(p[k - 1], k, 80, params.c_str());
        // The parameter line stays in slot 1 when the element has no text lines.
        std::memcpy(buffer[0], params.data(), 80);
        const int declaredTexts = p[2];
        const int nTexts = std::clamp(p[2], 0, 24);
        p[2] = std::min(p[2], 24);
        for (int i = 0; i < nTexts; ++i) {
            if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
            std::memcpy(buffer[i], rt::fixed(line, 80).data(), 80);
        }
        // Text lines beyond the 24th are read and dropped.
        for (int i = 24; i < declaredTexts; ++i)
            if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
        if (!keptFixed) {
            std::memcpy(rdmskKept.params, p, sizeof p);
            std::memcpy(rdmskKept.texts, buffer, sizeof buffer);
            if (flagged) keptFixed = true;
        }
        // An element outside the screen is a fault of the mask file: it is told with the file's
        // line of the element's parameters, and the mask is not drawn further.
        if (!ElementOnScreen(type, p, buffer, nTexts)) return badElement(parameterLine);
        if (type == 5) {
            if (rdpullDefinitions.count < 10) {
                PullDefinition& d = rdpullDefinitions.definitions[rdpullDefinitions.count++];
                d.row = p[0];
                d.col = p[1];
                d.count = nTexts;
                d.width = p[3];
                d.type = p[4];
                d.codeSpec = p[5];
                d.countOverride = p[6];
                std::memcpy(d.items, buffer, sizeof buffer);
            }
        } else {
            DrawElement(type, p, buffer, nTexts, n);
        }
        if (!reader.next(line)) return reader.status == -1 ? notFound() : readError();
        if (!line.empty() && line[0] == '#') break;
    }
    rt::close_unit(kUnit);
}

void msktxt(char* text, int i) {
    if (i >= 1 && i <= 24)
        std::memcpy(text, rdmskKept.texts[i - 1], 80);
    else
        std::memset(text, ' ', 80);
}

int mskpar(int i) { return i >= 1 && i <= 15 ? rdmskKept.params[i - 1] : 0; }

void rdpull(int n) {
    if (n == 0) return;
    if (n == 101) {
        mpull.yesNo = 1;
        return;
    }
    if (n < 1 || n > 10) {
        Error_Message(rt::oem("           PullDownNummer > 10 ist unzuläßig            "));
        return;
    }
    const PullDefinition& d = rdpullDefinitions.definitions[n - 1];
    mpull.row = d.row;
    mpull.col = d.col;
    mpull.visible = d.count;
    mpull.width = d.width;
    mpull.listType = d.type;
    const int q = d.codeSpec / 100;
    const int r = d.codeSpec - 100 * q;
    for (int s = 1; s <= d.count && s <= kPullItems; ++s) {
        const std::string item(d.items[s - 1], 80);
        std::memcpy(mpull.labels[s - 1], item.data(), kPullLabelLength);
        if (r <= 0) {
            mpull.codes[s - 1] = 0;
            mpull.marks[s - 1] = d.codeSpec;
            continue;
        }
        int code = 0;
        const bool inLine = q >= 1 && q + r - 1 <= 80;
        const std::string field =
            inLine ? item.substr(static_cast<std::size_t>(q - 1), static_cast<std::size_t>(r))
                   : std::string();
        if (inLine && !rt::stripped(field).empty() && FieldInteger(field, code)) {
            mpull.codes[s - 1] = code;
            mpull.marks[s - 1] = d.codeSpec;
        } else {
            mpull.codes[s - 1] = d.codeSpec;
            std::string text = d.width >= 0 && d.width < 80
                                   ? item.substr(static_cast<std::size_t>(d.width))
                                   : std::string();
            if (rt::stripped(text).empty()) text = field;
            std::memcpy(mpull.fieldTexts[s - 1], rt::fixed(text, kPullLabelLength).data(),
                        kPullLabelLength);
        }
    }
    if (d.countOverride != 0) mpull.visible = d.countOverride;
}
