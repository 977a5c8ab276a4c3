// The kernel's part of the result file "arb8.": the case counts, the directory of block offsets,
// the member values (block X), the per-case blocks A, B, D, the base-case blocks F, G and the
// end blocks C, E, H, I. Every piece is written at its absolute offset, computed from n, m and the
// offset X that the section library left at byte 64.
#include <cstring>
#include <vector>

#include "steel/column/kernel/kernel.h"

namespace {

// Packs values into little-endian 4-byte words and writes them in stages, one stage per call of
// WriteResultFile. Kind 0 has the section library write its file, kinds 3 and 2 add the member and
// base values of the case at work.caseIndex, and kind 1 adds the counts, the directory and the
// blocks that are not kept per load case. Kind 0 has to come first, because the other kinds open
// the existing file and compute their offsets from the X it holds.
struct Words {
    std::vector<unsigned char> bytes;
    void Int(std::int32_t v) {
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * b)));
    }
    // The upper two bytes are zero, not a sign extension: -5 is stored as FB FF 00 00, so a reader
    // must take the low 16 bits.
    void Short(std::int16_t v) {
        auto u = static_cast<std::uint16_t>(v);
        bytes.push_back(static_cast<unsigned char>(u & 0xFF));
        bytes.push_back(static_cast<unsigned char>(u >> 8));
        bytes.push_back(0);
        bytes.push_back(0);
    }
    void Char(char c) {
        bytes.push_back(static_cast<unsigned char>(c));
        bytes.push_back(0);
        bytes.push_back(0);
        bytes.push_back(0);
    }
    void Real(float f) {
        std::uint32_t w;
        std::memcpy(&w, &f, 4);
        Int(static_cast<std::int32_t>(w));
    }
};

// Writes the words at the byte offset; false when the seek or the write fails.
bool Put(std::FILE* f, long offset, const Words& w) {
    return std::fseek(f, offset, SEEK_SET) == 0 &&
           std::fwrite(w.bytes.data(), 1, w.bytes.size(), f) == w.bytes.size();
}

// Appends 23 words, 92 bytes. Block B holds two such records per case, so its stride of 184
// depends on this count; the two zero reals keep their places so that utilY stays at word 18.
void PointRecord(Words& w, const PointCheck& p) {
    w.Short(p.stateY);
    w.Short(p.stateZ);
    w.Real(p.lamY);
    w.Real(p.lamZ);
    w.Real(p.kapY);
    w.Real(p.kapZ);
    w.Real(p.betaY);
    w.Real(p.betaZ);
    w.Real(0);
    w.Real(0);
    w.Real(p.ky);
    w.Real(p.kz);
    w.Real(p.ny);
    w.Real(p.nz);
    w.Real(p.termY);
    w.Real(p.termZ);
    w.Real(p.dny);
    w.Real(p.dnz);
    w.Real(p.utilY);
    w.Real(p.utilZ);
    w.Short(p.overY);
    w.Short(p.overZ);
    w.Short(p.nMarker);
}

}  // namespace

int WriteResultFile(const std::string& name, const ColumnInput& input, const CaseWork& work,
                    ColumnResult& result, KernelError& error, int kind) {
    // Every write is checked: a result file that cannot be written whole is a failure of the
    // run (stage 8, code 1, the kind of write as subcode), not a file the listing misreads.
    auto writeFailed = [&]() { return KernelFail(error, 8, 1, kind); };
    if (kind == 0) {
        VolmexaError verr;
        if (VolmexaAusBin(name, result.section, verr) != 0) return writeFailed();
    }
    // Mode "r+b" keeps the bytes already there and fails if the file does not exist.
    std::FILE* f = std::fopen(HostFileName(name).c_str(), "r+b");
    if (f == nullptr) return writeFailed();
    bool ok = true;
    unsigned char xb[4] = {};
    std::fseek(f, 64, SEEK_SET);
    if (std::fread(xb, 1, 4, f) != 4) {
        std::fclose(f);
        return writeFailed();
    }
    // The top byte is widened to unsigned before the shift, so that a value of 128 or more does
    // not run into the sign bit of an int.
    const long X = static_cast<long>(xb[0] | (xb[1] << 8) | (xb[2] << 16) |
                                     (static_cast<std::uint32_t>(xb[3]) << 24));
    const long n = input.caseCount;
    // In base mode 2 no base values are stored: m = 0 gives F and G no length, so F, G and H
    // coincide.
    const long m = work.baseMode == 2 ? 0 : n;
    const long A = X + 112, B = A + 460 * n, C = B + 184 * n, D = C + 12, E = D + 104 * n;
    const long F = E + 8, G = F + 20 * m, H = G + 88 * m, I = H + 8;
    if (kind == 2 && work.baseMode != 2) {
        Words wf, wg;
        for (float v : result.foot) wf.Real(v);
        for (int k = 0; k < 22; ++k) {
            // Entries 8 and 9 are held among the reals but stored as 16-bit integers; the 22 words
            // fill the stride of 88.
            if (k == 8 || k == 9)
                wg.Short(static_cast<std::int16_t>(result.base[k]));
            else
                wg.Real(result.base[k]);
        }
        // Put stands before "&& ok", so the later pieces are still written after one has failed.
        ok = Put(f, F + 20L * work.caseIndex, wf) && ok;
        ok = Put(f, G + 88L * work.caseIndex, wg) && ok;
    } else if (kind == 3) {
        Words wa, wb, wd;
        for (float v : result.gamma) wa.Real(v);
        for (float v : result.psi) wa.Real(v);
        for (float v : result.govX) wa.Real(v);
        // Stored by quantity, then by governing point: quantity k of point p is word 45 + 3k + p,
        // so My (k = 3) of the y check (p = 0) is word 54. Quantities 7 to 13 follow only after
        // the end moments.
        for (int k = 0; k < 7; ++k)
            for (int p = 0; p < 3; ++p) wa.Real(result.govForces[p][k]);
        for (auto& g : result.endMoments)
            for (float v : g) wa.Real(v);
        for (int k = 7; k < 14; ++k)
            for (int p = 0; p < 3; ++p) wa.Real(result.govForces[p][k]);
        PointRecord(wb, result.govY);
        PointRecord(wb, result.govZ);
        const LtValues& l = result.lt;
        const PointCheck& p = result.ltPoint;
        wd.Short(p.ltMarker);
        wd.Short(p.kindY);
        wd.Short(p.kindZ);
        for (float v :
             {l.lamM, l.kapM, l.betaMy, l.betaMz, l.ky, l.kz, l.expBase, l.zeta, l.mki, l.ay, l.az,
              l.kcY, l.kn, p.ampY, p.ampZ, l.axialTerm, l.myTerm, l.mzTerm, l.util})
            wd.Real(v);
        wd.Short(l.over);
        // What the critical moment was made of.
        for (float v : {l.mkiForce, l.zp, l.betaY}) wd.Real(v);
        ok = Put(f, A + 460L * work.caseIndex, wa) && ok;
        ok = Put(f, B + 184L * work.caseIndex, wb) && ok;
        ok = Put(f, D + 104L * work.caseIndex, wd) && ok;
    } else if (kind == 1) {
        Words counts, dir, x, c, e, h, ia;
        counts.Int(static_cast<std::int32_t>(n));
        counts.Int(static_cast<std::int32_t>(m));
        for (long v : {A, B, C, D, E, F, G, H, A + 460L * result.g1, B + 184L * result.g1,
                       A + 460L * result.g2, B + 184L * result.g2, F + 20L * result.gb,
                       G + 88L * result.gb, A + 460L * result.gl, D + 104L * result.gl, I})
            dir.Int(static_cast<std::int32_t>(v));
        const ColumnResult& r = result;
        for (float v : {r.length, r.segLT, r.seg1, r.seg2, r.betaY, r.betaZ, r.betaWeak, r.betaLT})
            x.Real(v);
        x.Short(r.swapped);
        x.Char(r.curveY);
        x.Char(r.curveZ);
        for (float v : {r.fy, r.plateFy, r.plateLength, r.plateWidth, r.plateMaxT, r.fcd, r.lambda,
                        r.lambdaRel, r.kappa, r.nki, r.const15, r.c, r.zp, r.alphaY, r.alphaZ,
                        r.alphaYL, r.alphaZL})
            x.Real(v);
        c.Short(r.stability);
        c.Int(r.g1);
        c.Int(r.g2);
        e.Short(r.ltState);
        e.Int(r.gl);
        h.Short(r.baseCode);
        h.Int(r.gb);
        // With no points, last is -1 and its values are written as zeros, as are those of an
        // action without forces. Each action thus takes 2 x 7 reals, 56 bytes, and action i starts
        // at I + 56 i.
        const int last = work.pointCount - 1;
        for (const auto& a : work.actions) {
            for (int pt : {0, last})
                for (int k = 0; k < 7; ++k)
                    ia.Real(pt >= 0 && !a.forces.empty()
                                ? a.forces[static_cast<std::size_t>(pt) * kForces + k]
                                : 0.0f);
        }
        ok = Put(f, 20, counts) && ok;
        ok = Put(f, 68, dir) && ok;
        ok = Put(f, X, x) && ok;
        ok = Put(f, C, c) && ok;
        ok = Put(f, E, e) && ok;
        ok = Put(f, H, h) && ok;
        if (!ia.bytes.empty()) ok = Put(f, I, ia) && ok;
    }
    // Buffered bytes may reach the disk only here, so a failing close counts as a failed write.
    if (std::fclose(f) != 0) ok = false;
    return ok ? 0 : writeFailed();
}
