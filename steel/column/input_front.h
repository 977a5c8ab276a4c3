// The steel-column family's input program gremul1, as far as the suite holds it: the header
// mask with the family's identity, so that the user reaches the family's positions through the
// batch list (which hands a position over to gremul2) and through "Ausgabe" (the text viewer on
// a calculated position's listing). The column's input masks themselves are not part of the
// suite: choosing a new or an existing position, or an input listing, tells the user so and
// returns to the header mask without touching the position.
#pragma once

// The main routine; it ends the process through the chain and does not return.
[[noreturn]] void Gremul1();
