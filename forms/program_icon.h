#pragma once
// The icon of the exercises on every window of a form program, and the name under which the
// desktop finds the program's menu entry (and so its icon) for its task-bar button.

namespace forms {

// Gives every window the icon of the exercises and tells the desktop the name of the
// program's menu entry.  Call once the application object exists, before the first form is
// shown.
void identify_to_desktop();

}  // namespace forms
