// The opening of the column-base part of the steel column's result listing.
#pragma once

// The outer dimensions of the section and the design forces at the column foot per listed load
// case (masks 150 and 151).
void Sst_a_fs();
