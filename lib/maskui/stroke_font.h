// The stroke font "ZGRA.DAT": three unformatted records of 16-bit integers (255 first-stroke
// indexes, 255 last-stroke indexes, 1250 stroke words) in the suite's framing, read into
// `ogracom` (ogracom.h).
#pragma once

// Reads "ZGRA.DAT" of the current folder on unit 1 into ogracom and closes it. A missing or
// short file is reported and ends the program.
void LoadStrokeFont();
