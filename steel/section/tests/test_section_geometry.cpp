// Centroids and bounding boxes: plates along y and along z, a slot without plates, a rolled
// profile turned by 90 degrees, a T and a Z section's reference rules, a mixed section of a
// profile part and plates, and sections with no area.
#include "section_fixture.h"

#include "steel/section/section_geometry.h"

class SectionGeometry : public SectionFixture {
protected:
    struct Box {
        float xmin, xmax, ymin, ymax;
        int mode;
    };
    static Box BoxOf(int mode) {
        Box b{};
        int32_t m = mode;
        SectionBoundingBox(1, b.xmax, b.ymax, b.xmin, b.ymin, m);
        b.mode = m;
        return b;
    }
};

TEST_F(SectionGeometry, SinglePlateAlongYAndAlongZ) {
    Slot().kind[0] = 'S';
    Slot().plateCount = 1;
    SetPlate(Slot().element(2), 0.2f, 0.01f, 0, 0, 0);
    Box b = BoxOf(2);
    EXPECT_FLOAT_EQ(b.xmin, -0.1f);
    EXPECT_FLOAT_EQ(b.xmax, 0.1f);
    EXPECT_FLOAT_EQ(b.ymin, -0.005f);
    EXPECT_FLOAT_EQ(b.ymax, 0.005f);
    EXPECT_EQ(b.mode, 2);
    Slot().element(2).angle = 90;
    b = BoxOf(2);
    EXPECT_FLOAT_EQ(b.xmin, -0.005f);
    EXPECT_FLOAT_EQ(b.xmax, 0.005f);
    EXPECT_FLOAT_EQ(b.ymin, -0.1f);
    EXPECT_FLOAT_EQ(b.ymax, 0.1f);
}

TEST_F(SectionGeometry, EmptyAndDegenerateBoxes) {
    Box b = BoxOf(2);  // no plates
    EXPECT_FLOAT_EQ(b.xmin, -10);
    EXPECT_FLOAT_EQ(b.xmax, 10);
    EXPECT_FLOAT_EQ(b.ymin, -10);
    EXPECT_FLOAT_EQ(b.ymax, 10);
    EXPECT_EQ(b.mode, -1);
    b = BoxOf(7);  // a mode that boxes nothing
    EXPECT_EQ(b.mode, -1);
    // A plate of no width along y: the box takes a fifth of its height.
    Slot().plateCount = 1;
    SetPlate(Slot().element(2), 0, 0.02f, 0, 0.5f, 0);
    b = BoxOf(2);
    EXPECT_EQ(b.mode, -1);
    EXPECT_FLOAT_EQ(b.ymax, -0.49f);
    EXPECT_FLOAT_EQ(b.xmax, b.ymax / 5);
    EXPECT_FLOAT_EQ(b.xmin, b.ymin / 5);
    // A negative slot number boxes nothing.
    int32_t m = 2;
    float x1 = 0, y1 = 0, x0 = 0, y0 = 0;
    SectionBoundingBox(-1, x1, y1, x0, y0, m);
    EXPECT_EQ(m, -1);
}

TEST_F(SectionGeometry, RotatedProfileRectangle) {
    float xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    RotatedProfileExtents(0.1f, 0.2f, 0.05f, 0.1f, 3.1415927f / 2, xmax, xmin, ymax, ymin);
    EXPECT_NEAR(xmin, -0.1f, 1e-6);
    EXPECT_NEAR(xmax, 0.1f, 1e-6);
    EXPECT_NEAR(ymin, -0.05f, 1e-6);
    EXPECT_NEAR(ymax, 0.05f, 1e-6);
    // Unturned, with the reference point at the lower-left corner.
    RotatedProfileExtents(0.1f, 0.2f, 0, 0, 0, xmax, xmin, ymax, ymin);
    EXPECT_NEAR(xmin, 0, 1e-6);
    EXPECT_NEAR(xmax, 0.1f, 1e-6);
    EXPECT_NEAR(ymin, 0, 1e-6);
    EXPECT_NEAR(ymax, 0.2f, 1e-6);
}

TEST_F(SectionGeometry, RolledProfileSection) {
    Slot().kind[0] = 'W';
    SetIpe300();
    Pr_tmp(36, 1, 1);
    Slot().element(1).kindCode = 1;
    Slot().element(1).angle = 90;  // turned: the flanges stand upright
    Box b = BoxOf(1);
    EXPECT_NEAR(b.xmin, -0.15f, 1e-6);
    EXPECT_NEAR(b.xmax, 0.15f, 1e-6);
    EXPECT_NEAR(b.ymin, -0.075f, 1e-6);
    EXPECT_NEAR(b.ymax, 0.075f, 1e-6);
    EXPECT_EQ(b.mode, 1);

    // A T section's vertical reference distance counts from its upper edge; a Z section's overall
    // width is 2 (b - s/2).
    SetProfile("T", "T 100", 6, 0.00209f, {0.05f, 0.0274f, 0.1f, 0.1f, 0.011f, 0.011f});
    Pr_tmp(36, 1, 1);
    Slot().element(1).angle = 0;
    b = BoxOf(1);
    EXPECT_NEAR(b.ymin, -(0.1f - 0.0274f), 1e-6);
    EXPECT_NEAR(b.ymax, 0.0274f, 1e-6);
    SetProfile("Z", "Z 100", 7, 0.00136f, {0.05f, 0.05f, 0.055f, 0.1f, 0.0065f, 0.008f});
    Pr_tmp(36, 1, 1);
    b = BoxOf(1);
    EXPECT_NEAR(b.xmax - b.xmin, 2 * (0.055f - 0.00325f), 1e-6);
}

TEST_F(SectionGeometry, PlateSectionCentroid) {
    Slot().kind[0] = 'S';
    Slot().plateCount = 2;
    SetPlate(Slot().element(2), 0.2f, 0.02f, 0, 0, 0);       // A = 0.004
    SetPlate(Slot().element(3), 0.3f, 0.01f, 0, 0.16f, 90);  // A = 0.003
    float ys = 1, zs = 1;
    Vmx_sspu(1, ys, zs);
    EXPECT_NEAR(ys, 0, 1e-7);
    EXPECT_NEAR(zs, 0.003f * 0.16f / 0.007f, 1e-6);
    // Plates of thickness 0: the sums are returned undivided, here 0.
    Slot().element(2).t = 0;
    Slot().element(3).t = 0;
    Vmx_sspu(1, ys, zs);
    EXPECT_FLOAT_EQ(ys, 0);
    EXPECT_FLOAT_EQ(zs, 0);
    Slot().plateCount = 0;
    Vmx_sspu(1, ys, zs);
    EXPECT_FLOAT_EQ(zs, 0);
}

TEST_F(SectionGeometry, MixedSectionOfProfileAndPlates) {
    // An IPE 300 with a cover plate 200 x 10 under its lower flange and a plate part whose profile
    // record exists but whose kind code makes it a plate.
    Slot().kind[0] = 'G';
    Slot().partCount = 2;
    SetIpe300();
    Pr_tmp(36, 1, 1);
    Pr_tmp(36, 1, 2);
    VmxElement& profile = Slot().element(14);
    profile.kindCode = 1;
    profile.y = 0;
    profile.z = 0;
    VmxElement& plate = Slot().element(15);
    SetPlate(plate, 0.2f, 0.01f, 0, 0.155f, 0);
    Pr_tmp(36, 1, 3);
    float ys = 0, zs = 0;
    Vmx_vspu(1, ys, zs);
    EXPECT_NEAR(zs, 0.002f * 0.155f / (0.005381f + 0.002f), 1e-6);
    Box b = BoxOf(3);
    EXPECT_NEAR(b.xmin, -0.1f, 1e-6);
    EXPECT_NEAR(b.xmax, 0.1f, 1e-6);
    EXPECT_NEAR(b.ymax, 0.15f, 1e-6);
    EXPECT_NEAR(b.ymin, -0.16f, 1e-6);
    EXPECT_EQ(b.mode, 3);
}
