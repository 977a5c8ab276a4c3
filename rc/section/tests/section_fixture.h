// Small position builders shared by the section model's tests.
#pragma once

#include <cstring>

#include "rc/section/sbcom.h"

// Builds positions for the tests directly in the global sbcom, with no input program.
// ClearPosition comes first, since it replaces the whole state and fills the text fields with
// blanks; SetSection then writes one section and OneSectionExample a complete position. Rows, cuts
// and entries refer to each other by numbers that start at 1.
inline void ClearPosition() {
    sbcom = Sbcom{};
    std::memset(sbcom.maskFileNames, ' ', sizeof sbcom.maskFileNames);
    std::memcpy(sbcom.maskFileNames[0], "SB.MSK", 6);
    std::memcpy(sbcom.maskFileNames[1], "SBTXT.MSK", 9);
    std::memcpy(sbcom.maskFileNames[2], "SBERR.MSK", 9);
    std::memset(sbcom.userConcreteName, ' ', sizeof sbcom.userConcreteName);
    std::memset(sbcom.userSteelName, ' ', sizeof sbcom.userSteelName);
    std::memset(sbcom.scratchText, ' ', sizeof sbcom.scratchText);
    sbcom.concreteGrade = 2;
    sbcom.steelCode[0] = 2;
    sbcom.steelCode[1] = 3;
    sbcom.steelCode[2] = 3;
    sbcom.forceUnit = 1;
    sbcom.forceFactor = 1.0f;
    sbcom.safetyFactorSet = 1;
    sbcom.lengthUnit = 1;
    sbcom.unitFactor = 0.01f;
    sbcom.centroidReference = 1;
    sbcom.strainInputMode = 1;
    sbcom.crackInput = 1;
    sbcom.checkInsideOnExit = 1;
    sbcom.torsionEdgeDistance = 3.0f;
}

// Section i of type t with dimension words 4 .. 4 + count - 1.
inline CrossSection& SetSection(int i, int type, std::initializer_list<float> dims) {
    // The count only grows: after section 2, writing section 1 again leaves it at 2.
    if (sbcom.sectionCount < i) sbcom.sectionCount = i;
    CrossSection& s = sbcom.section(i);
    // Emptied first, so that a shorter list leaves no words of an earlier call behind.
    s = CrossSection{};
    s.S(1) = static_cast<float>(type);
    int k = 4;
    for (float d : dims) s.S(k++) = d;
    return s;
}

// The text must fit into rowLabel; its end zero is not copied, blanks fill the rest.
inline void SetLabel(ForceRow& r, const char* text) {
    std::memset(r.rowLabel, ' ', sizeof r.rowLabel);
    std::memcpy(r.rowLabel, text, std::strlen(text));
}

// The example position: one rectangle 0.3 x 0.5 at angle 0 with the centroid flag, no openings,
// one cut with one design row and one single bar.
inline void OneSectionExample() {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f});
    sbcom.rowCount = 1;
    ForceRow& r = sbcom.row(1);
    r.R(1) = 1.0f;
    r.setModeWord(2);
    r.R(3) = -500.0f;
    r.R(4) = 120.0f;
    r.R(5) = 15.0f;
    r.R(10) = 1.0f;
    r.R(11) = 1.0f;
    SetLabel(r, "LF 1");
    sbcom.cutCount = 1;
    // The index starts at 0 but the stored row number at 1: cut 1 is slot 0 and begins at row 1.
    sbcom.firstRow[0] = 1;
    sbcom.cutRowCount[0] = 1;
    sbcom.cutModes[0] = 2;
    sbcom.entryCount = 1;
    ReinforcementEntry& e = sbcom.entry(1);
    e.B(1) = 1.0f;
    e.B(2) = 1.0f;
    e.B(6) = 0.05f;
    e.B(7) = 0.45f;
    e.B(10) = 0.0f;
    e.B(11) = 20.0f;
    e.B(12) = 3.14f;
    e.B(13) = 1.0f;
    e.B(14) = 1.0f;
}
