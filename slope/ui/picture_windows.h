// The picture windows of the slope program: Grawin opens the picture beside an input mask (drawn
// straight onto the screen), Grawou opens a listing picture drawn into a picture file, Graclo
// closes either. Both set the viewport of `gracom` and window slot 5 of `wincom`, and open the
// metafile layer with the picture's margins, which give the page window of the primitives.
#pragma once

#include <string_view>

// What the picture windows call on of the message windows: clearing window slot 5 and the
// prompt box. The program installs the real ones; the default draws nothing and waits for no key.
class PictureHost {
public:
    virtual ~PictureHost() = default;
    virtual void Winclr(int window, int row) {
        (void)window;
        (void)row;
    }
    virtual void Winerr(int first, int last) {
        (void)first;
        (void)last;
    }
};

// Installs the host (nullptr: the default host).
void SetPictureHost(PictureHost* host);
PictureHost& PictureWindowHost();

// The unit on which the screen picture opens the metafile layer.
inline constexpr int kScreenPictureUnit = 77;

// Picture window on the screen from text row 2 to row B - 2 and from column C to the last column.
void Grawin(int B, int C);
// Picture window of a listing picture (columns C to the last column - 1), drawn into the named
// picture file on the unit. The first value is that of the metafile layer's own call and is
// not needed by it; the name ends at its last non-blank character.
void Grawou(int value, std::string_view name, int unit, int B, int C);
// Closes the picture; with the wait flag 1 it first shows the prompt box and waits for a key.
void Graclo(int waitFlag);
