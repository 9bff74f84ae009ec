/*
 * Zeroed allocation in which a size of 0 still asks for one byte.
 */
#include "gtw/Memory.h"

#include <cstdlib>

namespace GTW {

void* splash_MALLOC_Ex(size_t n) { return std::calloc(n ? n : 1, 1); }

}  // namespace GTW
