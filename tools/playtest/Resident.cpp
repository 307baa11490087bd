/*
 * Multiplies the resident page count, the second number in statm, by the page size: 2560 pages of
 * 4096 bytes give 10.
 */
#include "tools/playtest/Resident.h"

#include <unistd.h>

#include <fstream>

namespace kb::playtest {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kb::playtest
