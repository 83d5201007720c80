#include "domain/support/log.h"

#include <iostream>
#include <mutex>

namespace trainer::log {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

void writeToStderr(const Record& record) { std::clog << format(record) << '\n'; }

Sink& currentSink() {
    static Sink sink = writeToStderr;
    return sink;
}

}  // namespace

Sink setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : Sink(writeToStderr);
    return previous;
}

void write(Record record) {
    // Mail work logs from a worker thread; one lock keeps lines whole and the sink stable.
    std::lock_guard lock(sinkMutex());
    currentSink()(record);
}

std::string format(const Record& record) {
    std::string line;
    if (!record.source.empty()) {
        line += "[" + record.source + "] ";
    }
    line += record.message;
    if (!record.error.empty()) {
        line += ": " + record.error;
    }
    return line;
}

}  // namespace trainer::log
