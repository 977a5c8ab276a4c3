// Eas, the page start of the mask screen. Still to come with the mask screen elements: filling
// the mask area in mask colour 2 and drawing the status line in row 25. Until then the page
// keeps the light grey that the window set-up gave it.
#include "lib/maskui/eas.h"

void Eas() {}
