// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace windowing {

// Reads the system's font configuration (fontconfig's rules and caches) on a second
// thread while the application starts: reading it is most of the cost of a program's
// first text, and the application's own start does not need it. Made before the
// application, and waited for before any window is made.
class FontConfiguration {
public:
    FontConfiguration();
    ~FontConfiguration();
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;

    void wait();

private:
    std::thread reading_;
};

} // namespace windowing
