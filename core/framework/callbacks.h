#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/data_node.h"
#include "platform/engine/delegate.h"

// The game's callback types: multicast, possibly empty (test before calling where a caller may
// have passed none), each entry bound to its component so it does nothing once that is gone.
using CB = quill::engine::Delegate<>;
using CBWithObj = quill::engine::Delegate<std::shared_ptr<Quillamor::Data::DataNode>>;
using CBWithBool = quill::engine::Delegate<bool>;
using CBWithString = quill::engine::Delegate<std::string>;
using CBWithFloat = quill::engine::Delegate<float>;
using CBWithFloatNBool = quill::engine::Delegate<float, bool>;
using CBWithStringNBool = quill::engine::Delegate<std::string, bool>;
using CBWithIntArrayNBool = quill::engine::Delegate<std::vector<int32_t>, bool>;
using CBWithDouble = quill::engine::Delegate<double>;
using CBWithUlongArr = quill::engine::Delegate<std::vector<uint64_t>>;
using CBWith2StringLists = quill::engine::Delegate<std::vector<std::string>, std::vector<std::string>>;
