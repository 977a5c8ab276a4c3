// The 1.1 kernel's own state: its key table, its calculation messages, its plate list and
// the defaults it sets before the input file is read.
#include "endplate/kernel1/model.h"

namespace endplate {

// Ties the key texts of the input file to model fields and sets the state a run starts from.
// DelData_V1 has to run before the key file is read, because reading only overwrites the fields of
// keys it meets and lowers their missing flags. KeyTable hands out one shared table of pointers
// into uvarsp and uvarv1, so storing through a record changes the model directly.
UVarV1 uvarv1;

// Position and KeyNo value must agree: StoreKeyValue uses the position k for the record and for
// its row in KeyFlags, and the error section prints table[k].Key for a raised flag. Key texts have
// to be in capitals, since ReadKeyFile capitalises a line before its key is compared.
const std::array<TKeyRecord, kKeyCount + 1>& KeyTable() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    auto real = [](uint8_t id, const char* key, double* x) {
        return TKeyRecord{id, key, KeyReal, x, nullptr, nullptr, nullptr};
    };
    auto byte8 = [](uint8_t id, const char* key, uint8_t* x) {
        return TKeyRecord{id, key, KeyByte, nullptr, x, nullptr, nullptr};
    };
    // The field is 16 bits wide, but the type stays KeyByte, so only the lowest 8 bits of the
    // number arrive: 300 is stored as 44.
    auto byte16 = [](uint8_t id, const char* key, uint16_t* x) {
        return TKeyRecord{id, key, KeyByte, nullptr, nullptr, x, nullptr};
    };
    static const std::array<TKeyRecord, kKeyCount + 1> table = {
        TKeyRecord{0, "", KeyReal, nullptr, nullptr, nullptr, nullptr},
        byte8(1, "PROFIL", &m.Profil),
        TKeyRecord{2, "PR.NAME", KeyText, nullptr, nullptr, nullptr, &m.Pr.Name},
        real(3, "PR.H", &m.Pr.h),
        real(4, "PR.B1", &m.Pr.b1),
        real(5, "PR.B2", &m.Pr.b2),
        real(6, "PR.T1", &m.Pr.t1),
        real(7, "PR.T2", &m.Pr.t2),
        real(8, "PR.S", &m.Pr.s),
        real(9, "PR.R", &m.Pr.r),
        byte16(10, "NACHWEIS", &m.Nachweis),
        byte16(11, "MATERIAL", &m.Material),
        byte16(12, "BUENDIG", &m.Buendig),
        byte16(13, "THOMS", &m.Thoms),
        byte16(14, "REIHE", &m.Reihe),
        byte16(15, "OBEN", &m.Oben),
        byte16(16, "RUND", &m.Rund),
        byte16(17, "SCHR_ART", &m.Schr_art),
        real(18, "MYD", &m.Myd),
        real(19, "VZD", &m.Vzd),
        real(20, "ND", &m.Nd),
        real(21, "DD", &m.dd),
        real(22, "U", &m.u),
        real(23, "LA", &m.la),
        real(24, "GM", &m.gm),
        real(25, "AS", &m.as),
        real(26, "AF1", &m.af1),
        real(27, "AF2", &m.af2),
        byte8(28, "DATEI", &v.Datei),
        byte8(29, "DRUCKEN", &v.Drucken),
        byte8(30, "GRAFIK", &v.Grafik),
    };
    return table;
}

// A text inserted before entry 13 would shift the class-50 ones, which are found at 12 + nr: 50:2
// takes entry 14, the web weld. MessageLines cuts at CR LF, so a text ending in one would add an
// empty line.
const std::array<const char*, 17> CalcMessageTable = {
    "",
    "Keine Zugzone vorhanden\r\nNachweis somit nicht erforderlich\r\nBerechnung wird nicht "
    "fortgesetzt",
    "Berechnung für einfach-symmetrisches Profil ohne Druckbereich\r\nnicht möglich\r\n"
    "Berechnung wird nicht fortgesetzt",
    "Beidseitig überstehende Stirnplatte mit nur einer Zugzone\r\nkann nicht berechnet werden\r\n"
    "Berechnung wird nicht fortgesetzt",
    "Einseitig überstehende Stirnplatte ohne Druckbereich\r\nkann nicht berechnet werden\r\n"
    "Berechnung wird nicht fortgesetzt",
    "Umkehrmoment nach Berechnungsgrundlage Thomsen/Agerskov\r\nnicht möglich\r\n"
    "Berechnung wird nicht fortgesetzt",
    "Berechnung nach Berechnungsgrundlage Thomsen/Agerskov für\r\nbündige Stirnplatte nicht "
    "möglich\r\n"
    "Berechnung wird nicht fortgesetzt",
    "M 36 reicht nicht aus, um Kräfte zu übertragen\r\nBerechnung wird abgebrochen",
    "Stirnplatte ist zu breit\r\nBerechnung wird abgebrochen",
    "Übertragung der Kräfte nach Berechnungsgrundlage\r\nThomsen/Agerskov nicht möglich\r\n"
    "Berechnung wird abgebrochen",
    "Lochabstand e3 < 2.2*dl\r\nBerechnung wird abgebrochen",
    "Vorgegeben Schweißnähte reichen nicht aus,\r\num Kräfte zu übertragen\r\nBerechnung wird "
    "abgebrochen",
    "Schweißnahtlänge < 0\r\nBerechnung muß abgebrochen werden",
    "Berechnungsgrundlage für das Programm wurde nicht erfüllt\r\nIy,s/Iy,ges>0.24\r\n"
    "Bitte brechen Sie die Berechnung ab",
    "Stegkehlnaht as> 0.7*s\r\nBitte wählen Sie as kleiner",
    "Flanschkehlnaht af1> 0.7*t1\r\nBitte wählen Sie af1 kleiner",
    "Flanschkehlnaht af2> 0.7*t2\r\nBitte wählen Sie af2 kleiner",
};

// The steps are uneven, from 2 mm up to 20 mm, so the next thickness comes from the next index and
// not from a sum.
const std::array<double, 14> Blech_V1 = {0, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60, 80, 100};

void DelData_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    v.VersionText = "1.1 vom 20.07.95";
    m.Profil = 0;
    m.Pr.Name.clear();
    // The section dimensions start just above 0, so that a missing one passes the tests for
    // values greater than 0 and is reported as missing only.
    m.Pr.h = m.Pr.b1 = m.Pr.b2 = m.Pr.t1 = m.Pr.t2 = m.Pr.s = m.Pr.r = m.Pr.c = 0.1;
    m.Nachweis = m.Material = m.Buendig = m.Thoms = m.Reihe = m.Oben = m.Rund = m.Schr_art = 0;
    m.Myd = m.Vzd = m.Nd = m.dd = m.u = 0;
    // These two factors start at usable values instead of 0, yet their missing flags are raised
    // below like those of the other inputs.
    m.la = 1.0;
    m.gm = 1.1;
    m.as = m.af1 = m.af2 = 0;
    v.Grafik = v.Drucken = v.Datei = 0;
    for (int k = 1; k <= kKeyCount; ++k) {
        v.KeyFlags(k, kUnreadable) = 0;
        // StoreKeyValue lowers this flag as soon as the key turns up, even if its value then
        // proves unreadable, so reading leaves a key with one of the two flags at most.
        v.KeyFlags(k, kMissing) = 1;
        v.KeyFlags(k, kOutOfRange) = 0;
    }
    // Printing and the screen picture are optional: without their keys the switches stay 0 and
    // nothing is reported. DATEI has no such exemption here.
    v.KeyFlags(kDRUCKEN, kMissing) = 0;
    v.KeyFlags(kGRAFIK, kMissing) = 0;
}

}  // namespace endplate
