// The whole-input check: tests the whole slope model for plausibility before ARB1 is written.
// Each failed test shows its texts in a message window in check form (buttons " korrigieren ",
// " übergehen ", " alle übergehen "); correct reopens the mask that holds the faulty value,
// skip goes on, skip all ends the check. The check never refuses the writing; when anything was
// skipped, a closing warning says so. The answer lives in txtbrk.checkAnswer.
#pragma once

// The masks that the check reopens.
enum class CheckMask {
    LayerLines,    // Schich
    Soils,         // Kennwt
    WaterLines,    // Energi
    Ueberd,        // Ueberd
    SurfaceLoads,  // Lasten
    TrafficLoads,  // Verker
    Anchors,       // Ankerl
    Zuschn,        // Zuschn
    Earthquake,    // Erdbeb
    SlipCircles,   // Kreise
    CalcType,      // Berart
    ListingFlags,  // Tirv31 with the argument 0
};

// What the check calls on: the message windows and the input masks. The input driver installs
// the real ones; the default shows nothing, leaves every answer as it is and reopens nothing.
class CheckHost {
public:
    virtual ~CheckHost() = default;
    virtual void Winclr(int window, int row) {
        (void)window;
        (void)row;
    }
    // Message box with texts first..last; in check form it leaves the answer in txtbrk.checkAnswer.
    virtual void Winerr(int first, int last) {
        (void)first;
        (void)last;
    }
    // The same with number inserted into the texts.
    virtual void Winern(int first, int last, int number) {
        (void)first;
        (void)last;
        (void)number;
    }
    // Runs the mask and returns its end code (3 when the user left it with Esc).
    virtual int RunMask(CheckMask mask) {
        (void)mask;
        return 0;
    }
};

// Installs the host (nullptr: the default host).
void SetCheckHost(CheckHost* host);

// The check; reads and may change the model.
void Contrl();

// The height of line i at x on the last of its segments that contains x; y keeps its value when
// none does.
void LineHeightAt(int i, float x, float& y);
