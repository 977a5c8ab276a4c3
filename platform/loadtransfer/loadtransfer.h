// The load-transfer dialog: the user chooses a load of another position (or types a value)
// for a bound numeric field. The front end shows it; headless, the script's "dialog" line gives
// the item values and its "answer" line the result.
#pragma once

#include <cstdint>
#include <string>

// Dialog items of the load-transfer dialog.
namespace loadtransfer {
inline constexpr int kDialogTemplate = 0x7c0;
inline constexpr int kItemLoadNumber = 1, kItemUnit = 2, kItemSupport = 3, kItemLoad = 4,
                     kItemComponent = 5, kItemFactor = 6, kItemValue = 7, kItemInt1 = 8,
                     kItemInt2 = 9, kItemInt3 = 10, kItemSource = 11, kItemText = 12;
}  // namespace loadtransfer

// Shows the dialog with the given values; returns nonzero when the user confirmed, and then
// fills in every argument from the dialog. The source reference holds up to 260 characters.
// A value that does not read as a number leaves its argument unchanged.
int DoModalLoadTransferDialog(int& loadNumber, std::int16_t& unitCode, int& support, int& load,
                              int& component, double& factor, double& value, int& i1, int& i2,
                              int& i3, std::string& source, std::string& text);
