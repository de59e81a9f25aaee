#pragma once
// The exceptions the programs can raise.  Each knows the class name that the error reports
// print and the message they show.
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

class Exception : public std::runtime_error {
public:
    Exception(std::string_view class_name, const std::string& message)
        : std::runtime_error(message), class_name_(class_name), message_(message) {}
    std::string_view class_name() const { return class_name_; }
    // The message in full: what() is a C string and would end at a NUL character that a
    // typed text put into it.
    const std::string& message() const { return message_; }

private:
    std::string_view class_name_;  // always a literal of one of the classes below
    std::string message_;
};

#define RTL_EXCEPTION(Name, DefaultMessage)                                          \
    class Name : public Exception {                                                  \
    public:                                                                          \
        explicit Name(const std::string& message = DefaultMessage)                  \
            : Exception(#Name, message) {}                                           \
    };

RTL_EXCEPTION(EConvertError, "")
RTL_EXCEPTION(EDivByZero, "Division by zero")
RTL_EXCEPTION(EInvalidOp, "Invalid floating point operation")
RTL_EXCEPTION(EZeroDivide, "Floating point division by zero")
RTL_EXCEPTION(EOverflow, "Floating point overflow")
RTL_EXCEPTION(EInOutError, "Invalid numeric input")
RTL_EXCEPTION(EStackOverflow, "Stack overflow")
RTL_EXCEPTION(ERangeError, "Range check error")
RTL_EXCEPTION(EOutOfMemory, "Out of memory")

#undef RTL_EXCEPTION

// What the error reports say of the exception being handled: ours with their class names
// and messages, the C++ library's lack of memory as EOutOfMemory, any other standard
// exception under the plain class name "Exception".  Call it inside a catch (...); an
// exception of any other kind is thrown on.
struct Failure {
    std::string_view class_name;
    std::string message;
};
Failure current_failure();

}  // namespace rtl
