#pragma once

#include <string>
#include <typeinfo>

namespace Quillamor::Frameworks {

// A type's full name with its namespaces joined by dots ("Quillamor.Mgrs.UIMgr"), as the game's
// log lines name classes.
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string DottedTypeName() {
    return DottedTypeName(typeid(T));
}

// The same without its namespaces ("UIMgr").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Quillamor::Frameworks
