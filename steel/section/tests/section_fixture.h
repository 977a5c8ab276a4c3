// A work folder for the section tests: the drawing settings of the plot tests, the section block
// reset, the profile table "pr_tmp.tmp" open on its unit, and helpers that fill profile records
// and slots the way the stored-input reader does.
#pragma once

#include "lib/maskui/tests/plot_fixture.h"
#include "lib/project/file_opener.h"
#include "steel/section/quer_vmx.h"

#include <cstring>
#include <string>

class SectionFixture : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        ResetQuerVmx();
        int status = 0;
        OpenProfileTable(kOpenUnknown, status);
        ASSERT_EQ(status, 0);
    }

    static void SetName(char* field, std::size_t n, const std::string& text) {
        for (std::size_t i = 0; i < n; ++i) field[i] = i < text.size() ? text[i] : ' ';
    }

    // A profile record into `profil`: shape, values 11 to 21 (ys, zs, b, h, s, t, r1, r2, r3, fs %,
    // ws %) and the area.
    static void SetProfile(const std::string& series, const std::string& name, int shape,
                           float area, std::initializer_list<float> v11to21) {
        vmx::profil = Profil{};
        SetName(vmx::profil.seriesName, 10, series);
        SetName(vmx::profil.name, 16, name);
        vmx::profil.typeWords[2] = static_cast<int16_t>(shape);
        vmx::profil.typeWords[4] = 1;
        vmx::profil.values[0] = area;
        int k = 10;
        for (float v : v11to21) vmx::profil.values[k++] = v;
    }

    // IPE 300: parallel flanges, root radius 15 mm, reference point at the centre.
    static void SetIpe300() {
        SetProfile("IPE", "IPE 300", 1, 0.005381f,
                   {0.075f, 0.15f, 0.15f, 0.3f, 0.0071f, 0.0107f, 0.015f, 0, 0, 0, 0});
    }

    static VmxSlot& Slot() { return quer_vmx.slots[0]; }

    // Plate s of an "S" section (element record s + 1).
    static void SetPlate(VmxElement& e, float b, float t, float y, float z, float angle) {
        e = VmxElement{};
        e.b = b;
        e.t = t;
        e.y = y;
        e.z = z;
        e.angle = angle;
    }
};
