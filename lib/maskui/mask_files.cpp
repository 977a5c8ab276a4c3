// Mask files: the numbered masks are searched from the start of the file on every call, their
// elements drawn or stored, and one element kept (the first flagged "*", else the last).
#include "lib/maskui/mask_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "runtime/file_names.h"
#include "runtime/format.h"
#include "runtime/text_file.h"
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

// An element of a mask as read: its type, its "*" flag, the file's line of its parameters, the
// parameters, and the text slots after its text lines (slots it has no text for keep those of
// the elements before it).
struct MaskElement {
    int type = 0;
    bool flagged = false;
    int parameterLine = 0;
    int p[15] = {};
    int nTexts = 0;
    char buffer[24][80];
};

// The elements of a mask up to its end, the end of the file or a fault of the file.
struct ParsedMask {
    std::vector<MaskElement> elements;
    enum class End { Done, NotFound, ReadError } end = End::Done;
    int lineCounter = 0, status = 0;  // where the file ended or failed
};

// A mask file as it was read: its lines, the mask headers in the order the search meets them
// (the line after each "#" line that starts a mask), and the masks read from it so far.
struct MaskFileImage {
    struct stat identity {};
    // The file's last change lay before the present tick of the clock that stamps files, and its
    // modification seconds back: a later change gives it other times, so the same identity means
    // the same bytes.
    bool settled = false;
    std::string bytes;
    std::vector<std::string_view> lines;  // in bytes, without their line ends
    struct Header {
        std::size_t line;  // index of the header line
        bool valid;        // columns 1 to 5 hold an integer
        int number;
    };
    // The headers the search has met so far (up to the first that is not a number), and the
    // line it goes on from.
    mutable std::vector<Header> headers;
    mutable std::size_t searched = 0;
    mutable std::map<int, ParsedMask> masks;  // by number
};

// The first header the search for mask `wanted` meets: the mask's own, or one that is not a
// number; none when the file ends first.
std::optional<MaskFileImage::Header> FindHeader(const MaskFileImage& image, int wanted) {
    for (const MaskFileImage::Header& h : image.headers)
        if (!h.valid || h.number == wanted) return h;
    // Every "#" line starts a mask, the line after it is the header.
    while (image.searched < image.lines.size()) {
        const std::size_t i = image.searched++;
        const std::string_view line = image.lines[i];
        if (line.empty() || line[0] != '#' || i + 1 == image.lines.size()) continue;
        ++image.searched;
        MaskFileImage::Header header{i + 1, false, 0};
        std::string columns(image.lines[i + 1].substr(0, 5));
        columns.resize(5, ' ');
        header.valid = FieldInteger(columns, header.number);
        image.headers.push_back(header);
        if (!header.valid || header.number == wanted) return header;
    }
    return std::nullopt;
}

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The mask files read in this process, by host path. A listing reads the text file again for
// every text it prints; the file is read anew when its identity (device, inode, size,
// modification and change times) is not the one it had, and also when it had been changed just
// before it was read: two changes within one tick of the file system's clock could leave the
// same times.
// look: the look at the path that the resolution of its name made, where it found the file there.
std::shared_ptr<const MaskFileImage> CachedMaskFile(const rt::fs::path& host,
                                                    const std::optional<struct stat>& look) {
    static std::map<std::string, std::shared_ptr<const MaskFileImage>> images;
    constexpr time_t kSettledSeconds = 2;
    struct stat now {};
    if (look)
        now = *look;
    else if (::stat(host.c_str(), &now) != 0)
        return nullptr;
    if (!S_ISREG(now.st_mode)) return nullptr;
    const auto kept = images.find(host.string());
    if (kept != images.end() && kept->second->settled && SameIdentity(kept->second->identity, now))
        return kept->second;
    auto read = std::make_shared<MaskFileImage>();
    MaskFileImage& image = *read;
    // Read whole by one descriptor, with the identity it had before it was read; else the
    // caller reads it by its unit and reports what fails.
    if (rt::read_whole_file(host, image.bytes, image.identity) != rt::kIoOk) return nullptr;
    // The lines as reading the file line by line gives them (CR LF or LF; a last line without
    // its line end counts).
    const std::string_view bytes = image.bytes;
    image.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        image.lines.push_back(line);
        start = end + 1;
    }
    // The change time against the tick of the clock the system stamps files with: a later
    // change gets a later time. The modification time against whole seconds as well, for file
    // systems that keep it coarser.
    timespec tick {}, clock {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &tick);
    ::clock_gettime(CLOCK_REALTIME, &clock);
    const timespec& changed = image.identity.st_ctim;
    image.settled = (changed.tv_sec < tick.tv_sec ||
                     (changed.tv_sec == tick.tv_sec && changed.tv_nsec < tick.tv_nsec)) &&
                    image.identity.st_mtim.tv_sec + kSettledSeconds < clock.tv_sec;
    if (images.size() >= 32) images.clear();
    return images[host.string()] = std::move(read);
}

// The lines of the mask file, from its unit or from the image kept of it.
struct Reader {
    std::shared_ptr<const MaskFileImage> image;
    std::size_t next_ = 0;  // the image's next line
    int lineCounter = 0;
    int fileLine = 0;  // the line of the file last read
    int status = 0;
    bool next(std::string& line) {
        if (image) {
            status = next_ < image->lines.size() ? rt::kIoOk : rt::kIoEndOfFile;
            if (status == rt::kIoOk) line.assign(image->lines[next_++]);
        } else {
            status = rt::read_line(kUnit, line);
        }
        if (status != 0) return false;
        ++lineCounter;
        ++fileLine;
        return true;
    }
};

// Reads the elements of the mask whose header was the last line read, up to the "#" after the
// last one.
void ParseElements(Reader& reader, ParsedMask& mask) {
    auto fail = [&] {
        mask.end = reader.status == rt::kIoEndOfFile ? ParsedMask::End::NotFound
                                                     : ParsedMask::End::ReadError;
        mask.lineCounter = reader.lineCounter;
        mask.status = reader.status;
    };
    std::string line;
    char buffer[24][80];
    std::memset(buffer, ' ', sizeof buffer);
    for (;;) {
        if (!reader.next(line)) return fail();
        MaskElement e;
        if (!FieldInteger(Columns(line, 1, 5), e.type)) {
            reader.status = rt::kIoBadData;
            return fail();
        }
        e.flagged = Columns(line, 6, 6)[0] == '*';
        if (!reader.next(line)) return fail();
        e.parameterLine = reader.fileLine;
        const std::string params = rt::fixed(line, 80);
        for (int k = 1; k <= 15; ++k) Idp13(e.p[k - 1], k, 80, params.c_str());
        // The parameter line stays in slot 1 when the element has no text lines.
        std::memcpy(buffer[0], params.data(), 80);
        const int declaredTexts = e.p[2];
        e.nTexts = std::clamp(e.p[2], 0, 24);
        e.p[2] = std::min(e.p[2], 24);
        for (int i = 0; i < e.nTexts; ++i) {
            if (!reader.next(line)) return fail();
            std::memcpy(buffer[i], rt::fixed(line, 80).data(), 80);
        }
        // Text lines beyond the 24th are read and dropped.
        for (int i = 24; i < declaredTexts; ++i)
            if (!reader.next(line)) return fail();
        std::memcpy(e.buffer, buffer, sizeof buffer);
        mask.elements.push_back(e);
        if (!reader.next(line)) return fail();
        if (!line.empty() && line[0] == '#') return;
    }
}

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

namespace {
bool maskWasRead = false;  // by the last rdmsk
}  // namespace

bool MaskWasRead() { return maskWasRead; }

void rdmsk(const char* name, int n) {
    maskWasRead = false;
    const int wanted = n < 0 ? -n : n;
    const std::string file = FileName12(name);
    Reader reader;
    // A unit open on the mask unit is closed, as opening the file on it would.
    rt::close_unit(kUnit);
    const rt::ResolvedName resolved = rt::resolve_name(rt::trimmed(file));
    if (resolved.status == rt::kIoOk) reader.image = CachedMaskFile(resolved.host, resolved.look);
    rt::OpenOptions options;
    options.status = rt::OpenStatus::Old;
    options.action = rt::Action::Read;
    const int openStatus = reader.image ? 0 : rt::open_unit(kUnit, resolved, options);
    if (openStatus != 0) {
        std::string m =
            "  Fehler beim \x99"
            "ffnen von " +
            file + "   - ERROR= " + Number(openStatus, 5) + "  ";
        ShowMaskMessage(m);
        rt::close_unit(kUnit);
        return;
    }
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

    // 2. The mask start "#" and the header with the number sought; in a kept file, from the
    // headers the search meets.
    std::string line;
    if (reader.image) {
        const auto header = FindHeader(*reader.image, wanted);
        if (!header) return notFound();
        reader.next_ = header->line + 1;
        reader.lineCounter = reader.fileLine = static_cast<int>(header->line) + 1;
        if (!header->valid) {
            reader.status = rt::kIoBadData;
            return readError();
        }
    }
    while (!reader.image) {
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

    // 3. The elements: read (or taken as they were read from the kept file), then drawn.
    ParsedMask read;
    const ParsedMask* mask = &read;
    if (reader.image) {
        auto& masks = reader.image->masks;
        const auto [kept, first] = masks.try_emplace(wanted);
        if (first) ParseElements(reader, kept->second);
        mask = &kept->second;
    } else {
        ParseElements(reader, read);
    }
    for (const MaskElement& e : mask->elements) {
        char buffer[24][80];
        std::memcpy(buffer, e.buffer, sizeof buffer);
        int p[15];
        std::memcpy(p, e.p, sizeof p);
        if (!keptFixed) {
            std::memcpy(rdmskKept.params, p, sizeof p);
            std::memcpy(rdmskKept.texts, buffer, sizeof buffer);
            if (e.flagged) keptFixed = true;
        }
        // An element outside the screen is a fault of the mask file: it is told with the file's
        // line of the element's parameters, and the mask is not drawn further.
        if (!ElementOnScreen(e.type, p, buffer, e.nTexts)) return badElement(e.parameterLine);
        if (e.type == 5) {
            if (rdpullDefinitions.count < 10) {
                PullDefinition& d = rdpullDefinitions.definitions[rdpullDefinitions.count++];
                d.row = p[0];
                d.col = p[1];
                d.count = e.nTexts;
                d.width = p[3];
                d.type = p[4];
                d.codeSpec = p[5];
                d.countOverride = p[6];
                std::memcpy(d.items, buffer, sizeof buffer);
            }
        } else {
            DrawElement(e.type, p, buffer, e.nTexts, n);
        }
    }
    reader.lineCounter = mask->lineCounter;
    reader.status = mask->status;
    if (mask->end == ParsedMask::End::NotFound) return notFound();
    if (mask->end == ParsedMask::End::ReadError) return readError();
    rt::close_unit(kUnit);
    maskWasRead = true;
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
