// Stored inputs ARB1 of steel-column positions, written in the record layout of the family's input
// program: a description of the column in plain fields, and the writer that frames its records.
// The default column is a pinned HEB 200 of 4 m under one axial point force of 500 kN.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/unformatted.h"

namespace arb1_fixture {

struct Hole {
    int32_t code = 0;
    float position = 0, length = 0;
};
struct Plate {
    float y = 0, z = 0, b = 0, t = 0;
    char direction = 'Y';
    std::vector<Hole> holes;
};
struct Part {
    char kind = 'B';  // "B" a plate part, otherwise a profile part
    int32_t word2 = 0;
    std::string name;
    float y = 0, z = 0, angle = 0, b = 0, t = 0;
    std::vector<Hole> holes;
};
struct Load {
    int32_t action = 1;
    std::string code = "G ";
    char direction = 'X', position = 'S';
    float a = 0, l = 0, lineStart = 0, lineEnd = 0, axial = 0, transverse = 0, fourth = 0;
    int32_t eccentricity = 0;
};
struct Action {
    int32_t number = 1;
    std::string name, code = "G ";
    float gamma = 1.35f, psi = 1.0f;
    int32_t sketch = 0;
};
struct Case {
    std::string code = "G1";
    std::vector<int32_t> participation;  // one word per action
    float values[5] = {};
};
struct ProfileRecord {
    std::string series = "HEB", name = "HEB 200";
    int16_t typeWords[10] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    float values[28] = {};
};

// Load 0 as the input program stores it when the column has no self weight as a load.
inline Load SelfWeight() {
    Load l;
    l.action = 0;
    l.position = ' ';
    return l;
}

struct Column {
    int32_t version = 7;
    int32_t iw[100] = {};
    float rw[100] = {};
    char kind = 'W';
    std::string profileName = "HEB 200", plateName, mixedName;
    float profileAngle = 0;
    std::vector<Hole> profileHoles;
    std::vector<Plate> plates;
    std::vector<Part> parts;
    std::vector<Load> loads;              // loads 1 to n; load 0 first when version > 4
    Load selfWeight = SelfWeight();       // load 0 of versions above 4
    std::vector<ProfileRecord> profiles;  // part count + 1 records
    std::vector<Action> actions;
    std::vector<Case> cases;
    int32_t& IW(int i) { return iw[i - 1]; }
    float& RW(int i) { return rw[i - 1]; }
};

// A pinned HEB 200, 4 m long, material values in N/mm2, one action, one load case.
inline Column PinnedHeb200() {
    Column c;
    c.IW(1) = 1;
    c.IW(2) = 1;  // lengths in m
    c.IW(3) = 2;  // section dimensions in mm
    c.IW(4) = 1;  // forces in kN
    c.IW(9) = 1;
    // Released: axial and both rotations at the head, both rotations at the foot, warping.
    c.IW(16) = 1 | 8 | 16 | 256 | 512 | 2048 | 8192;
    c.IW(44) = 1;
    c.IW(45) = 1;
    c.RW(1) = 210000;
    c.RW(2) = 240;
    c.RW(3) = 360;
    c.RW(4) = 78.5f;
    c.RW(5) = 1000;
    c.RW(6) = 1;
    c.RW(7) = 4;
    c.RW(8) = 1;
    c.RW(25) = 81000;
    Load l;
    l.axial = 500;
    c.loads = {l};
    ProfileRecord p;
    const float v[] = {0.007808f, 0,    0,    0,    0.00005696f, 0.00002003f, 0,      0,     0,
                       0,         0.1f, 0.1f, 0.2f, 0.2f,        0.009f,      0.015f, 0.018f};
    for (std::size_t k = 0; k < sizeof v / sizeof v[0]; ++k) p.values[k] = v[k];
    c.profiles = {p};
    Action a;
    a.name = "Auflast";
    c.actions = {a};
    Case lc;
    lc.participation = {1};
    c.cases = {lc};
    return c;
}

// The example column of the suite folder (data/examples/gremul/STUETZE1.ARB1): a pinned HEB 200
// of St 37, 5 m long, under an axial design load of 700 kN at the head (one permanent action with
// the factor 1), listed in m, cm and kN with the section values, the support reactions, the
// internal forces and the flexural and lateral-torsional buckling checks, with the restraint
// sketch of its loads.
inline Column ExampleColumn() {
    Column c = PinnedHeb200();
    c.IW(2) = 1;  // lengths in m
    c.IW(3) = 1;  // section dimensions in cm
    c.IW(4) = 1;  // forces in kN
    c.RW(5) = 100;
    c.RW(6) = 1;
    c.RW(7) = 5;
    c.RW(8) = 1;
    for (int k = 27; k <= 31; ++k) c.IW(k) = 1;
    c.IW(35) = 1;  // the restraint sketch, of all actions at once
    c.IW(39) = 1;
    c.loads[0].axial = 700;
    c.actions[0].gamma = 1.0f;
    return c;
}

// The records of the column as the input program writes them.
inline std::vector<rt::Record> Records(const Column& c) {
    std::vector<rt::Record> out;
    rt::RecordWriter r1;
    r1.i32(c.version).f32(3.1f);
    out.push_back(r1.record());
    rt::RecordWriter r2;
    for (int32_t v : c.iw) r2.i32(v);
    for (float v : c.rw) r2.f32(v);
    for (int k = 0; k < 8; ++k) r2.i32(0);
    r2.text(std::string(1, c.kind), 1)
        .text(c.profileName, 16)
        .text(c.plateName, 16)
        .text(c.mixedName, 16);
    r2.f32(c.profileAngle).i32(0).i32(0).i32(static_cast<int32_t>(c.plates.size())).i32(0).i32(0);
    r2.i32(static_cast<int32_t>(c.parts.size()))
        .i32(0)
        .i32(static_cast<int32_t>(c.profileHoles.size()));
    out.push_back(r2.record());
    if (!c.profileHoles.empty()) {
        rt::RecordWriter h;
        for (const Hole& x : c.profileHoles) h.i32(x.code).f32(x.position).f32(x.length);
        out.push_back(h.record());
    }
    if (!c.plates.empty()) {
        rt::RecordWriter p, h;
        for (const Plate& x : c.plates) {
            p.f32(x.y).f32(x.z).f32(x.b).f32(x.t).text(std::string(1, x.direction), 1);
            p.i32(static_cast<int32_t>(x.holes.size()));
            for (const Hole& y : x.holes) h.f32(y.position).f32(y.length);
        }
        out.push_back(p.record());
        out.push_back(h.record());
    }
    if (!c.parts.empty()) {
        rt::RecordWriter p, h;
        for (const Part& x : c.parts) {
            p.text(std::string(1, x.kind), 1).i32(x.word2).text(x.name, 16);
            p.f32(x.y).f32(x.z).f32(x.angle).f32(x.b).f32(x.t).text("Y", 1);
            p.i32(static_cast<int32_t>(x.holes.size()));
            for (const Hole& y : x.holes) h.i32(y.code).f32(y.position).f32(y.length);
        }
        out.push_back(p.record());
        out.push_back(h.record());
    }
    rt::RecordWriter loads;
    auto load = [&](const Load& l) {
        loads.i32(l.action)
            .text(l.code, 2)
            .text(std::string(1, l.direction), 1)
            .text(std::string(1, l.position), 1);
        loads.f32(l.a)
            .f32(l.l)
            .f32(l.lineStart)
            .f32(l.lineEnd)
            .f32(l.axial)
            .f32(l.transverse)
            .f32(l.fourth);
    };
    if (c.version > 4) load(c.selfWeight);
    for (const Load& l : c.loads) load(l);
    out.push_back(loads.record());
    for (const ProfileRecord& p : c.profiles) {
        rt::RecordWriter r;
        r.text(p.series, 10);
        for (int16_t w : p.typeWords) r.i16(w);
        r.text(p.name, 16);
        for (float v : p.values) r.f32(v);
        out.push_back(r.record());
    }
    if (c.version > 1) {
        rt::RecordWriter r;
        for (const Load& l : c.loads) r.i32(l.eccentricity);
        out.push_back(r.record());
    }
    if (c.version > 2)
        for (const Case& lc : c.cases) {
            rt::RecordWriter r;
            r.text(lc.code, 2);
            for (int32_t w : lc.participation) r.i32(w);
            out.push_back(r.record());
        }
    for (int v = 0; v < 5; ++v) {
        if ((v == 0 && c.version <= 3) || (v > 0 && c.version <= 5)) continue;
        rt::RecordWriter r;
        for (const Case& lc : c.cases) r.f32(lc.values[v]);
        out.push_back(r.record());
    }
    if (c.version >= 5) {
        rt::RecordWriter r;
        for (const Action& a : c.actions) {
            r.i32(a.number).text(a.name, 16).text(a.code, 2).f32(a.gamma).f32(a.psi);
            if (c.version == 7) r.i32(a.sketch);
        }
        out.push_back(r.record());
    }
    return out;
}

// The stored input's bytes.
inline std::string Bytes(const Column& c) {
    const std::vector<std::uint8_t> b = rt::encode_unformatted(Records(c));
    return std::string(b.begin(), b.end());
}

}  // namespace arb1_fixture
