#pragma once

#include <cstdint>

#include "core/enums/ProgressEnums.h"

namespace idle::TaskHelper {

// Reports something the player did. It finishes the current guide task when that task is of this
// type and asks for no more than `condition`.
void CheckTask(TaskType type, std::int64_t condition);

}  // namespace idle::TaskHelper
