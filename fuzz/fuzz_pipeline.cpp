// Fuzz target for the whole module pipeline in process (front_end.h). Each phase may report
// anything; none may crash, hang or throw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "front_end.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silence_streams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzz::front_end_accepts(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
