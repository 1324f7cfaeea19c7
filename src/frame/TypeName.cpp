#include "frame/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName::Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && text ? text.get() : mangled;
    // Drop namespaces and template arguments' qualifiers from the front: "a::b::C" -> "C".
    const size_t angle = name.find('<');
    const size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}
