"""Lateral-torsional and flexural buckling of steel columns by hand (DIN 18800 part 2, 11/90,
El. 320, 321, 323), for the expected values of the column kernel's and gremul2's tests. Section
values are worked out here from the plates and the profiles' outlines (polygons with their
fillets); nothing is taken from the program. The checks follow the column program's rules: the
Mz term of El. 323 with Mpl,z,d and alpha-pl,z unlimited, El. 321 with the shape factors limited
to 1.25; a transverse load's zp is negative when it points from its face towards the shear
centre; the monosymmetric I's critical moment with e = zp + beta-y and Nki,z,d of the weak axis.
Run: python3 lateral_torsional_by_hand.py"""
import math

E, G, FY = 2.1e8, 8.1e7, 240000.0   # kN/m2
PI2 = math.pi ** 2

# ---------------------------------------------------------------- polygons
def poly_values(pts):
    """Area, first and second moments of a simple polygon (y, z)."""
    a = sy = sz = iyy = izz = 0.0
    n = len(pts)
    for k in range(n):
        y0, z0 = pts[k]; y1, z1 = pts[(k + 1) % n]
        cr = y0 * z1 - y1 * z0
        a += cr / 2
        sy += (y0 + y1) * cr / 6          # integral of y
        sz += (z0 + z1) * cr / 6          # integral of z
        izz += (y0 * y0 + y0 * y1 + y1 * y1) * cr / 12   # integral of y^2
        iyy += (z0 * z0 + z0 * z1 + z1 * z1) * cr / 12   # integral of z^2
    if a < 0:
        a, sy, sz, iyy, izz = -a, -sy, -sz, -iyy, -izz
    return a, sy, sz, iyy, izz

def clip(pts, axis, c, below=True):
    """The part of the polygon with coordinate (0 y, 1 z) below (or above) c."""
    out = []
    n = len(pts)
    inside = lambda p: (p[axis] <= c) if below else (p[axis] >= c)
    for k in range(n):
        p, q = pts[k], pts[(k + 1) % n]
        if inside(p):
            out.append(p)
        if inside(p) != inside(q):
            t = (c - p[axis]) / (q[axis] - p[axis])
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out

def arc(cy, cz, r, p0, p1, n=400):
    a0 = math.atan2(p0[1] - cz, p0[0] - cy)
    a1 = math.atan2(p1[1] - cz, p1[0] - cy)
    d = a1 - a0
    while d > math.pi: d -= 2 * math.pi
    while d < -math.pi: d += 2 * math.pi
    return [(cy + r * math.cos(a0 + d * k / n), cz + r * math.sin(a0 + d * k / n)) for k in range(1, n)]

def channel_outline(h, b, s, t, r1, r2, slope, b1):
    """A channel, web's back at y = 0, top at z = 0 (z downward); the flanges' inner faces slope
    by `slope` (a ratio) and are t thick at b1 from the tip; root fillets r1, toe fillets r2."""
    fs = slope
    z0 = t + fs * (b - b1)                     # inner face of the top flange: z = z0 - fs y
    w = math.sqrt(1 + fs * fs)
    top = []                                   # from the top flange's tip along its inner face
    # toe fillet: in the material, tangent to the tip face y = b and the inner face
    if r2 > 0:
        yc = b - r2; zc = z0 - fs * yc - r2 * w
        pa = (b, zc); pb = (yc + r2 * fs / w, zc + r2 / w)
        top += [pa] + arc(yc, zc, r2, pa, pb) + [pb]
    else:
        top += [(b, z0 - fs * b)]
    # root fillet: in the void, tangent to the inner face and the web's face y = s
    if r1 > 0:
        yc = s + r1; zc = z0 - fs * yc + r1 * w
        pa = (yc - r1 * fs / w, zc - r1 / w); pb = (s, zc)
        top += [pa] + arc(yc, zc, r1, pa, pb) + [pb]
    else:
        top += [(s, z0 - fs * s)]
    bottom = [(y, h - z) for (y, z) in reversed(top)]
    return [(0.0, 0.0), (b, 0.0)] + top + bottom + [(b, h), (0.0, h)]

def polygon_section(pts):
    a, sy, sz, iyy, izz = poly_values(pts)
    yc, zc = sy / a, sz / a
    iy = iyy - a * zc * zc
    iz = izz - a * yc * yc
    ys = [p[0] for p in pts]; zs = [p[1] for p in pts]
    wy = iy / max(zc - min(zs), max(zs) - zc)
    wz = iz / max(yc - min(ys), max(ys) - yc)
    def wpl(axis):
        lo, hi = (min(zs), max(zs)) if axis == 1 else (min(ys), max(ys))
        for _ in range(100):
            mid = (lo + hi) / 2
            if poly_values(clip(pts, axis, mid))[0] < a / 2: lo = mid
            else: hi = mid
        c = (lo + hi) / 2
        lower = poly_values(clip(pts, axis, c, True))
        upper = poly_values(clip(pts, axis, c, False))
        k = 2 if axis == 1 else 1
        return (lower[0] * c - lower[k]) + (upper[k] - upper[0] * c)
    return dict(A=a, yc=yc, zc=zc, Iy=iy, Iz=iz, Wy=wy, Wz=wz, Wply=wpl(1), Wplz=wpl(0),
                ymin=min(ys), ymax=max(ys), zmin=min(zs), zmax=max(zs))

def rolled_channel(h, b, s, t, r1, r2=0.0, slope=0.0, b1=None):
    b1 = b / 2 if b1 is None else b1
    v = polygon_section(channel_outline(h, b, s, t, r1, r2, slope, b1))
    # Torsion and warping of the thin-walled channel with the flange's mean thickness.
    tm = t + slope * ((b - s) / 2 - b1)   # at the middle of the flange, web face to tip
    bb, hh = b - s / 2, h - tm
    v["IT"] = (2 * b * tm ** 3 + (h - 2 * tm) * s ** 3) / 3
    v["Iw"] = tm * bb ** 3 * hh ** 2 / 12 * (3 * bb * tm + 2 * hh * s) / (6 * bb * tm + hh * s)
    v["zM"] = 0.0                      # on the axis of symmetry
    return v

def welded_i(b1, t1, hw, tw, b2, t2):
    """Flange b1 x t1 at -z, web hw x tw, flange b2 x t2 at +z; z from the web's middle."""
    parts = [(b1 * t1, -(hw + t1) / 2, b1, t1), (hw * tw, 0.0, tw, hw), (b2 * t2, (hw + t2) / 2, b2, t2)]
    A = sum(p[0] for p in parts)
    zc = sum(p[0] * p[1] for p in parts) / A
    Iy = sum(p[0] * (p[1] - zc) ** 2 + p[2] * p[3] ** 3 / 12 for p in parts)
    Iz = sum(p[3] * p[2] ** 3 / 12 for p in parts)
    I1, I2 = t1 * b1 ** 3 / 12, t2 * b2 ** 3 / 12
    hs = hw + (t1 + t2) / 2
    zsc = -(hw + t1) / 2 + hs * I2 / (I1 + I2)       # shear centre
    zmin, zmax = -hw / 2 - t1, hw / 2 + t2
    # plastic axis in the web: b1 t1 + tw d = A / 2, d from the web's top
    d = (A / 2 - b1 * t1) / tw
    Wply = b1 * t1 * (d + t1 / 2) + tw * d * d / 2 + tw * (hw - d) ** 2 / 2 + b2 * t2 * (hw - d + t2 / 2)
    Wplz = (t1 * b1 ** 2 + t2 * b2 ** 2 + hw * tw ** 2) / 4
    return dict(A=A, zc=zc, Iy=Iy, Iz=Iz, Wy=Iy / max(zc - zmin, zmax - zc),
                Wz=Iz / (max(b1, b2) / 2), Wply=Wply, Wplz=Wplz,
                IT=(b1 * t1 ** 3 + hw * tw ** 3 + b2 * t2 ** 3) / 3,
                Iw=hs * hs * I1 * I2 / (I1 + I2), zM=zsc - zc, zS=zsc, zmin=zmin, zmax=zmax,
                I1=I1, I2=I2, hs=hs)

# ---------------------------------------------------------------- checks
ALPHA = {"a": 0.21, "b": 0.34, "c": 0.49, "d": 0.76}

def kappa(lam, curve):
    a = ALPHA[curve]
    if lam <= 0.2: return 1.0
    if lam > 3.0: return 1 / (lam * (lam + a))
    k = 0.5 * (1 + a * (lam - 0.2) + lam * lam)
    return 1 / (k + math.sqrt(k * k - lam * lam))

def weak_axis(v, L, curve):
    """Flexural-torsional buckling about the weak axis (El. 311 with the monosymmetric form):
    beta_z = beta_LT = 1 (pinned, fork supports)."""
    iz = math.sqrt(v["Iz"] / v["A"]); ip2 = (v["Iy"] + v["Iz"]) / v["A"]
    c2 = (v["Iw"] + 0.039 * L * L * v["IT"]) / v["Iz"]
    e = v["zM"]
    if abs(e) >= 1e-5:
        iM2 = ip2 + e * e
        q = iM2 + c2
        lam = L / iz * math.sqrt(q / (2 * c2) * (1 + math.sqrt(1 - 4 * c2 * ip2 / (q * q))))
    else:
        lam = L / iz if math.sqrt(c2) > math.sqrt(ip2) else L * math.sqrt(ip2) / (math.sqrt(c2) * iz)
    lamrel = lam / (math.pi * math.sqrt(E / FY))
    nki = PI2 * E * v["A"] / (1.1 * lam * lam)
    return dict(c=math.sqrt(c2), lam=lam, lamrel=lamrel, kappa=kappa(lamrel, curve), nki=nki)

def el321(v, L, N, My, Mz, cy, cz, psi_y=0.0, psi_z=0.0):
    """Flexural buckling with biaxial bending (El. 321 with the column's own end moments)."""
    npl = FY * v["A"] / 1.1
    mply = FY * min(v["Wply"] / v["Wy"], 1.25) * v["Wy"] / 1.1
    mplz = FY * min(v["Wplz"] / v["Wz"], 1.25) * v["Wz"] / 1.1
    nky, nkz = PI2 * E * v["Iy"] / (1.1 * L * L), PI2 * E * v["Iz"] / (1.1 * L * L)
    ly, lz = math.sqrt(npl / nky), math.sqrt(npl / nkz)
    ky_, kz_ = kappa(ly, cy), kappa(lz, cz)
    k, l = (ky_, ly) if ky_ <= kz_ + 1e-5 else (kz_, lz)
    n = N / (k * npl)
    dn = min(max(n * (1 - n) * k * k * l * l, 0), 0.1)
    bmy = max(0.66 + 0.44 * psi_y, 0.44, 1 - N / nky)
    bmz = max(0.66 + 0.44 * psi_z, 0.44, 1 - N / nkz)
    r = (1 - ly * ly * N / npl) / (1 - lz * lz * N / npl)
    fy_, fz_ = 1.0, 1.0
    if kz_ > ky_: fz_ = r
    elif kz_ < ky_: fy_ = 1 / r
    return n + dn + bmy * fy_ * My / mply + bmz * fz_ * Mz / mplz

def ltb(v, L, N, My, Mz, wa, zeta, bMy, bMz, psi, rolled, zp=0.0, beta=None, nki=None):
    """El. 320 / 323 at a point (N compression positive; moments as magnitudes)."""
    npl = FY * v["A"] / 1.1
    mply = FY * v["Wply"] / 1.1
    mplz = FY * v["Wplz"] / 1.1
    e = zp + (beta or 0.0)
    nk = wa["nki"] if nki is None else nki
    mki = zeta * nk * (math.sqrt(wa["c"] ** 2 + 0.25 * e * e) + 0.5 * e)
    lamM = math.sqrt(mply / mki)
    kn = 1.0 if psi <= 0.5 else 0.8 if psi >= 0.75 else 1.0 - 0.2 * (psi - 0.5) / 0.25
    n = (2.5 if rolled else 2.0) * kn
    kapM = (1 / (lamM ** (2 * n) + 1)) ** (1 / n) if lamM > 0.4 else 1.0
    kz, lz = wa["kappa"], wa["lamrel"]
    axial = N / (kz * npl)
    ay = min(0.15 * lz * bMy - 0.15, 0.9)
    ky = min(1 - N * ay / (kz * npl), 1.0)
    util = axial + My * ky / (kapM * mply)
    if Mz:
        az = min((2 * bMz - 4) * lz + (v["Wplz"] / v["Wz"] - 1), 0.8)
        kzf = min(1 - N * az / (kz * npl), 1.5)
        util += Mz * kzf / mplz
    return dict(mki=mki, lamM=lamM, kapM=kapM, util=util, axial=axial)

def monosym_beta(v, compressed_flange):
    ic = v["I1"] if compressed_flange == 1 else v["I2"]
    return 0.9 * v["hs"] * (2 * ic / (v["I1"] + v["I2"]) - 1) * (1 - (v["Iz"] / v["Iy"]) ** 2)

def monosym_nkiz(v, L):
    return PI2 * E * v["Iz"] / (1.1 * L * L)

# ---------------------------------------------------------------- the cases
def head_moments(name, v, L, N, My, Mz):
    """Pinned channel, N, My and Mz at the head (psi = 0 in both planes): the head governs."""
    wa = weak_axis(v, L, "c")
    r = ltb(v, L, N, My, Mz, wa, 1.77, 1.8, 1.8, 0.0, True)
    u321 = el321(v, L, N, My, Mz, "c", "c")
    print("%-28s A %.2f cm2 Iy %.0f Iz %.1f Wply %.1f Wplz %.2f IT %.2f Iw %.0f cm6"
          % (name, v["A"] * 1e4, v["Iy"] * 1e8, v["Iz"] * 1e8, v["Wply"] * 1e6, v["Wplz"] * 1e6,
             v["IT"] * 1e8, v["Iw"] * 1e12))
    print("   c %.4f  lam-z %.3f kappa-z %.4f  Mki %.2f  kapM %.4f  El.323 %.4f  El.321 %.4f"
          % (wa["c"], wa["lamrel"], wa["kappa"], r["mki"], r["kapM"], r["util"], u321))

u260 = rolled_channel(0.26, 0.09, 0.010, 0.014, 0.014, 0.007, 0.08)
upe300 = rolled_channel(0.30, 0.10, 0.0095, 0.015, 0.015)
head_moments("U 260, 250 / 30 / 5", u260, 4.5, 250, 30, 5)
head_moments("U 260, 100 / 25 / 1", u260, 4.5, 100, 25, 1)
head_moments("UPE 300, 250 / 40 / 3", upe300, 4.0, 250, 40, 3)
head_moments("UPE 300, 250 / 40 / 0", upe300, 4.0, 250, 40, 0)

wi = welded_i(0.25, 0.016, 0.36, 0.008, 0.16, 0.012)
L = 6.0
wa = weak_axis(wi, L, "c")
nkz = monosym_nkiz(wi, L)
print("welded I: A %.2f cm2 Iy %.1f Iz %.2f IT %.3f Iw %.1f cm6 zM %.4f  zS %.4f  c %.4f  "
      "Nki,d %.1f  Nki,z %.1f  lam-z %.4f kappa %.4f"
      % (wi["A"] * 1e4, wi["Iy"] * 1e8, wi["Iz"] * 1e8, wi["IT"] * 1e8, wi["Iw"] * 1e12, wi["zM"],
         wi["zS"], wa["c"], wa["nki"], nkz, wa["lamrel"], wa["kappa"]))
dU = wi["zmax"] - wi["zS"]          # distance of the +z face from the shear centre
dO = wi["zS"] - wi["zmin"]          # of the -z face
# Transverse force at midspan, F L / 4 = 90 kNm: zeta 1.35, beta-M 1.4, kn 1 (psi taken as 0).
for what, flange, zp in [("F on the compressed +z flange (U)", 2, -dU),
                         ("F on the tension -z flange (O)", 2, +dO),
                         ("F reversed, on the compressed -z flange (O)", 1, -dO)]:
    beta = monosym_beta(wi, flange)
    r = ltb(wi, L, 300, 90, 0, wa, 1.35, 1.4, 0, 0.0, False, zp=zp, beta=beta, nki=nkz)
    print("   %-44s zp %+.4f beta-y %+.4f  Mki %.2f  kapM %.4f  El.320 %.4f"
          % (what, zp, beta, r["mki"], r["kapM"], r["util"]))
# Uniform moment 120 kNm compressing the smaller (+z) flange: psi 1, zeta 1.0, beta-M 1.1, kn 0.8.
beta = monosym_beta(wi, 2)
r = ltb(wi, L, 500, 120, 0, wa, 1.0, 1.1, 0, 1.0, False, zp=0.0, beta=beta, nki=nkz)
print("   uniform My 120, N 500, beta-y %+.4f  Mki %.2f  kapM %.4f  El.320 %.4f"
      % (beta, r["mki"], r["kapM"], r["util"]))
r = ltb(wi, L, 500, 120, 0, wa, 1.0, 1.1, 0, 1.0, False)
print("   the same without the monosymmetry (doubly symmetric form)  Mki %.2f  El.320 %.4f"
      % (r["mki"], r["util"]))

# A doubly symmetric welded I (flanges 200 x 15, web 360 x 8), N 300 kN, F at midspan (90 kNm).
ws = welded_i(0.20, 0.015, 0.36, 0.008, 0.20, 0.015)
wa = weak_axis(ws, L, "c")
h2 = ws["zmax"] - ws["zS"]
print("symmetric welded I: c %.4f  Nki,d %.1f  lam-z %.4f kappa %.4f  h/2 %.4f"
      % (wa["c"], wa["nki"], wa["lamrel"], wa["kappa"], h2))
for what, zp in [("load pointing to the shear centre", -h2), ("load pointing away from it", +h2),
                 ("load at the shear centre", 0.0)]:
    r = ltb(ws, L, 300, 90, 0, wa, 1.35, 1.4, 0, 0.0, False, zp=zp)
    print("   %-36s zp %+.4f  Mki %.2f  kapM %.4f  El.320 %.4f" % (what, zp, r["mki"], r["kapM"], r["util"]))
