// SPDX-License-Identifier: MIT
#pragma once

#include "sidethread.h"

#include <QByteArray>
#include <future>

namespace windowing {

// Whether the session bus at this address (DBUS_SESSION_BUS_ADDRESS) can be connected to
// without starting a program: libdbus finds a bus that is not named, or named to be
// launched, by forking, which a second thread running meanwhile can leave hung in the
// child.
bool sessionBusNamed(const QByteArray& address);

// What a program's first window needs of the system, fetched on a side thread while the
// application starts: the session bus where it is named, which Qt's bridge to screen
// readers connects to at the window's first control; fontconfig's rules and caches, read
// at its first text; and, once the application is made, Qt's list of the installed fonts.
// Each is what Qt would fetch itself, on the window's way to the screen; Qt keeps each for
// the process. Made before the application.
class StartAhead {
public:
    StartAhead();
    // Without finish(), has the side thread end without touching Qt.
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // Called once the application is made, before any window: the side thread lists Qt's
    // fonts while this one makes Qt's bridge to screen readers on the bus connected ahead.
    // Returns when both are done; once done, again does nothing.
    void finish();

private:
    void fetch();

    std::promise<bool> applicationMade_;
    std::future<bool> listFonts_ = applicationMade_.get_future();
    const bool busAhead_;
    bool finished_ = false;
    SideThread side_; // last: it starts once the members above exist
};

} // namespace windowing
