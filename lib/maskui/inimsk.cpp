// Inimsk, the start of the mask engine. So far it only stores its first argument as the
// field-end state word; reading the screen settings, the cell grid and the colour table of the
// screen grid are still to come with the screen grid's routines.
#include "lib/maskui/inimsk.h"

int inimskFieldEndState = 0;

void Inimsk(int a1, int, int, int, int)
{
    inimskFieldEndState = a1;
}
