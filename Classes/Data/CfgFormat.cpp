// cfg's number formatters. Pure: no engine, no I/O.

#include "Classes/Data/comma_numpunct.h"
#include "Classes/Rules/Cfg.h"

#include <cinttypes>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace {

const std::locale& commaLocale() {
    // The locale owns the facet (its reference count starts at 0).
    static const std::locale locale(std::locale::classic(), new comma_numpunct);
    return locale;
}

// One step of formatToShrink: whole units when the division is exact, else one decimal.
std::string shrunk(std::int64_t amount, std::int64_t unit, char suffix) {
    char text[32];
    if (amount % unit == 0) {
        std::snprintf(text, sizeof text, "%" PRId64 "%c", amount / unit, suffix);
    } else {
        std::snprintf(text, sizeof text, "%.1f%c", static_cast<double>(amount) / static_cast<double>(unit),
                      suffix);
    }
    return text;
}

} // namespace

std::string cfg::formatTo3digitsValue(std::int64_t amount) {
    std::ostringstream out;
    out.imbue(commaLocale());
    out << std::fixed << std::setprecision(0) << amount;
    return out.str();
}

std::string cfg::formatToShrink(std::int64_t amount) {
    if (amount > 1000000000) {
        return shrunk(amount, 1000000000, 'B');
    }
    if (amount >= 1000001) {
        return shrunk(amount, 1000000, 'M');
    }
    if (amount >= 1001) {
        return shrunk(amount, 1000, 'K');
    }
    return std::to_string(amount);
}
