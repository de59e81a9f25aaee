#include "rtl/own_terminal.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace rtl {

#ifdef _WIN32

bool has_own_terminal() {
    DWORD mode;
    if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) ||
        !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode))
        return false;
    // A console made for the program when it started holds the program alone; one that it
    // shares with cmd or a parent program holds them too.
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2) == 1;
}

void wait_for_key() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record;
    DWORD count;
    while (ReadConsoleInputW(input, &record, 1, &count) && count == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
}

#else

bool has_own_terminal() {
    // A terminal window started for one program makes that program the leader of the
    // terminal's session; started from a shell, the program runs in the shell's session.
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && getsid(0) == getpid();
}

void wait_for_key() {
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios one_key = saved;
    one_key.c_lflag &= ~tcflag_t(ICANON | ECHO);
    one_key.c_cc[VMIN] = 1;
    one_key.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &one_key);
    char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

#endif

}  // namespace rtl
