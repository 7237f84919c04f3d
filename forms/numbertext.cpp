// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include "typednumbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace forms {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isMinus(QChar c)
{
    return c == u'-' || windowing::isMinusDash(c);
}

// The decimal exponent of the leading digit of a plain number text such as "0012.5e3",
// used only to tell overflow from underflow when the value is out of range.
long leadingDigitExponent(const std::string& number)
{
    // "0012.5e3" counts two integer digits after the leading zeros and gives 3 + 1 = 4, as in
    // 1.25e4. "0.001" has no such digits and two zeros after the point, which gives -3.
    std::size_t i = 0;
    long intDigits = 0;
    long leadingZerosAfterPoint = 0;
    bool seenNonZero = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            for (++i; i < number.size() && number[i] == '0' && !seenNonZero; ++i)
                ++leadingZerosAfterPoint;
            while (i < number.size() && number[i] >= '0' && number[i] <= '9')
                ++i; // the digits after the leading zeros do not move the exponent
            break;
        }
        if (c != '0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E'))
        // Far beyond any double either way; kept small so that adding the digits cannot overflow.
        exponent = std::clamp(std::strtol(number.c_str() + i + 1, nullptr, 10), -100000L, 100000L);
    return exponent + (intDigits > 0 ? intDigits - 1 : -(leadingZerosAfterPoint + 1));
}

} // namespace

double leadingNumber(QStringView typed)
{
    // The text is converted character by character into a string of the same length, so the
    // scanning below has to know the ASCII forms and the minus dashes only.
    QString text(typed.size(), Qt::Uninitialized);
    std::transform(typed.begin(), typed.end(), text.begin(), windowing::asciiForm);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    std::string number;
    bool negative = false;
    if (i < n && (text[i] == u'+' || isMinus(text[i]))) {
        negative = isMinus(text[i]);
        ++i;
    }
    // Set by digits on either side of the point, so "5." and ".5" are both numbers while a lone
    // "." or sign gives 0.
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        number += char(text[i++].unicode());
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            number += char(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    // The exponent is collected apart and joined only once it has a digit: "2e+" and "2em" both
    // read as 2, because the number must not end in an unfinished exponent.
    if (i + 1 < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (text[j] == u'+' || isMinus(text[j]))
            exponent += isMinus(text[j++]) ? '-' : '+';
        bool exponentDigits = false;
        while (j < n && isDigit(text[j])) {
            exponent += char(text[j++].unicode());
            exponentDigits = true;
        }
        if (exponentDigits)
            number += exponent;
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value untouched when the result is out of range, so the substitute is
    // chosen here: "1e400" becomes DBL_MAX and "1e-400" becomes 0.
    if (error == std::errc::result_out_of_range)
        value = leadingDigitExponent(number) > 0 ? DBL_MAX : 0.0;
    // The sign was kept out of the scanned digits, since from_chars accepts no plus sign; applied
    // last, it also covers the DBL_MAX substitute.
    return negative ? -value : value;
}

QString standardNumberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    char buffer[40];
    // Fifteen digits hide binary rounding noise, so 0.1 + 0.2 gives "0.3". Sign, digits, point and
    // exponent fit well within the 40 characters, which is why the error code is not read.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(buffer, end - buffer).toUpper();
}

QString paddedNumberText(double value)
{
    const QString text = standardNumberText(value);
    // Zero counts as not negative, and so does -0, which gives " 0".
    return value < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace forms
