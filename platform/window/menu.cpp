// The menu model: lookups by command number through the popups.
#include "platform/window/menu.h"

namespace korvane::window {

namespace {
// Searches depth first: an item is tested before its own entries, so the first match in that order
// wins when a command number occurs twice.
template <typename Item>
Item* findIn(std::vector<Item>& items, int command) {
    for (auto& item : items) {
        // Popups carry command 0, so a search for 0 must find nothing rather than the first popup.
        if (!item.separator && item.command == command && command != 0) return &item;
        if (auto* inner = findIn(item.items, command)) return inner;
    }
    return nullptr;
}
template <typename Item>
const Item* findIn(const std::vector<Item>& items, int command) {
    for (const auto& item : items) {
        if (!item.separator && item.command == command && command != 0) return &item;
        if (const auto* inner = findIn(item.items, command)) return inner;
    }
    return nullptr;
}
}  // namespace

// The pointer leads into popups_ itself, so writes through it change the menu.
MenuItem* Menu::find(int command) { return findIn(popups_, command); }
const MenuItem* Menu::find(int command) const { return findIn(popups_, command); }

// Leaves the two flags opposite, whatever they were before.
bool Menu::setEnabled(int command, bool enabled) {
    MenuItem* item = find(command);
    if (!item) return false;
    item->enabled = enabled;
    item->greyed = !enabled;
    return true;
}

bool Menu::setChecked(int command, bool checked) {
    MenuItem* item = find(command);
    if (!item) return false;
    item->checked = checked;
    return true;
}

bool Menu::isGreyed(int command) const {
    const MenuItem* item = find(command);
    return item && item->greyed;
}

// Tests both flags, since an item can be built with greyed set and enabled left true.
bool Menu::isEnabled(int command) const {
    const MenuItem* item = find(command);
    return item && item->enabled && !item->greyed;
}

}  // namespace korvane::window
