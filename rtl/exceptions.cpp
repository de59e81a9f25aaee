/*
 * Rethrows the exception being handled and maps its kind to the class name and message that the
 * reports print.
 */
#include "rtl/exceptions.h"

#include <exception>
#include <new>

namespace rtl {

Failure current_failure() {
    try {
        throw;
    } catch (const Exception& e) {
        return {e.class_name(), e.message()};
    } catch (const std::bad_alloc&) {
        const EOutOfMemory e;
        return {e.class_name(), e.message()};
    } catch (const std::exception& e) {
        return {"Exception", e.what()};
    }
}

}  // namespace rtl
