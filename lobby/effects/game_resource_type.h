#pragma once

#include <string_view>

#include "core/ties/game_resource_type.h"
#include "platform/data/decimal.h"

std::string_view GameResourceTypeName(GameResourceType type);

// Each upper bound belongs to the lower band; nothing gained (or less) has its own band.
GameResourceDataModel getCoinModel(const quill::data::Decimal& amount);
GameResourceDataModel getPiggyModel(const quill::data::Decimal& amount);
