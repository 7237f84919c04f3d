// SPDX-License-Identifier: MIT
#include "startahead.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QStringList>
#include <clocale>
#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace windowing {

namespace {

// The numbers in fontconfig's rules are read in this thread's own C locale, untouched by
// the application setting the process's locale meanwhile.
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

bool sessionBusNamed(const QByteArray& address)
{
    return !address.isEmpty() && !address.contains("autolaunch:");
}

StartAhead::StartAhead() : busAhead_(sessionBusNamed(qgetenv("DBUS_SESSION_BUS_ADDRESS"))), side_([this] { fetch(); })
{
}

StartAhead::~StartAhead()
{
    if (!finished_)
        applicationMade_.set_value(false);
}

void StartAhead::finish()
{
    if (finished_)
        return;
    finished_ = true;
    applicationMade_.set_value(true);
    if (busAhead_)
        QAccessible::isActive(); // Qt makes its bridge when first asked whether a reader listens
    side_.join();
}

void StartAhead::fetch()
{
    if (busAhead_)
        QDBusConnection::sessionBus(); // mostly waiting for the bus daemon's answers
    readFontConfiguration();
    if (listFonts_.get())
        QFontDatabase::families();
}

} // namespace windowing
