/*
 * Turns runtime type information into a dotted class name, and cuts that down to the name without
 * its namespaces.
 */
#include "core/framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillamor::Frameworks {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` returns a malloc'd buffer, so it must be released with `free`, not
    // `delete`.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // A name that cannot be demangled is used in its raw form.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = DottedTypeName(type);
    // Template arguments may hold dots of their own; the class name ends before the first "<".
    size_t end = name.find('<');
    // For "A.B<C.D>" the search runs back from the "<", finds the dot after "A" and gives
    // "B<C.D>".
    size_t dot = name.rfind('.', end == std::string::npos ? std::string::npos : end);
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace Quillamor::Frameworks
