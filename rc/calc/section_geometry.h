// Loading the section of a cut into the bending state: the point list from the typed sub-shapes
// of the geometry element, the section values, the concrete's law code and the reinforcement.
//
// Positions are 1-based word indices, as the element tables give them: a position k into a record
// array R names R[k - 1]. The point list Y, Z is 0-based: point i of the system is Y[i - 1].
// Every shape operation appends from index count (0-based) and advances count; a point beyond the
// list's capacity (kPolMax - 1, one cell stays free for the closing point) is counted but not
// written, so a caller sees from count > kPolMax - 1 that the section does not fit.
#pragma once

// Length of a sub-shape (header included) by the absolute value of its kind; n its count.
int SubShapeLength(int kind, int n);

void Rsqrec(const float* d, float* Y, float* Z, int& count, int sign);
void Rsqkre(const float* d, float* Y, float* Z, int& count, int sign);
void Rsqplt(const float* d, float* Y, float* Z, int& count);
void Rsqpla(const float* d, float* Y, float* Z, int& count);
void Rsqdot(const float* d, float* Y, float* Z, int& count);
void Rsqkas(const float* d, float* Y, float* Z, int& count);
void Rsqeck(const float* d, int n, float* Y, float* Z, int& count);

// Builds the point list of one section: geometry = the data words of the geometry element,
// values = the section's record in the section-values element (word 15 NGEO, then IGEO),
// nsub = the number of sub-shapes of the geometry element. Returns the count without the
// closing point, the main kind and the 1-based word index of the main shape's first data word.
void Rsqum(const float* geometry, const float* values, int nsub, float* Y, float* Z, int& count,
           int& mainKind, int& mainData);

// Appends the bars of ncircles circles (radii r) round (y0, z0): bars per circle each.
void Rsbpbw(float y0, float z0, int ncircles, const float* r, float* Y, float* Z, int& count,
            int perCircle);

// Loads the section of one cut into comm1. cut = the cut's six words; values, geometry and
// concretes = the data words of the elements of types 3, 4 and 5; work = the whole work array;
// counts = the count table (entry 4 the number of sub-shapes); sectionStarts and concreteStarts
// the 1-based record starts inside their elements; bars, lines, circles, ratios the positions of
// the main-reinforcement elements by number (1-based work-array positions, 0 or 1 = none).
// Outputs: the concrete record's start, the steel number of every line, bar and circle (arrays
// of kBarMax entries), the steel of the given ratio and the design kind IPOS.
void Rsbget(const float* cut, float* values, const float* geometry, const float* concretes,
            const float* work, int unused, const int* counts, const int* sectionStarts,
            const int* concreteStarts, const int* bars, const int* lines, const int* circles,
            const int* ratios, int& concretePos, int* lineSteels, int* barSteels, int* circleSteels,
            int& ratioSteel, int& designKind);
