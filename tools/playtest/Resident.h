#pragma once

namespace kb::playtest {

// The memory that this process holds now, as the kernel counts it; 0 where it cannot tell.
double ResidentMegabytes();

}  // namespace kb::playtest
