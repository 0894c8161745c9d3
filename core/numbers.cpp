// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion works on the decimal expansion of the double: first to 18 significant digits
// (correctly rounded), then rounded half away from zero at the wanted digit. Going through 18
// digits first means a double such as 0.35, stored as 0.34999999999999997..., still counts as
// below the tie, while a value whose expansion is an exact tie (0.25) rounds away from zero.
//
// The 18 digits come from snprintf's "%.17e" under the C locale: the C libraries of both builds
// (glibc natively, musl in emscripten's WebAssembly) print it correctly rounded, and both have
// it, where the browser build's library has no floating-point std::to_chars.
#include "core/numbers.h"

#include <locale.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace core {
namespace {

std::string &separatorStore()
{
    static std::string separator = ".";
    return separator;
}

// The C locale's number form for this thread while it lives: printf and strtod follow
// LC_NUMERIC, which the desktop program sets from the user's locale (a comma in German).
class CNumbers {
public:
    CNumbers() : previous_(uselocale(cLocale())) {}
    ~CNumbers() { uselocale(previous_); }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
        return c;
    }
    locale_t previous_;
};

// A non-negative value as digits 0.d1d2d3... times 10^exponent. No digits means zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Rounds `value` (finite, >= 0) to at most `precision` significant digits and at most
// `decimals` digits after the point, half away from zero; trailing zeros are dropped.
Decimal toDecimal(double value, int precision, int decimals)
{
    Decimal result;
    if (value == 0.0)
        return result;

    char buffer[64];
    int length = 0;
    {
        const CNumbers c;
        length = std::snprintf(buffer, sizeof buffer, "%.17e", value);
    }
    const std::string_view text(buffer, length); // "d.dddddddddddddddddde+XX"
    const auto ePos = text.find('e');
    std::string expansion;
    for (char c : text.substr(0, ePos))
        if (c != '.')
            expansion += c;
    int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str()) + 1;

    const int keep = std::min(precision, exponent + decimals);
    if (keep < 0)
        return result;
    bool roundUp = keep < static_cast<int>(expansion.size()) && expansion[keep] >= '5';
    std::string digits = expansion.substr(0, keep);
    for (int i = keep - 1; roundUp && i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            roundUp = false;
        }
    }
    if (roundUp) { // carry out of the first digit: 9.96 -> 10.0
        digits.insert(digits.begin(), '1');
        ++exponent;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty()) {
        result.digits = digits;
        result.exponent = exponent;
    }
    return result;
}

std::string nonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// General form of a rounded decimal: fixed notation while it needs no more than `precision`
// digits before the separator and the value is at least 0.00001, else "d,dddE-x".
std::string generalText(const Decimal &d, bool negative, int precision)
{
    if (d.digits.empty())
        return "0";
    const std::string &sep = DecimalSeparator();
    std::string text = negative ? "-" : "";
    if (d.exponent > precision || d.exponent < -4) {
        text += d.digits[0];
        if (d.digits.size() > 1)
            text += sep + d.digits.substr(1);
        return text + "E" + std::to_string(d.exponent - 1);
    }
    if (d.exponent <= 0) {
        return text + "0" + sep + std::string(-d.exponent, '0') + d.digits;
    }
    const auto whole = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= whole)
        return text + d.digits + std::string(whole - d.digits.size(), '0');
    return text + d.digits.substr(0, whole) + sep + d.digits.substr(whole);
}

} // namespace

int Round(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::nearbyint(value)); // default mode: nearest, ties to even
}

std::string FormatFixed(double value, int precision, int digits)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const Decimal d = toDecimal(std::fabs(value), precision, digits);
    const bool negative = value < 0 && !d.digits.empty();
    if (d.exponent > precision)
        return generalText(d, negative, precision);

    std::string text = negative ? "-" : "";
    // Digit k of the expansion stands for 10^(exponent - 1 - k); missing digits are zeros.
    auto digitAt = [&d](int power) {
        const int k = d.exponent - 1 - power;
        return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
    };
    if (d.exponent <= 0 || d.digits.empty()) {
        text += '0';
    } else {
        for (int power = d.exponent - 1; power >= 0; --power)
            text += digitAt(power);
    }
    if (digits > 0) {
        text += DecimalSeparator();
        for (int power = -1; power >= -digits; --power)
            text += digitAt(power);
    }
    return text;
}

std::string FormatGeneral(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    constexpr int precision = 15;
    const Decimal d = toDecimal(std::fabs(value), precision, INT_MAX / 2);
    return generalText(d, value < 0 && !d.digits.empty(), precision);
}

double ParseDecimal(const std::string &text, bool *ok)
{
    const CNumbers c;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (ok)
        *ok = !text.empty() && end == text.c_str() + text.size();
    return value;
}

const std::string &DecimalSeparator()
{
    return separatorStore();
}

void SetDecimalSeparator(std::string separator)
{
    separatorStore() = std::move(separator);
}

} // namespace core
