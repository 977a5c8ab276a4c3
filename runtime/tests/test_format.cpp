// The formatter: output of the notation's descriptors, rounding, overflow, refusal, strict input.
#include <gtest/gtest.h>

#include "runtime/format.h"

namespace {

// One row of the output table. The whole record is compared, blanks included, so a right number in
// the wrong column fails too.
struct OutCase {
    const char* format;
    std::vector<rt::FormatValue> values;
    const char* expected;
};

TEST(Format, OutputTable) {
    // Positions count from 1. In the T6 row, I2 fills columns 1 and 2, T6 puts the 2 in column 6,
    // TL3 steps back from column 7 to 4, and the 3 lands there. In the colon row the values have
    // run out at the colon, so the text after it is not written. G10.3 of 12.5 is F6.1 followed by
    // four blanks that hold the place of an exponent.
    const OutCase cases[] = {
        {"(F8.2)", {3.14159}, "    3.14"},
        {"(I5)", {123456}, "*****"},
        {"(I4.4)", {7}, "0007"},
        {"(E10.3)", {250000.0}, " 0.250E+06"},
        {"(1X,I2.2,':',I2.2,':',I2.2,1X)", {5, 3, 9}, " 05:03:09 "},
        {"('dat',I4.4,'.',I3.3)", {12, 1}, "dat0012.001"},
        {"(I2,1X,2(F7.2,1X))", {3, 1.5, -2.25}, " 3    1.50   -2.25 "},
        {"(f7.0)", {12.5}, "    13."},  // half away from zero
        {"(F6.1)", {-0.25}, "  -0.3"},
        {"(F4.2)", {0.5f}, "0.50"},
        {"(F3.2)", {0.5}, ".50"},        // the optional zero makes room
        {"(F6.2)", {-0.001}, "  0.00"},  // no minus sign on a zero
        {"(F5.1)", {-123.0}, "*****"},
        {"(F8.2)", {2.675}, "    2.67"},  // exact binary value is below the half
        {"(F8.3)", {0.125f}, "   0.125"},
        {"(F5.2)", {0.125}, " 0.13"},  // an exact half goes away from zero
        {"(I3)", {-12}, "-12"},
        {"(I2)", {-12}, "**"},
        {"(I4.0)", {0}, "    "},
        {"(E12.4)", {-0.00123}, " -0.1230E-02"},
        {"(E9.2)", {0.0}, " 0.00E+00"},
        {"(E10.3E3)", {1.0e-5}, "0.100E-004"},
        {"(E10.3)", {9.9996e10}, " 0.100E+12"},  // rounding carries into the exponent
        {"(G10.3)", {12.5}, "  12.5    "},
        {"(G10.3)", {1.0e6}, " 0.100E+07"},
        {"(A)", {"abc"}, "abc"},
        {"(A5)", {"abc"}, "  abc"},
        {"(A2)", {"abc"}, "ab"},
        {"(19A1)", {"x", "y"}, "xy"},  // ends at the first descriptor without a value
        {"(L3)", {true}, "  T"},
        {"(I2,T6,I1,TL3,I1)", {1, 2, 3}, " 1 3 2"},
        {"(3X,'''a''',2HbC)", {}, "   'a'bC"},
        {"(I2,:,' after')", {7}, " 7"},
        {"I4", {42}, "  42"},  // without parentheses
        {"(i3)", {5}, "  5"},
        {"( 1 X , I 3 )", {5}, "   5"},  // blanks are insignificant
    };
    for (const OutCase& c : cases) {
        std::string out;
        // A wrong status leaves the test at once, so the rows after it are not tried; a wrong text
        // is noted and the loop goes on.
        ASSERT_EQ(rt::format_text(c.format, c.values, out), rt::kIoOk) << c.format;
        EXPECT_EQ(out, c.expected) << c.format;
    }
}

TEST(Format, RecordsSlashAndReversion) {
    std::vector<std::string> rec;
    ASSERT_EQ(rt::format_records("(I4,/,I4)", {1, 2}, rec), rt::kIoOk);
    EXPECT_EQ(rec, (std::vector<std::string>{"   1", "   2"}));
    // Five values use up the inner group. The two left over start a new record and go through the
    // same group again, its 1X included.
    ASSERT_EQ(rt::format_records("((1X,5F5.1))", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}, rec),
              rt::kIoOk);
    EXPECT_EQ(rec, (std::vector<std::string>{"   1.0  2.0  3.0  4.0  5.0", "   6.0  7.0"}));
    // Without an inner group the whole format is used again, so the text 'x' comes back in the
    // second record.
    ASSERT_EQ(rt::format_records("('x',I2)", {1, 2}, rec), rt::kIoOk);
    EXPECT_EQ(rec, (std::vector<std::string>{"x 1", "x 2"}));
    std::string one;
    // format_text makes a single record, so a format that needs two is refused even though both
    // values fit their fields.
    EXPECT_EQ(rt::format_text("(I4,/,I4)", {1, 2}, one), rt::kIoBadRecord);
}

// The records of one write, handed over one by one, and what the sink answered.
struct Handed {
    std::vector<std::string> records;
    int status = rt::kIoOk;
};

// refuseAt counts records from 0. The default of -1 equals no count, so the sink then takes
// whatever it is given.
Handed handEach(std::string_view format, const std::vector<rt::FormatValue>& values,
                int refuseAt = -1) {
    Handed h;
    h.status = rt::format_each_record(format, values, [&](std::string_view record) {
        // The count of records kept so far is the index of the one being offered. Testing it
        // before the append keeps the refused record out of the list.
        if (static_cast<int>(h.records.size()) == refuseAt) return rt::kIoWriteError;
        h.records.emplace_back(record);
        return rt::kIoOk;
    });
    return h;
}

TEST(Format, EachRecordIsHandedOverOnceTheWholeFormatWasUsed) {
    using Records = std::vector<std::string>;
    struct Case {
        const char* format;
        std::vector<rt::FormatValue> values;
        int refuseAt;
        int status;
        Records records;
    };
    // With no values, ('x',I2) still writes its text and stops at I2, the first descriptor that
    // wants a value. The row with 2.5 fails only at its second field, yet the finished first
    // record is not handed over either.
    const Case cases[] = {
        {"(I4,/,I4)", {1, 2}, -1, rt::kIoOk, {"   1", "   2"}},
        {"((1X,2F5.1))", {1.0, 2.0, 3.0}, -1, rt::kIoOk, {"   1.0  2.0", "   3.0"}},
        {"('x',I2)", {}, -1, rt::kIoOk, {"x"}},
        // A refused format, and a value refused in the second record: nothing is handed over.
        {"(I4,/,I4", {1, 2}, -1, rt::kIoBadFormat, {}},
        {"(I4,/,I4)", {1, 2.5}, -1, rt::kIoBadData, {}},
        // The sink's refusal of the second record ends the write with its status.
        {"(I4,/,I4,/,I4)", {1, 2, 3}, 1, rt::kIoWriteError, {"   1"}},
    };
    for (const Case& c : cases) {
        const Handed h = handEach(c.format, c.values, c.refuseAt);
        EXPECT_EQ(h.status, c.status) << c.format;
        EXPECT_EQ(h.records, c.records) << c.format;
    }
}

TEST(Format, RecordsWrittenOneAfterTheOtherKeepNothingOfTheOneBefore) {
    // A long record, then shorter ones through skips, tabs and texts: each is only its own.
    const struct {
        const char* format;
        std::vector<rt::FormatValue> values;
        const char* expected;
    } writes[] = {
        {"(A,1X,A)", {std::string(300, 'a'), "end"}, nullptr},
        {"(A)", {"xy"}, "xy"},
        {"(T5,I1)", {7}, "    7"},
        {"(3X)", {}, "   "},
        {"(I3,TL3,'ab')", {123}, "ab3"},
        {"(F8.3)", {-0.0004}, "   0.000"},
        {"()", {}, ""},
    };
    std::string before(300, 'a');
    before += " end";
    // The second round puts the long record right after the empty one and uses the same format
    // texts again.
    for (int round = 0; round < 2; ++round)
        for (const auto& w : writes) {
            const Handed h = handEach(w.format, w.values);
            ASSERT_EQ(h.status, rt::kIoOk) << w.format;
            // Even the empty format hands over one record, of length zero.
            ASSERT_EQ(h.records.size(), 1u) << w.format;
            EXPECT_EQ(h.records[0], w.expected ? std::string(w.expected) : before) << w.format;
            // The single-record call must give the same text as the sink received.
            std::string text;
            ASSERT_EQ(rt::format_text(w.format, w.values, text), rt::kIoOk) << w.format;
            EXPECT_EQ(text, h.records[0]) << w.format;
        }
}

TEST(Format, AWriteFromWithinTheSinkMakesItsOwnRecords) {
    std::vector<std::string> outer, inner;
    const int st = rt::format_each_record(
        "(I3,/,A)", std::vector<rt::FormatValue>{42, "second"}, [&](std::string_view record) {
            outer.emplace_back(record);
            std::vector<std::string> made;
            // The size of outer is 1 during the first call and 2 during the second, so the inner
            // records show which call made them.
            if (rt::format_records("(I2,/,I2)", {static_cast<int>(outer.size()), 9}, made) != rt::kIoOk)
                return rt::kIoBadData;
            inner.insert(inner.end(), made.begin(), made.end());
            inner.push_back(rt::format_one("(F5.2)", 1.5));
            return rt::kIoOk;
        });
    EXPECT_EQ(st, rt::kIoOk);
    EXPECT_EQ(outer, (std::vector<std::string>{" 42", "second"}));
    // Three entries for each outer record: two from the nested records and one from format_one.
    EXPECT_EQ(inner, (std::vector<std::string>{" 1", " 9", " 1.50", " 2", " 9", " 1.50"}));
}

TEST(Format, MalformedFormatsAreRefused) {
    // Some of the less plain ones: (F8) lacks its decimals, (I4.5) asks for more digits than the
    // field is wide, and (5H ab) has just four characters left where its count asks for five.
    const char* bad[] = {
        "(F8.2",   "F8.2)",    "(F8)",      "(I)X", "(Q5)",        "((I2)",  "(I2,)",
        "(,I2)",   "('abc)",   "(2P,F8.2)", "(I0)", "(T)",         "(A5.2)", "(I2 I3)",
        "(5H ab)", "(E10.3E)", "(F8.2))",   "",     "(I99999999)", "(I4.5)",
    };
    for (const char* f : bad) {
        std::string out = "unchanged";
        // Checking and using a format must agree in their verdict.
        EXPECT_EQ(rt::check_format(f), rt::kIoBadFormat) << "[" << f << "]";
        EXPECT_EQ(rt::format_text(f, {1}, out), rt::kIoBadFormat) << f;
    }
    // A format whose use runs away is refused.
    std::string big;
    // The three counts multiply to about 10^12 blanks, so the total must be bounded and not just
    // each count. The input side below has to refuse the same nest before it reaches I2.
    EXPECT_EQ(rt::format_text("(9999(9999(9999X)))", {}, big), rt::kIoBadFormat);
    int n = 0;
    EXPECT_EQ(rt::parse_text("(9999(9999(9999X)),I2)", "1", {n}), rt::kIoBadFormat);
    // Deep nesting is refused, not followed.
    EXPECT_EQ(rt::check_format(std::string(500, '(') + "I2" + std::string(500, ')')),
              rt::kIoBadFormat);
    std::string out;
    EXPECT_EQ(rt::format_text("(I4)", {1.5}, out), rt::kIoBadData);      // real through I
    // Going back to the start of such a format would never use up a value, so it could repeat
    // without end.
    EXPECT_EQ(rt::format_text("('x')", {1, 2}, out), rt::kIoBadFormat);  // values but no field
    ASSERT_EQ(rt::format_text("()", {}, out), rt::kIoOk);                // an empty record
    EXPECT_EQ(out, "");
}

TEST(Format, StrictFieldInput) {
    // The starting values differ from the first results expected below, so a variable that was
    // never written shows up.
    int i = -1, j = -1;
    double x = -1;
    float f = -1;
    // The length of this string, 4, acts as the length of the character variable: wider fields are
    // cut to it and narrower ones are padded with blanks.
    std::string name(4, ' ');
    // Fields are cut by column and need no separator: I3 takes two blanks and the 7, I2 takes -3.
    ASSERT_EQ(rt::parse_text("(I3,I2)", "  7-3", {i, j}), rt::kIoOk);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, -3);
    // The field has no point, so its last two digits are the decimals: 314 becomes 3.14.
    ASSERT_EQ(rt::parse_text("(F5.2)", "  314", {x}), rt::kIoOk);  // implied decimal point
    EXPECT_DOUBLE_EQ(x, 3.14);
    // A point in the field overrides the .2 of the format, and the blank after the exponent is
    // accepted.
    ASSERT_EQ(rt::parse_text("(F8.2)", "  1.5E2 ", {f}), rt::kIoOk);
    EXPECT_FLOAT_EQ(f, 150.0f);
    ASSERT_EQ(rt::parse_text("(E10.3)", "-0.250E+06", {x}), rt::kIoOk);
    EXPECT_DOUBLE_EQ(x, -250000.0);
    // i still holds 7 here, so the zero shows that a blank field is stored and not skipped.
    ASSERT_EQ(rt::parse_text("(I3)", "   ", {i}), rt::kIoOk);  // a blank field is zero
    EXPECT_EQ(i, 0);
    ASSERT_EQ(rt::parse_text("(I2,1X,A)", "12 Plan", {i, name}), rt::kIoOk);
    EXPECT_EQ(name, "Plan");
    ASSERT_EQ(rt::parse_text("(A6)", "abcdef", {name}), rt::kIoOk);
    EXPECT_EQ(name, "cdef");  // the rightmost characters of a wider field
    // name held cdef before, so the two blanks at the end show that the rest of the variable is
    // overwritten.
    ASSERT_EQ(rt::parse_text("(A2)", "xy", {name}), rt::kIoOk);
    EXPECT_EQ(name, "xy  ");
    ASSERT_EQ(rt::parse_text("(I4,/,I4)", std::vector<std::string>{"   1", "   2"}, {i, j}),
              rt::kIoOk);
    EXPECT_EQ(j, 2);
    // The slash asks for a second record, and the text has only one.
    EXPECT_EQ(rt::parse_text("(I4,/,I4)", "   1", {i, j}), rt::kIoEndOfFile);

    // A blank between digits is neither dropped nor read as a zero, and a sign needs a digit after
    // it.
    const char* badInt[] = {"1 2", "1a", "--1", "1.0", "+"};
    for (const char* t : badInt) EXPECT_EQ(rt::parse_text("(I3)", t, {i}), rt::kIoBadData) << t;
    const char* badReal[] = {"1.2.3", "abc", "1 .5", "1E", "."};
    for (const char* t : badReal) EXPECT_EQ(rt::parse_text("(F6.2)", t, {x}), rt::kIoBadData) << t;
    EXPECT_EQ(rt::parse_text("(I2", "12", {i}), rt::kIoBadFormat);
    // The text 12 would be a good number; it is the integer variable under F that is refused.
    EXPECT_EQ(rt::parse_text("(F5.2)", "12", {i}), rt::kIoBadData);  // integer through F
}

TEST(Format, StrictFreeFormNumbers) {
    // value counts only where ok is true.
    struct RealCase {
        const char* text;
        bool ok;
        double value;
    };
    // D works as an exponent letter, but an exponent without a letter, as in 1.5+3, is refused.
    // 1e999 is too large for a double and is refused instead of becoming infinity.
    const RealCase reals[] = {
        {" 3.5 ", true, 3.5},   {"-.5", true, -0.5}, {"5.", true, 5.0},   {"1e3", true, 1000.0},
        {"2.5D-1", true, 0.25}, {"+7", true, 7.0},   {"", false, 0},      {"1,5", false, 0},
        {"1.5x", false, 0},     {"1 5", false, 0},   {"1.5+3", false, 0}, {"1e999", false, 0},
        {"nan", false, 0},      {"0x10", false, 0},
    };
    for (const RealCase& c : reals) {
        double v = -99;
        EXPECT_EQ(rt::parse_real(c.text, v) == rt::kIoOk, c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    int i = 0;
    EXPECT_EQ(rt::parse_integer(" -42 ", i), rt::kIoOk);
    EXPECT_EQ(i, -42);
    EXPECT_EQ(rt::parse_integer("4 2", i), rt::kIoBadData);
    // Above 2147483647, the largest 4-byte integer.
    EXPECT_EQ(rt::parse_integer("3000000000", i), rt::kIoBadData);
    EXPECT_EQ(rt::parse_integer("", i), rt::kIoBadData);
    float f = 0;
    EXPECT_EQ(rt::parse_real("1e40", f), rt::kIoBadData);  // beyond a 4-byte real
}

}  // namespace

namespace {

// Formats from data files can be anything: garbage gives a status, never a crash.
TEST(Format, GarbageFormatsGiveAStatus) {
    // Mostly characters that formats are made of, so that some of the strings get past the first
    // character of the parser.
    const std::string alphabet = "()IFEDGLAXTRH0123456789.,'\"/: ";
    // A fixed seed gives the same strings in every run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, which the generator below relies on.
    unsigned seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        std::string f;
        const int len = 1 + static_cast<int>(seed % 14);
        for (int k = 0; k < len; ++k) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so the character is
            // picked from the higher ones.
            f += alphabet[(seed >> 16) % alphabet.size()];
        }
        std::vector<std::string> rec;
        // One value of each kind, integer, real, text and logical, so that a descriptor may meet a
        // value that suits it or one that does not.
        const int out = rt::format_records(f, {1, 2.5, "ab", true}, rec);
        EXPECT_TRUE(out == rt::kIoOk || out == rt::kIoBadFormat || out == rt::kIoBadData) << f;
        int i = 0;
        double x = 0;
        std::string s(3, ' ');
        const int in = rt::parse_text(f, "12 3.5 abc", {i, x, s});
        // Reading may also run out of records, because a slash or a repeated format can ask for
        // more than the one line given.
        EXPECT_TRUE(in == rt::kIoOk || in == rt::kIoBadFormat || in == rt::kIoBadData ||
                    in == rt::kIoEndOfFile)
            << f;
    }
}

}  // namespace
