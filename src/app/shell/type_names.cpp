/*
 * Gives types short names for logs: demangles through the Itanium ABI, falls back to the raw name,
 * and strips the trainer:: and __cxx11:: qualifiers.
 */
#include "app/shell/type_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace trainer {
namespace {

void eraseAll(std::string& text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) {
        text.erase(at, part.size());
    }
}

}  // namespace

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangle (status not 0, or a null result) leaves the compiler's raw name.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    eraseAll(name, "trainer::");
    // Checked before __cxx11:: is stripped: any basic_string<char...> with its trait and allocator
    // arguments collapses to std::string.
    if (name.rfind("std::__cxx11::basic_string<char", 0) == 0) {
        return "std::string";
    }
    eraseAll(name, "__cxx11::");
    return name;
}

std::string readableTypeName(const std::any& value) {
    return value.has_value() ? readableTypeName(value.type()) : "Null";
}

}  // namespace trainer
