#pragma once
// A terminal opened for the program alone, as a desktop's menu entry or a Windows Start-menu
// shortcut opens one, closes the moment the program ends and takes its last words with it.
// A terminal that the program shares with the shell that started it stays open by itself.

namespace rtl {

// Whether standard input and output are a terminal that was opened for this program alone.
bool has_own_terminal();

// Waits until a key is pressed at the terminal; what was typed before does not count.
void wait_for_key();

}  // namespace rtl
