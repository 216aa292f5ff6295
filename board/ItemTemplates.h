#pragma once
#include <string>

#include "core/Enums.h"

// The template a piece of a concrete type is made from (Configure's getters);
// "" for NONE and the level-data placeholders.
std::string ItemTemplate(ITEM_TYPE type);
