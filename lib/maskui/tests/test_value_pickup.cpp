// The value of a numeric field taken from another position: the list of the project's
// positions with results that pass the field's filter, the list of a chosen position's result
// values, the placement of the lists, and the failures that bring the position list back.
#include <cstring>

#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/value_pickup.h"
#include "runtime/fixed_text.h"
#include "mask_fixture.h"

namespace {

class ValuePickup : public MaskFixture {
protected:
    fs::path data;

    void SetUp() override {
        MaskFixture::SetUp();
        data = work / "proj" / "daten";
        rt::set_drive_map({{'P', work / "proj"}});
        WriteFile(work / "NAMPR.TXT", "P:\\DATEN\\\r\n");
        Field(5, 10);
    }

    void TearDown() override {
        rt::clear_drive_map();
        MaskFixture::TearDown();
    }

    static void Field(int row, int col) {
        mskcom.fieldRow = row;
        mskcom.fieldCol = col;
        mpull.pickupPermission = 1;
        std::memset(mpull.pickupMarker, ' ', 3);
        std::memset(mpull.pickupSource, ' ', 3);
    }

    // A project of `count` positions on plan pages of 20; position k has results when
    // results(k) and the program-type flags flags(k) in its plan record.
    void Project(int count, const std::function<bool(int)>& results,
                 const std::function<int(int)>& flags) {
        const int pages = (count + 19) / 20;
        char steuern[16];
        std::snprintf(steuern, sizeof steuern, "%4d", pages);
        WriteFile(data / "STEUERN", std::string(steuern) + "\r\n");
        std::string positn, plann;
        for (int k = 1; k <= pages * 20; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "POS %-12d", k);
            std::string entry = k <= count ? std::string(name) : std::string(16, 'x');
            entry.resize(30, ' ');
            positn += entry;
            std::string plan(400, ' ');
            plan[6] = results(k) ? '1' : '0';
            for (int b = 0; b < 4; ++b)
                plan[static_cast<std::size_t>(366 + b)] =
                    static_cast<char>((flags(k) >> (8 * b)) & 0xFF);
            plann += plan;
        }
        WriteFile(data / "POSITN", positn);
        WriteFile(data / "PLANN", plann);
    }

    static std::string Label(int item) { return std::string(mpull.labels[item - 1], 28); }

    int Pick(char* text, int length = 8) {
        int result = -1;
        Lmlast(text, length, result);
        return result;
    }
};

TEST_F(ValuePickup, LTypedOffersThePositionsWithResultsThatPassTheFilter) {
    // Positions 1 to 6; 2, 4 and 5 have results; 5 only passes filter byte 2.
    Project(
        6, [](int k) { return k == 2 || k == 4 || k == 5; },
        [](int k) { return k == 5 ? 0x200 : 1; });
    char text[] = "       L";
    EXPECT_EQ(Pick(text), 1);
    EXPECT_EQ(std::string(mpull.pickupMarker, 3), "L  ");
    EXPECT_EQ(std::string(text), "        ");
    ASSERT_EQ(mpull.visible, 3);
    EXPECT_EQ(mpull.total, 3);
    EXPECT_EQ(std::string(mpull.labels[0], 18), " POS 2            ");
    EXPECT_EQ(mpull.codes[0], 2);
    EXPECT_EQ(mpull.codes[1], 4);
    EXPECT_EQ(mpull.codes[2], 5);
    EXPECT_EQ(mpull.width, 18);
    EXPECT_EQ(mpull.listType, 1);
    EXPECT_EQ(mpull.row, 7);  // two rows below the field, from its first column
    EXPECT_EQ(mpull.col, 10);
    EXPECT_EQ(fs::file_size(work / "pos_dum"), 3u * 25u);

    // The next field with a filter: the scratch list is reused and counted again.
    struct Case {
        int filter[4];
        int result, visible;
    };
    const Case cases[] = {
        {{0, 2, 0, 0}, 1, 1},  // only position 5
        {{1, 0, 0, 0}, 1, 2},  // 2 and 4
        {{0, 0, 0, 0}, 0, 0},  // none: the field ends normally
        {{255, 255, 255, 255}, 1, 3},
    };
    fs::remove(data / "POSITN");  // not read again
    for (const Case& c : cases) {
        mpull.pickupWords[kPickupListState] = 1;  // as the end of a field leaves it
        mpull.visible = 0;
        std::memcpy(maske.filter, c.filter, sizeof maske.filter);
        Field(5, 10);
        char t[] = "L       ";
        EXPECT_EQ(Pick(t), c.result) << c.filter[0] << c.filter[1];
        if (c.result == 1) {
            EXPECT_EQ(mpull.visible, c.visible);
        }
        EXPECT_EQ(mpull.total, c.visible);
    }
}

TEST_F(ValuePickup, AChosenPositionOffersItsResultValuesBySource) {
    Project(
        3, [](int) { return true; }, [](int) { return 1; });
    // Columns 1 to 15 the name, 16 to 18 the kind, 20 to 27 the value.
    auto line = [](const char* name, const char* kind, const char* value) {
        return rt::fixed(name, 15) + rt::fixed(kind, 3) + " " + value + "\r\n";
    };
    WriteFile(data / "DAT0002.007",
              line("Auflager A", "M", " 123.456") + line("Auflager B", "H", " -12.500") +
                  line("Moment", "MXY", "   7.000") + line("Text", "M", "  keine "));
    struct Case {
        const char* source;
        int count;
        double first;
    };
    const Case cases[] = {{"   ", 3, 123.456},
                          {"M  ", 2, 123.456},
                          {"H  ", 1, -12.5},
                          {"MXY", 1, 7.0},
                          {"Q  ", 0, 0}};
    for (const Case& c : cases) {
        Field(5, 10);
        std::memcpy(mpull.pickupSource, c.source, 3);
        char text[] = "       l";
        ASSERT_EQ(Pick(text), 1) << c.source;
        mpull.highlight = 2;  // position 2 chosen
        char again[] = "        ";
        if (c.count == 0) {
            // No value for this field: a beep and the position list again, never the
            // position's number as the field's value.
            EXPECT_EQ(Pick(again), 2) << c.source;
            EXPECT_EQ(std::string(mpull.pickupMarker, 3), "L  ");
            continue;
        }
        EXPECT_EQ(Pick(again), 1) << c.source;
        EXPECT_EQ(std::string(mpull.pickupMarker, 3), "LL ");
        EXPECT_EQ(mpull.pickupWords[kPickupChosen], 2);
        EXPECT_EQ(mpull.total, c.count) << c.source;
        EXPECT_EQ(mpull.visible, c.count);
        EXPECT_FLOAT_EQ(static_cast<float>(mpull.codes[0]), static_cast<float>(c.first))
            << c.source;
        EXPECT_EQ(mpull.marks[0], 2008);
        EXPECT_EQ(mpull.width, 28);
    }
    // The label: a blank, the name, "=" in column 18 and the number from column 20.
    Field(5, 10);
    char text[] = "L       ";
    Pick(text);
    mpull.highlight = 2;
    Pick(text);
    EXPECT_EQ(Label(1), " Auflager A      =  123.456 ");
}

TEST_F(ValuePickup, ListsArePlacedBesideTheFieldNearTheBottomAndLeftOfItNearTheRightEdge) {
    Project(
        25, [](int) { return true; }, [](int) { return 1; });
    struct Case {
        int row, col, length, listRow, listCol;
    };
    const Case cases[] = {
        {5, 10, 8, 7, 10},    // 10 of 25 with a scroll bar, under the field
        {20, 10, 8, 14, 19},  // rows 14 to 23, two columns right of the field's last column
        {5, 60, 8, 7, 38},    // 18 + 60 + 3 scroll columns pass column 80: left of the field
        {5, 59, 8, 7, 59},    // 18 + 59 + 3 = 80 still fits
    };
    for (const Case& c : cases) {
        Field(c.row, c.col);
        std::vector<char> text(static_cast<std::size_t>(c.length) + 1, ' ');
        text[0] = 'L';
        text.back() = '\0';
        ASSERT_EQ(Pick(text.data(), c.length), 1);
        EXPECT_EQ(mpull.visible, 10);
        EXPECT_EQ(mpull.total, 25);
        EXPECT_EQ(mpull.row, c.listRow) << c.row << " " << c.col;
        EXPECT_EQ(mpull.col, c.listCol) << c.row << " " << c.col;
    }
    // Scrolled: the window is refilled from the new first item, the marker kept.
    mpull.first = 21;
    mpull.scrollState = 2;
    char text[] = "        ";
    EXPECT_EQ(Pick(text), 1);
    EXPECT_EQ(mpull.visible, 5);
    EXPECT_EQ(mpull.codes[0], 21);
    EXPECT_EQ(mpull.total, 25);
    mpull.scrollState = 0;
}

TEST_F(ValuePickup, FailuresBeepAndBringThePositionListBack) {
    Project(
        3, [](int) { return true; }, [](int) { return 1; });
    // No result file of the chosen position, and no highlighted item in the value list.
    for (int highlight : {3, 0}) {
        Field(5, 10);
        char text[] = "L       ";
        ASSERT_EQ(Pick(text), 1);
        mpull.first = 1;
        mpull.highlight = highlight;
        char kept[] = "    12.5";
        EXPECT_EQ(Pick(kept), 2) << highlight;
        EXPECT_EQ(std::string(kept), "    12.5");
        EXPECT_EQ(std::string(mpull.pickupMarker, 3), "L  ");
        EXPECT_EQ(mpull.pickupWords[kPickupChosen], 0);
        EXPECT_EQ(mpull.highlight, 0);
        EXPECT_EQ(mpull.total, 3);
        for (int u = 1; u <= 3; ++u) EXPECT_FALSE(rt::is_unit_open(u));
    }
    // A project without its data folder's files: the list cannot be built.
    for (const char* missing : {"NAMPR.TXT", "STEUERN", "PLANN"}) {
        mpull.pickupWords[kPickupListState] = 0;
        fs::remove(missing == std::string("NAMPR.TXT") ? work / missing : data / missing);
        Field(5, 10);
        char text[] = "L       ";
        EXPECT_EQ(Pick(text), 2) << missing;
        EXPECT_EQ(std::string(text), "L       ");
        EXPECT_EQ(mpull.pickupWords[kPickupListState], 0) << missing;
    }
}

TEST_F(ValuePickup, OtherTextsAreNoPickup) {
    for (const char* t : {"    12.5", "12L     ", "Lx      ", "        "}) {
        Field(5, 10);
        char text[9];
        std::memcpy(text, t, 9);
        EXPECT_EQ(Pick(text), 0) << t;
        EXPECT_EQ(std::string(mpull.pickupMarker, 3), "   ") << t;
        EXPECT_EQ(std::string(text), t);
    }
}

}  // namespace
