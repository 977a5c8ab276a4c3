// The help dialog: the help-line store, the dialog call and its dialog procedure. The dialog is
// placed over the help text's cells, sized to its lines plus room for the button, and painted
// in the button-face colour with the lines in the screen font; the help picture follows
// (help_pictures.cpp). A picture that cannot be drawn ends the dialog with an error box.
#include "lib/maskui/help_dialog.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "lib/maskui/kor_mqw.h"
#include "platform/resources/resources.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"


namespace {

namespace kw = korvane::window;

std::unique_ptr<HelpDialog> lastDialog;

constexpr int kFaceColour = 7;  // the colour of button faces
constexpr int kTextColour = 0;
constexpr int kLightEdge = 15, kDarkEdge = 8;

int CellWidth() { return std::max(1, kor_mqw.xpixels / 80); }
int CellHeight() { return std::max(1, kor_mqw.ypixels / 25); }

// The size of button 1008 of the template, from dialog units (4 a character width, 8 a line).
void ButtonSize(int templateId, int& width, int& height) {
    width = 50 * CellWidth() / 4;
    height = 14 * CellHeight() / 8;
    if (const auto* tpl = korvane::resources::findDialog(templateId))
        if (const auto* item = tpl->item(kHelpButton)) {
            width = item->width * CellWidth() / 4;
            height = item->height * CellHeight() / 8;
        }
}

// The length of a stored line up to its terminating zero.
int LineLength(const char* line) { return static_cast<int>(strnlen(line, kHelpLineLength)); }

void PaintButton(HelpDialog& d) {
    kw::Surface& s = d.image;
    const int x1 = d.buttonX, y1 = d.buttonY, x2 = d.buttonX + d.buttonWidth - 1,
              y2 = d.buttonY + d.buttonHeight - 1;
    s.fillRect(x1, y1, x2, y2, kFaceColour);
    s.setColour(kLightEdge);
    s.line(x1, y1, x2, y1);
    s.line(x1, y1, x1, y2);
    s.setColour(kDarkEdge);
    s.line(x1, y2, x2, y2);
    s.line(x2, y1, x2, y2);
    const int cw = CellWidth(), ch = CellHeight();
    s.setTextColour(kTextColour);
    s.setTextBackground(-1);
    s.outText(x1 + (d.buttonWidth - 2 * cw) / 2, y1 + (d.buttonHeight - ch) / 2, "OK");
}

}  // namespace

void SetHelpTextLine(const char* text, int n) {
    if (n < 0 || n >= kHelpLineCount) return;
    char* line = helpDialogState.lines[n];
    std::memset(line, ' ', kHelpLineLength);
    line[kHelpLineLength] = '\0';
    const std::size_t len = text ? strnlen(text, kHelpLineLength) : 0;
    std::memcpy(line, text, len);
    line[len] = '\0';
}

int HelpDialogProc(HelpDialog& d, int message, int parameter) {
    const HelpDialogState& h = helpDialogState;
    const int cw = CellWidth(), ch = CellHeight();
    switch (message) {
        case kHelpInitDialog: {
            // Over the help text's cells, as high as its lines and one and a half buttons.
            ButtonSize(d.templateId, d.buttonWidth, d.buttonHeight);
            d.left = cw * h.col + kor_mqw.originX;
            d.top = ch * h.row + kor_mqw.originY;
            d.right = d.left + cw * h.width + 1;
            d.bottom = d.top + ch * h.count + d.buttonHeight * 3 / 2 + 1;
            const int width = d.right - d.left, height = d.bottom - d.top;
            d.image.resize(std::max(1, width), std::max(1, height), kFaceColour);
            // Cells of the program window's size, so that the lines and the picture's texts
            // take the same cells as on the mask.
            d.image.setCellArea(0, 0, cw * 80, ch * 25);
            // The button is centred and placed from the bottom of the whole dialog, whose
            // caption takes one button height above the client area.
            d.buttonX = width / 2 - d.buttonWidth / 2;
            d.buttonY = height + d.buttonHeight - d.buttonHeight * 5 / 2;
            return 1;
        }
        case kHelpPaint: {
            kw::Surface& s = d.image;
            s.fillRect(0, 0, s.width() - 1, s.height() - 1, kFaceColour);
            s.setTextColour(kTextColour);
            s.setTextBackground(kFaceColour);
            for (int i = 0; i < h.count && i < kHelpLineCount; ++i)
                s.outText(
                    0, ch * i,
                    std::string_view(h.lines[i], static_cast<std::size_t>(LineLength(h.lines[i]))));
            PaintButton(d);
            if (DrawHelpPicture(d, h.pcol, h.prow, h.pwidth, h.pheight, h.name) != 0) {
                d.pictureFailed = true;
                d.ended = true;
                d.result = 0;
                kw::MessageBoxRequest box;
                box.text = rt::utf8_to_cp850("Fehler beim Öffnen von Metafile!");
                box.title = "Fehler:";
                box.icon = kw::MessageBoxIcon::Error;
                kw::programWindow().messageBox(box);
                return 1;
            }
            return 0;
        }
        case kHelpCommand:
            if (parameter == kHelpCancel || parameter == kHelpButton) {
                d.ended = true;
                d.result = parameter;
                return 1;
            }
            return 0;
        default:
            return 0;
    }
}

int ShowHelpDialog(int col, int row, int width, int lines, int pcol, int prow, int pwidth,
                   int pheight, const char* name, int kind) {
    HelpDialogState& h = helpDialogState;
    h.col = col - 1;
    h.row = row - 1;
    h.width = width;
    h.count = std::clamp(lines, 0, kHelpLineCount);
    h.pcol = pcol - 1;
    h.prow = prow - 1;
    h.pwidth = pwidth;
    h.pheight = pheight;
    h.name = name ? std::string(name, strnlen(name, 80)) : std::string();

    auto dialog = std::make_unique<HelpDialog>();
    HelpDialog& d = *dialog;
    d.templateId =
        kind == 1 ? korvane::resources::kHelpDialog : korvane::resources::kHelpPictureDialog;
    HelpDialogProc(d, kHelpInitDialog, 0);
    HelpDialogProc(d, kHelpPaint, 0);

    if (!d.ended) {
        // The painted dialog goes to the front end, which shows it in a dialog window of its
        // own, or over the mask while it waits for the button (the screen under it comes back).
        kw::DialogRequest request;
        request.face = d.image.getImage(0, 0, d.image.width() - 1, d.image.height() - 1);
        request.faceX = d.left;
        request.faceY = d.top;
        request.faceContentHeight = std::clamp(d.buttonY, 0, d.image.height());
        request.templateId = d.templateId;
        request.title = h.title;
        for (int i = 0; i < h.count; ++i)
            request.values[1100 + i] =
                std::string(h.lines[i], static_cast<std::size_t>(LineLength(h.lines[i])));
        if (!h.name.empty()) request.values[1030] = h.name;
        const kw::DialogResult answer = kw::programWindow().dialog(request);
        HelpDialogProc(d, kHelpCommand, answer.result == 0 ? kHelpCancel : kHelpButton);
    }
    const int result = d.result;
    lastDialog = std::move(dialog);
    return result;
}

const HelpDialog* LastHelpDialog() { return lastDialog.get(); }

void ResetHelpDialog() {
    helpDialogState = HelpDialogState{};
    lastDialog.reset();
}
