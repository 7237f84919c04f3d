// SPDX-License-Identifier: MIT
#include "fontconfiguration.h"

#include <clocale>
#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace windowing {

namespace {

// What Qt reads when it first looks a font up, read ahead; fontconfig keeps it for the
// process, so Qt finds it ready. The numbers in the rules are read in this thread's own
// C locale, untouched by the application setting the process's locale meanwhile.
void readFontConfiguration()
{
    const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    if (plain)
        uselocale(plain);
    FcInit();
    if (plain) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(plain);
    }
}

} // namespace

FontConfiguration::FontConfiguration() : reading_(readFontConfiguration) {}

FontConfiguration::~FontConfiguration()
{
    wait();
}

void FontConfiguration::wait()
{
    if (reading_.joinable())
        reading_.join();
}

} // namespace windowing
