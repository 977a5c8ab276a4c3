// The second half of the result listing is still to come: the stress and strain check tables,
// the crack-control and prescribed-strain tables, the corner-point tables and the result
// pictures with their reinforcement legend. Until they are built, Stbvs2 writes nothing, so that
// a listing holds the input and the design results only.
#include "rc/listing/check_listing.h"

void Stbvs2() {}
