// Cosine and sine of the angles that the searches of the bending stage turn the section by.
//
// One evaluation of a plane turns the section, its pieces and its steel by the same two or three
// angles many times over; the values of the last few angles are kept, so each is computed once.
// The values are those of std::cos and std::sin of the same float, bit for bit.
#pragma once

struct CosSin {
    float c;
    float s;
};

CosSin CosSinOf(float angle);
