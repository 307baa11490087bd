#pragma once

namespace kb {

// Stored by its number under "Quality".
enum class QualityLevel { Mid = 0, High = 1, Low = 2 };

}  // namespace kb
