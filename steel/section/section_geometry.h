// Centroids of plate and mixed sections and the bounding boxes of a slot's rolled profile, plates
// or parts, in drawing coordinates (x = y of the slot, vertical = -z), metres. Profile records are
// read from the profile scratch file, which the caller has open on its unit.
#pragma once

#include <cstdint>

// Area-weighted centroid of the plates of an "S" section of slot p.
void Vmx_sspu(int32_t p, float& ys, float& zs);
// The same for the plate and profile parts of a "G" section.
void Vmx_vspu(int32_t p, float& ys, float& zs);
// Mode 1 boxes the rolled profile, 2 the plates, 3 the parts; mode becomes -1 when the box is
// empty or has no width.
void SectionBoundingBox(int32_t p, float& xmax, float& ymax, float& xmin, float& ymin,
                        int32_t& mode);
// Extents of the B x H rectangle whose reference point lies ys from its left and zs from its lower
// edge, turned about that point by phi (radians, counter-clockwise), relative to the point.
void RotatedProfileExtents(float b, float h, float ys, float zs, float phi, float& xmax,
                           float& xmin, float& ymax, float& ymin);
