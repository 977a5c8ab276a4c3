// The window module: the GTK front end and the outline font (platform/gui) built as a module of
// its own (korvane-gui.so beside the program), which a program that shows a window loads only
// when it needs them: when a display is there, or for a screen font of a cell size that the
// build did not render. A run without a display so loads no GUI library at all.
#pragma once

namespace korvane::window {

// The module's file name in the program's folder.
inline constexpr const char* kWindowModuleName = "korvane-gui.so";

// Loads the module once (it registers the front end "gtk" and installs the outline source);
// true when it is loaded. A module that cannot be loaded is said once on standard error.
bool loadWindowModule();

}  // namespace korvane::window
