// The keyed test data of the calculation: a text file that describes one member with its cuts,
// cross-sections, materials, reinforcement and load combinations key by key ("*SCHNITT", data
// lines, "*STAB", ...). The readers collect the keys' lines; Wridat stores them as the input
// elements of ARB1 in an empty work array. A format error of the file writes its message into
// the protocol (onto the error stream when no protocol is open) and ends the program.
#pragma once

#include <string>
#include <vector>

// The data lines of one key: lines[i][k] is value k + 1 of data line i + 1.
using KeyLines = std::vector<std::vector<float>>;

struct KeyedData {
    KeyLines cuts, members, sections;
    KeyLines zugeo[9];  // ZUGEO1 .. ZUGEO9
    struct Shape {
        int kind;
        int count;
        std::vector<float> words;
    };
    std::vector<Shape> shapes;  // the sub-shapes of the geometry element in order
    KeyLines concreteValues, steels, shear;
    KeyLines combinations[8][9];    // SK09LF .. SK16LF by number 1 .. 9
    KeyLines reinforcement[4][30];  // PBEWE, LBEWE, KBEWE, FBEWE by number 1 .. 30
};

// Reads the data lines of one key (values per line, at most maxLines lines).
void Rszasr(const std::string& file, const std::string& key, int values, int maxLines,
            KeyLines& dest, int& count);

void Readat(const std::string& file, KeyedData& data);
void Readf(const std::string& file, KeyedData& data);
void Readfe(const std::string& file, KeyedData& data);

// Stores the elements into the empty work array A of n cells with descriptor D; status 1 when
// the store refused an element.
void Wridat(int n, float* A, float* D, const KeyedData& data, int& status);
