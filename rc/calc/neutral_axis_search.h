// Search of the distance PN of the neutral axis at a fixed angle PHI, where the residual FX(2)
// of the plane evaluation vanishes.
#pragma once

void Rsbiie();

// The angle search around the distance search, shared by the bearing-capacity check and the
// strain check (comm1's EPSO is the start angle, FX[0] the residual of the angle equation).
//
// The first angle step: the residuals at the start angle turned by -4a and +4a, and the step from
// the line through them; a step larger than 4|a| is replaced by a in the line's direction. False
// (a unchanged) when the two residuals are equal. Leaves PHI at the last probe.
bool FirstAngleStep(float& a);
// One secant step on the angle: the plane turned by a (PHI += a) and evaluated, the next step from
// the secant through the residuals before and after. A step larger than limit x |a| becomes limit
// x a (signedLimit) or limit x |a|, in the secant's direction. a stays when the residuals are equal.
void SecantAngleStep(float& a, float limit, bool signedLimit);
