// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Ends the run on a broken property; libFuzzer then keeps the input as a crash artifact.
[[noreturn]] inline void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// Whether two values agree to 15 significant digits, judged by printf rather than by
// the code under test.
inline bool sameTo15Digits(double a, double b)
{
    if (a == b)
        return true; // also 0 and -0, which print differently
    char left[32];
    char right[32];
    std::snprintf(left, sizeof left, "%.14e", a);
    std::snprintf(right, sizeof right, "%.14e", b);
    return std::strcmp(left, right) == 0;
}
