// SPDX-License-Identifier: MIT
#pragma once

namespace windowing {

// While a screen reader listens, Qt's bridge to it holds each key the program is given
// until the reader's registry has answered whether a reader takes it, and frees the keys
// only as those answers come: the keys typed just before the program ends would be lost
// memory. Called once the program's event loop has ended, while its windows still live:
// waits for the registry's answers, a fifth of a second at most, and has the bridge take
// them, so that it frees the keys or hands them to their widgets, which free them.
void awaitHeldKeys();

} // namespace windowing
