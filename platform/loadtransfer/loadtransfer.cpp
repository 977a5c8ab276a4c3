// The load-transfer dialog through the program window's dialogs.
#include "platform/loadtransfer/loadtransfer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "platform/window/program_window.h"
#include "runtime/codepage.h"

namespace {

// Packs the caller's values as text into one dialog request, runs it through the program window
// and, once confirmed, parses the answers back into the same variables. Number writes the doubles
// and ReadNumber parses the numeric items, both independently of the locale, so a finite value
// whose text comes back unaltered is restored exactly. ReadNumber assigns its target only after
// the whole text has parsed, so a missing item or bad text keeps the caller's value.
template <typename T>
void ReadNumber(const std::map<int, std::string>& values, int item, T& target) {
    const auto it = values.find(item);
    if (it == values.end()) return;
    const std::string& s = it->second;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    T v{};
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // Text left over after the number rejects the item: " 12 " has been trimmed and gives 12, but
    // "1,5" stops at the comma and "2.5" read as an int stops at the point. Numbers outside T's
    // range end here through ec.
    if (ec != std::errc() || ptr != last) return;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(v)) return;  // "inf" and "nan" are no values
    target = v;
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, at
// most 24 characters, so the buffer suffices. It writes no terminator, hence the string is built
// up to r.ptr.
std::string Number(double v) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

}  // namespace

int DoModalLoadTransferDialog(int& loadNumber, std::int16_t& unitCode, int& support, int& load,
                              int& component, double& factor, double& value, int& i1, int& i2,
                              int& i3, std::string& source, std::string& text) {
    using namespace loadtransfer;
    korvane::window::DialogRequest request;
    request.templateId = kDialogTemplate;
    request.title = rt::oem("Lastübernahme");
    request.values = {{kItemLoadNumber, std::to_string(loadNumber)},
                      {kItemUnit, std::to_string(unitCode)},
                      {kItemSupport, std::to_string(support)},
                      {kItemLoad, std::to_string(load)},
                      {kItemComponent, std::to_string(component)},
                      {kItemFactor, Number(factor)},
                      {kItemValue, Number(value)},
                      {kItemInt1, std::to_string(i1)},
                      {kItemInt2, std::to_string(i2)},
                      {kItemInt3, std::to_string(i3)},
                      {kItemSource, source},
                      {kItemText, text}};
    request.labels = {{kItemLoadNumber, rt::oem("Lastnummer")},
                      {kItemUnit, rt::oem("Einheit")},
                      {kItemSupport, rt::oem("Auflager")},
                      {kItemLoad, rt::oem("Last")},
                      {kItemComponent, rt::oem("Komponente")},
                      {kItemFactor, rt::oem("Faktor")},
                      {kItemValue, rt::oem("Wert")},
                      {kItemInt1, rt::oem("Kennzahl 1")},
                      {kItemInt2, rt::oem("Kennzahl 2")},
                      {kItemInt3, rt::oem("Kennzahl 3")},
                      {kItemSource, rt::oem("Herkunft (Projekt, Position)")},
                      {kItemText, rt::oem("Beschreibung")}};
    const korvane::window::DialogResult result = korvane::window::programWindow().dialog(request);
    // Any result but 1 leaves before the first write, so the caller's variables stay as they were.
    if (result.result != 1) return 0;
    ReadNumber(result.values, kItemLoadNumber, loadNumber);
    // The unit goes through an int that starts with the present code, so an absent or unreadable
    // item puts the same code back.
    int unit = unitCode;
    ReadNumber(result.values, kItemUnit, unit);
    unitCode = static_cast<std::int16_t>(unit);
    ReadNumber(result.values, kItemSupport, support);
    ReadNumber(result.values, kItemLoad, load);
    ReadNumber(result.values, kItemComponent, component);
    ReadNumber(result.values, kItemFactor, factor);
    ReadNumber(result.values, kItemValue, value);
    ReadNumber(result.values, kItemInt1, i1);
    ReadNumber(result.values, kItemInt2, i2);
    ReadNumber(result.values, kItemInt3, i3);
    if (const auto it = result.values.find(kItemSource); it != result.values.end())
        source = it->second.substr(0, 260);
    if (const auto it = result.values.find(kItemText); it != result.values.end()) text = it->second;
    return 1;
}
