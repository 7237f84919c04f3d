#pragma once

namespace forms {

// Takes the zoom and full-screen keys and Ctrl with the mouse wheel in every window of the
// program, before any control (a text box) sees them. Once is enough; later calls do
// nothing.
void takeDisplayKeys();

} // namespace forms
