// Table input of the slope masks: builds the shared table element (header lines and
// parameters) from the mask description, draws the button bar with the insert and delete
// buttons and records where the table lies for the dialog engine.
#pragma once

// Column arguments: -1 = button not wanted (stays -1), otherwise replaced by the button's column.
void Brktbi(int& insertColumn, int& deleteColumn, int& buttonRow, int& firstTableRow);
// Text line n (1 to 24) of the table element; other n are ignored.
void settxt(int n, const char* line);
// Parameter n (1 to 15) of the table element; other n are ignored.
void setpar(int n, int value);
