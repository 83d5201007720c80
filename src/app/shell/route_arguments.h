#pragma once

// Reading the one argument value that a navigation hands to its page.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/shell/router.h"
#include "app/shell/type_names.h"

namespace trainer {

// The argument of routes that name their entries ("quiz", "documentPath", ...).
using RouteArguments = std::map<std::string, std::any>;

// The argument as T; a navigating screen that passes another shape is a programming error, and
// the router shows its failure page for it.
template <class T>
const T& argumentAs(const RouteRequest& request) {
    if (const T* value = std::any_cast<T>(&request.argument)) {
        return *value;
    }
    throw std::invalid_argument("Expected " + readableTypeName(typeid(T)) + " for " +
                                request.location + " but received " +
                                readableTypeName(request.argument));
}

// The argument as T (or `value`, a part of the argument), shared with the router's entry instead
// of copied; a copy only for a page built without a navigation.
template <class T>
std::shared_ptr<const T> sharedArgumentAs(const RouteRequest& request, const T& value) {
    if (!request.sharedArgument) {
        return std::make_shared<const T>(value);
    }
    return std::shared_ptr<const T>(request.sharedArgument, &value);
}
template <class T>
std::shared_ptr<const T> sharedArgumentAs(const RouteRequest& request) {
    return sharedArgumentAs(request, argumentAs<T>(request));
}

// A named entry of a map argument as T, or none when the argument is absent, not a map, lacks
// the entry or holds another type there.
template <class T>
std::optional<T> entryAs(const std::any& argument, const std::string& key) {
    const auto* map = std::any_cast<RouteArguments>(&argument);
    if (map == nullptr) {
        return std::nullopt;
    }
    const auto found = map->find(key);
    if (found == map->end()) {
        return std::nullopt;
    }
    if (const T* value = std::any_cast<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

// A text entry that is present and not empty.
std::optional<std::string> nonEmptyText(const std::any& argument, const std::string& key);

}  // namespace trainer
