#pragma once

// The web addresses of the side menu, from the edition's row: an absolute value is used as it is,
// a relative one is joined to the edition's website with exactly one "/", and an empty one gives
// the website itself.

#include <QUrl>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace trainer {

QUrl getFullUri(const nlohmann::ordered_json& editionRow, const std::string& key);

}  // namespace trainer
