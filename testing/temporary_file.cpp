/*
 * Creates an empty, uniquely named file in the system's temporary folder, with GetTempFileNameA on
 * Windows and mkstemp elsewhere, and throws std::runtime_error when no file can be made. contents
 * reads the whole file back in binary mode, and the destructor removes it.
 */
#include "testing/temporary_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rtl::testing {

#ifdef _WIN32
TemporaryFile::TemporaryFile() {
    char folder[MAX_PATH + 1], path[MAX_PATH + 1];
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "run", 0, path) == 0)
        throw std::runtime_error("no temporary file");
    path_ = path;
}
#else
TemporaryFile::TemporaryFile() : path_(std::string(P_tmpdir) + "/console_run_XXXXXX") {
    // mkstemp replaces the X's in path_ itself, so path_ then holds the file's real name.
    const int fd = ::mkstemp(path_.data());
    if (fd < 0) throw std::runtime_error("no temporary file");
    ::close(fd);
}
#endif

TemporaryFile::~TemporaryFile() { std::remove(path_.c_str()); }

std::string TemporaryFile::contents() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace rtl::testing
