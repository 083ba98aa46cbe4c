// Comes first in the precompiled header. libstdc++ 12 calls its own deprecated std::get_temporary_buffer from
// stable_sort and stable_partition, and clang 19 warns of that wherever they are used. The warning is silenced for
// that header of the library alone, and keeps its word on our own code.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop
