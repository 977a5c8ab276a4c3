// The print of mask texts: masks serve the listings as tables of texts; their kept text lines
// go into the listing with the width of a printed mask line (66 characters).
#include "lib/maskui/mask_text_print.h"

#include "lib/maskui/mask_files.h"
#include "lib/project/listing_control.h"

namespace {

constexpr int kPrintedLine = 66;

}  // namespace

void Wprint(const char* text) { Fnwz7(kPrintedLine, text); }

void Txtsch(int n) {
    if (n == 0) {
        Fnwz7(1, " ");
        return;
    }
    char line[80];
    msktxt(line, n);
    Wprint(line);
}

void PrintMaskTexts(int a, int b) {
    char line[80];
    for (int i = a; i <= b; ++i) {
        msktxt(line, i);
        Wprint(line);
    }
}
