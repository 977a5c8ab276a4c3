// Eas: page start of the mask screen (mask area and status line).
#pragma once

void Eas();
