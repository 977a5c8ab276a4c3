// The menu model of the frame window: popups and items with command numbers and their states.
// The front ends show it; the program changes states through the program window.
#pragma once

#include <string>
#include <vector>

namespace korvane::window {

struct MenuItem {
    int command = 0;   // 0 for a popup or a separator
    std::string text;  // OEM 850; "&" marks the hotkey letter
    bool separator = false;
    bool enabled = true;
    bool greyed = false;
    bool checked = false;
    std::vector<MenuItem> items;  // the entries of a popup
};

class Menu {
public:
    Menu() = default;
    explicit Menu(std::vector<MenuItem> popups) : popups_(std::move(popups)) {}

    const std::vector<MenuItem>& popups() const { return popups_; }
    bool empty() const { return popups_.empty(); }

    // The item with this command number, or nullptr.
    MenuItem* find(int command);
    const MenuItem* find(int command) const;

    // Each returns false when no item has the command number.
    bool setEnabled(int command,
                    bool enabled);  // enabled: enabled and not greyed; else disabled and greyed
    bool setChecked(int command, bool checked);
    bool isGreyed(int command) const;   // false for an unknown command
    bool isEnabled(int command) const;  // false for an unknown command

private:
    std::vector<MenuItem> popups_;
};

}  // namespace korvane::window
