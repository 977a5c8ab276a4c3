// The batch progress window: the batch list read once per run, the window with and without the
// window of the batch, the bar's width, the text lines alone, the plan-form labels, the share's
// cases and a missing batch list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "lib/maskui/tests/mask_fixture.h"
#include "lib/maskui/screen_grid.h"
#include "lib/project/allgpf.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/path_table.h"
#include "platform/services/messages.h"
#include "lib/projectui/progress_window.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

namespace {

// The bar's mask colour, made distinct from the sunken field for the tests.
constexpr int kBarPixel = 4;

class ProgressWindow : public MaskFixture {
protected:
    std::vector<std::string> messages;

    void SetUp() override {
        MaskFixture::SetUp();
        ResetAllgpf();
        ResetCommal();
        ResetCompos();
        programFlags = ProgramFlags{};
        ResetBatchWindow();
        const std::string w = work.string() + "/";
        SetPathEntry(4, static_cast<int>(w.size()), w.c_str(), static_cast<int>(w.size()));
        std::memcpy(compos.name, rt::fixed("STUETZE 4", 16).data(), 16);
        maske.colours[10] = kBarPixel;
        services::SetMessageObserver(
            [this](const korvane::window::MessageBoxRequest& r) { messages.push_back(r.text); });
    }

    void TearDown() override {
        services::SetMessageObserver(nullptr);
        ResetBatchWindow();
        MaskFixture::TearDown();
    }

    // "stap" as the header mask leaves it: 60 filler records, then the batch's records, each with
    // its status field ("" = not yet taken into work).
    void WriteBatchList(const std::vector<std::pair<std::string, std::string>>& positions) {
        const std::string filler = std::string(16, 'x') + "xxxxx" + "xxxx" + std::string(11, ' ');
        std::vector<std::string> records(60, filler);
        for (std::size_t k = 0; k < positions.size(); ++k)
            records[k] = rt::fixed(positions[k].first, 16) + "K.731" +
                         rt::fixed(std::to_string(k + 1), 4) + rt::fixed(positions[k].second, 4) +
                         std::string(7, ' ');
        std::string bytes;
        for (const std::string& r : records) bytes += r;
        WriteFile(work / "stap", bytes);
    }

    static std::string Line(const std::string& utf8) { return rt::fixed(rt::oem(utf8), 25); }

    // The columns of row 18 in which the bar's top line (y2 - 10) has the bar's colour.
    static int BarPixels() {
        int x1, x2, y1, y2;
        Lmxypi(14, 50, x1, x2, 18, y1, y2);
        const auto& s = korvane::window::programWindow().surface();
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            if (s.getPixel(x, y2 - 10) == kBarPixel) ++n;
        return n;
    }
};

TEST_F(ProgressWindow, BatchOfFourWithTwoTakenShowsAQuarterDone) {
    WriteBatchList({{"STUETZE 4", "   0"}, {"WAND 2", "   1"}, {"RIEGEL", ""}, {"DECKE", ""}});
    berwin(Line("Eingabedaten umspeichern"), Line(""));
    EXPECT_EQ(batchWindow.listed, 4);
    EXPECT_EQ(batchWindow.share, 25);

    EXPECT_EQ(Row(6).substr(33), " BERECHNUNG");
    EXPECT_EQ(Row(8).substr(20, 8), "Position");
    EXPECT_EQ(Row(8).substr(31), " STUETZE 4");
    EXPECT_EQ(Row(10).substr(20, 8), "Aktion  ");
    EXPECT_EQ(Row(10).substr(31), " Eingabedaten umspeichern");
    EXPECT_EQ(Row(16).substr(28), " Berechnete Positionen");
    EXPECT_EQ(Row(18).substr(10, 2), "0%");
    EXPECT_EQ(Row(18).substr(64), "100%");

    // 25 percent of 50 columns: 12 columns, less one pixel at the left and three at the right.
    int x1, x2, y1, y2;
    Lmxypi(14, 12, x1, x2, 18, y1, y2);
    EXPECT_EQ(BarPixels(), (x2 - 3) - (x1 + 1) + 1);
    const auto& s = korvane::window::programWindow().surface();
    EXPECT_EQ(s.getPixel(x1 + 1, y2 - 3), kBarPixel);
    EXPECT_NE(s.getPixel(x1 + 1, y2 - 2), kBarPixel);
    EXPECT_NE(s.getPixel(x1 + 1, y2 - 11), kBarPixel);
}

TEST_F(ProgressWindow, SinglePositionShowsNoWindowOfTheBatch) {
    WriteBatchList({{"STUETZE 4", "   0"}});
    berwin(Line("Eingabedaten umspeichern"), Line(""));
    EXPECT_EQ(batchWindow.listed, 1);
    EXPECT_EQ(Row(8).substr(31), " STUETZE 4");
    EXPECT_EQ(Row(16), "");
    EXPECT_EQ(Row(18), "");
    EXPECT_EQ(BarPixels(), 0);
}

TEST_F(ProgressWindow, TextLinesAloneAndTheListReadOncePerRun) {
    WriteBatchList({{"STUETZE 4", "   0"}, {"WAND 2", ""}});
    berwin(Line("Eingabedaten umspeichern"), Line(""));
    EXPECT_EQ(batchWindow.share, 0);
    EXPECT_EQ(BarPixels(), 6 - 3 - 1 + 1) << "an empty bar is still a short stub";

    BatchProgressText(Line("Nachweise und Bemessungen"), Line("über alle Schnitte"));
    EXPECT_EQ(Row(8).substr(31), " STUETZE 4");
    EXPECT_EQ(Row(10).substr(31), " Nachweise und Bemessungen");
    EXPECT_EQ(Row(11).substr(31), " über alle Schnitte");
    EXPECT_EQ(std::string(batchWindow.line2, 25), Line("über alle Schnitte"));

    // The batch program took the second position: this run keeps what it read, the next reads anew.
    WriteBatchList({{"STUETZE 4", "   0"}, {"WAND 2", "   1"}, {"DECKE", ""}});
    berwin(Line("x"), Line("y"));
    EXPECT_EQ(batchWindow.listed, 2);
    ResetBatchWindow();
    berwin(Line("x"), Line("y"));
    EXPECT_EQ(batchWindow.listed, 3);
    EXPECT_EQ(batchWindow.share, 33);
}

TEST_F(ProgressWindow, PlanFormsAreLabelledByPlanNumber) {
    programFlags.planForm = 1;
    WriteBatchList({{"PLAN 1", "   0"}, {"PLAN 2", ""}});
    berwin(Line("a"), Line("b"));
    EXPECT_EQ(Row(8).substr(20, 8), "Plan Nr.");
    EXPECT_EQ(Row(16).substr(28), " Berechnete Plan Nr.");
}

TEST_F(ProgressWindow, MissingBatchListEndsTheProgram) {
    bool ended = false;
    try {
        berwin(Line("a"), Line("b"));
    } catch (const rt::ProgramEnded&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(BatchShare, CasesOfTheShareDone) {
    struct Case {
        int s, r, share;
    };
    for (const Case& c :
         {Case{2, 4, 25}, Case{1, 1, 0}, Case{3, 3, 66}, Case{4, 4, 75}, Case{1, 7, 0},
          Case{0, 3, 0}, Case{9, 4, 100}, Case{0, 0, 0}, Case{1, 0, 0}}) {
        EXPECT_EQ(BatchShare(c.s, c.r), c.share) << c.s << " of " << c.r;
    }
}

}  // namespace
