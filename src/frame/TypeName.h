#pragma once

#include <string>
#include <typeinfo>

// The unqualified class name of a type, as log lines name it ("DiagMan").
class TypeName {
  public:
    template <typename T>
    static std::string Of() {
        return Demangle(typeid(T).name());
    }
    static std::string Demangle(const char* mangled);
};
