// The fourth value of a strain row: from EPCMI and EPCMA the strain at the outermost
// reinforcement of the cut, or from EPCMI and that strain the EPCMA, worked out over the outline
// of the cut's cross-section and the bar positions of the cut's reinforcement entries.
#pragma once

// Row r (1 to the row count) must be a strain row whose cut has at least one reinforcement
// entry; section and type are the cut's cross-section and its type. With strainInputMode 1 the
// derived strain goes into value 6 of the row, with 0 into value 4; result is the same value.
void DeriveRowStrain(int row, int section, int type, float& result);
