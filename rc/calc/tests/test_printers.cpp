// The result printouts of the protocol: which blocks appear, and the shear error handed over.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calc_fixture.h"
#include "rc/calc/calc_printers.h"
#include "rc/calc/comm1.h"
#include "rc/calc/protocol.h"
#include "rc/calc/rsbc14.h"

namespace {

// Runs a result printer into a scratch protocol file and searches the text for the headings and
// values that should or should not be there. The printers take their input from the globals comm1
// and rsbc14, so a test sets those first and then changes a few fields for its second printout.
// The shear printer also writes back: an error in rsbc14 is added to the list in comm1.
class Printers : public calctest::WorkFolder {
protected:
    // Takes a plain function pointer, so a lambda passed here cannot capture.
    std::string Printed(void (*print)()) {
        EXPECT_EQ(rt::open_unit(kProtocolUnit, "P.LST", {rt::OpenStatus::Unknown}), rt::kIoOk);
        print();
        // Closing comes before reading so that the whole printout is in the file; removing the
        // file afterwards lets the next printout start empty.
        rt::close_unit(kProtocolUnit);
        std::string all;
        for (const std::string& l : calctest::Lines("P.LST")) all += l + "\n";
        std::remove("P.LST");
        return all;
    }
};

TEST_F(Printers, BendingResultsShowTheRatioOnlyWithReinforcement) {
    ResetComm1();
    comm1.NORM = 1;
    std::string out = Printed(Bewaus);
    EXPECT_NE(out.find(" BERECHNUNG NACH DIN"), std::string::npos);
    EXPECT_EQ(out.find("BEWEHRUNGSGRAD IN PROZENT"), std::string::npos);
    EXPECT_NE(out.find(" ENDE AUSGABE"), std::string::npos);
    comm1.NORM = 2;
    comm1.NBAR = 1;
    // Areas are stored in m2 and printed in cm2: 0.0002 x 10000 = 2.
    comm1.AS[0] = 0.0002f;
    comm1.NFEHL = 1;
    comm1.IFEHL[0][0] = 155;
    comm1.IFEHL[0][1] = 2;
    out = Printed(Bewaus);
    EXPECT_NE(out.find(" BERECHNUNG NACH EC"), std::string::npos);
    EXPECT_NE(out.find("BEWEHRUNGSGRAD IN PROZENT"), std::string::npos);
    EXPECT_NE(out.find("   1      2.00000000"), std::string::npos) << out;  // the bar in cm2
    EXPECT_NE(out.find(" FEHLER  "), std::string::npos);
}

TEST_F(Printers, ShearResultsWithAndWithoutTorsion) {
    ResetComm1();
    ResetRsbc14();
    rsbc14.ISEC = 2;
    rsbc14.INORM = -1;
    // Rsqaus needs the error list as arguments, so this wrapper binds it to comm1 and fits the
    // signature of Printed.
    void (*print)() = [] { Rsqaus(comm1.NFEHL, comm1.IFEHL, comm1.FEHLW); };
    std::string out = Printed(print);
    EXPECT_NE(out.find("VOLLE SCHUBDECKUNG"), std::string::npos);
    EXPECT_EQ(out.find("ERMITTELTE BEWEHRUNG-TORSION"), std::string::npos);
    EXPECT_NE(out.find("DRUCKGURT  TAUA0D:"), std::string::npos);
    EXPECT_EQ(comm1.NFEHL, 0);

    // ISEC is 2 and counts from 1, so the row read is SKQ[1]; its nonzero torsion moment brings in
    // the torsion block.
    rsbc14.SKQ[1][5] = 12.0f;  // torsion moment of cut 2
    rsbc14.IQF = 214;
    rsbc14.NQFW = 2;
    rsbc14.QFW[0] = 1.5f;
    rsbc14.QFW[1] = 2.5f;
    out = Printed(print);
    EXPECT_NE(out.find("ERMITTELTE BEWEHRUNG-TORSION"), std::string::npos);
    EXPECT_NE(out.find(" **** FEHLER 214"), std::string::npos) << out;
    // The first printout left the list empty, so error 214 takes entry 0 and its second value,
    // 2.5, arrives in FEHLW[0][1].
    ASSERT_EQ(comm1.NFEHL, 1);
    EXPECT_EQ(comm1.IFEHL[0][0], 214);
    EXPECT_EQ(comm1.IFEHL[0][1], 2);
    EXPECT_EQ(comm1.FEHLW[0][1], 2.5f);
}

}  // namespace
