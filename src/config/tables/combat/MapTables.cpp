/*
 * Gives the lowest and highest map id from the Id column.
 */
#include "config/tables/combat/MapTables.h"

namespace idle {

int MapConfigCategory::GetMinMapId() const { return Smallest(&Row::Id); }

int MapConfigCategory::GetMaxMapId() const { return Largest(&Row::Id); }

}  // namespace idle
