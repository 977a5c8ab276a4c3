// The picture windows: the viewport in pixels from the text cells of the picture, window slot 5,
// and the metafile layer opened with the picture's margins (in text cells).
#include "slope/ui/picture_windows.h"

#include "lib/maskui/metafile_writer.h"
#include "slope/ui/gracom.h"

namespace {

PictureHost defaultHost;
PictureHost* host = &defaultHost;

// Window slot 5 and the viewport; lastColumn is the picture's last text column.
void PictureSlot(int B, int C, int lastColumn) {
    wincom.firstRow[kPictureSlot] = 2;
    wincom.firstColumn[kPictureSlot] = C;
    wincom.lastRow[kPictureSlot] = B - 2;
    wincom.lastColumn[kPictureSlot] = lastColumn;
    gracom.pictureRow = B;
    gracom.pictureColumn = C;

    const int columns = paracm.screenColumns > 0 ? paracm.screenColumns : 80;
    const int rows = paracm.screenRows > 0 ? paracm.screenRows : 25;
    const int cw = gracom.windowWidth / columns;
    const int ch = gracom.windowHeight / rows;
    gracom.viewX0 = cw * (C - 1) + 1;
    gracom.viewY0 = ch + 1;
    gracom.viewWidth = (lastColumn - C + 1) * cw - 2;
    gracom.viewHeight = (B - 3) * ch - 3;
}

}  // namespace

void SetPictureHost(PictureHost* h) { host = h ? h : &defaultHost; }

PictureHost& PictureWindowHost() { return *host; }

void Grawin(int B, int C) {
    // A full-height picture from the left edge first clears the one shown before.
    if (C < 5 && B > 22) host->Winclr(kPictureSlot, 0);
    PictureSlot(B, C, paracm.screenColumns);
    Metini(kScreenPictureUnit, "", 0, static_cast<float>(C - 1), 1,
           static_cast<float>(paracm.screenRows - B + 2), 1);
}

void Grawou(int value, std::string_view name, int unit, int B, int C) {
    (void)value;
    PictureSlot(B, C, paracm.screenColumns - 1);
    std::size_t n = name.find_last_not_of(' ');
    n = n == std::string_view::npos ? 0 : n + 1;
    Metini(unit, name, static_cast<int>(n), static_cast<float>(C - 1), 1,
           static_cast<float>(paracm.screenRows - B + 2), 1);
}

void Graclo(int waitFlag) {
    if (waitFlag == 1) host->Winerr(0, 0);
    Metend();
    wincom.firstRow[kPictureSlot] = 0;
    wincom.firstColumn[kPictureSlot] = 0;
    wincom.lastRow[kPictureSlot] = 0;
    wincom.lastColumn[kPictureSlot] = 0;
    gracom.pictureRow = 0;
    gracom.pictureColumn = 0;
}
