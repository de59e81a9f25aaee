#pragma once
// A temporary file for a program's standard input or output, removed at the end of its
// holder.  Files rather than pipes: a program may write megabytes before it reads again.
#include <string>

namespace rtl::testing {

class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    std::string contents() const;

private:
    std::string path_;
};

}  // namespace rtl::testing
