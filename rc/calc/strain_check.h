// Strain check at ultimate load ("DEHNUNGSNACHWEIS TRAGLAST"): the strains of a section with its
// given reinforcement under one ultimate row. A section with hardly any reserve answers with the
// failure state of the bearing-capacity check; a stronger one gets the plane whose inner forces
// equal the acting ones, searched in angle, distance and curvature.
#pragma once

void Rsbeps();
// The search of angle, distance and curvature BGIST.
void StrainCheckIteration();
