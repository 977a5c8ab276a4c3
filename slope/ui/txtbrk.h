// Shared state block `txtbrk` of the slope program's mask library: the text pool (the program's
// numbered texts, read from "<short name>.sqn" / ".rnn" and served through a character cache),
// the check-mode state of the message windows, and the description of the current mask.
// Arrays keep the system's numbering: element k is index k, index 0 is unused.
#pragma once

inline constexpr int kTextIndexSize = 1400;  // one index entry per text number
inline constexpr int kCacheLength = 10000;   // cache characters
inline constexpr int kCacheReserve = 200;    // characters behind the cache size for added texts
inline constexpr int kMaskItems = 75;        // text items and fields of one mask

struct Txtbrk {
    // Text pool.
    char shortName[4];                  // "tirv"
    int textCount;                      // N, from the .sqn file
    int textLimit;                      // largest N allowed (1400)
    int cacheSize;                      // usable cache characters (9800)
    int cacheFill;                      // cache characters in use; 0 = empty
    int textIndex[kTextIndexSize + 1];  // first cache position of text n; 0 = not cached
    char cache[kCacheLength + 1];       // positions 1 .. kCacheLength

    // Message windows.
    char batchTitle[25];
    char correctLabel[13];  // " korrigieren "
    char skipLabel[11];     // " übergehen "
    char skipAllLabel[16];  // " alle übergehen "
    int checkAnswer;        // 0 normal; in check mode 1 correct, 2 skip, 3 skip all

    // Description of the current mask: text items.
    int ntxt;
    int txtno[kMaskItems + 1];
    int txtrow[kMaskItems + 1];
    int txtcol[kMaskItems + 1];
    int titlebox;

    // Fields.
    int nfld;
    int ftyp[kMaskItems + 1];
    int frow[kMaskItems + 1];
    int fcol[kMaskItems + 1];
    int fhelp[kMaskItems + 1];
    int ford[kMaskItems + 1];
    int fseq[kMaskItems + 1];
    int fon[kMaskItems + 1];
    int fpick[kMaskItems + 1];
    int flen[kMaskItems + 1];
    int fint[kMaskItems + 1];
    float freal[kMaskItems + 1];
    double fdbl[kMaskItems + 1];
    float flim[kMaskItems + 1];
    char ffmt[kMaskItems + 1][80];
    char fstr[kMaskItems + 1][80];
    int fshown[kMaskItems + 1];
    int fnoval[kMaskItems + 1];
    int fprvi[kMaskItems + 1];
    float fprvr[kMaskItems + 1];
    double fprvd[kMaskItems + 1];
    int curpos;
    int fromend;
    // First visit of the current page (1 while its presets are still to come) and the preset
    // gate: presets and carry-over apply only while presetlo < presethi.
    int firstvis;
    int presetlo;
    int presethi;
    int rowslot[100 + 1];
    int rowmark[100 + 1];

    // Field box table (derived from the fields).
    int boxn;
    int boxrow[kMaskItems + 1];
    int boxcol[kMaskItems + 1];
    int boxlen[kMaskItems + 1];
    int boxtyp[kMaskItems + 1];
};

extern Txtbrk txtbrk;

// Zero numbers and texts: the state at program start (tests call it between cases).
void ResetTxtbrk();
