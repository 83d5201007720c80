#pragma once

// Readable names of the types that travel as navigation arguments, for log lines.

#include <any>
#include <string>
#include <typeinfo>

namespace trainer {

// The demangled name without our namespace ("Quiz", "std::string"); "Null" for no value.
std::string readableTypeName(const std::any& value);
std::string readableTypeName(const std::type_info& type);

}  // namespace trainer
