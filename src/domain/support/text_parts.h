#pragma once

// A text handed over in parts, in order, so that a large text need never be held whole: a sink
// takes each part as it comes, and a producer hands every part of its text to the sink it is given.

#include <functional>
#include <string_view>

namespace trainer {

using TextPartSink = std::function<void(std::string_view)>;
using TextProducer = std::function<void(const TextPartSink&)>;

}  // namespace trainer
