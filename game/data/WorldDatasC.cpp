/*
 * Answers whether a world contains a land ID through the inherited list lookup.
 */
#include "game/data/WorldDatasC.h"

#include "game/data/ListLandDataC.h"

// The base is named explicitly because an unqualified call would re-enter this method without end.
bool WorldDatasC::Has(std::string_view landID) const { return ListBaseData<LandDataC>::Has(landID); }
