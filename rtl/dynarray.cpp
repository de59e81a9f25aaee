/*
 * Keeps one process-wide 64-bit counter, zero until changed, reached by reference.
 */
#include "rtl/dynarray.h"

namespace rtl::detail {

std::int64_t& bytes_in_use() {
    static std::int64_t bytes = 0;
    return bytes;
}

}  // namespace rtl::detail
