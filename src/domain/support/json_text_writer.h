#pragma once

// Writes JSON text straight into one buffer, value by value, for files too large to build as a
// tree first. The bytes are those of Json::dump without indentation with broken UTF-8 replaced
// (as writeJsonFile writes): keys in the order written, numbers in the same forms, texts
// escaped alike.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/support/local_date_time.h"
#include "domain/support/stored_enum.h"

namespace trainer {

class JsonTextWriter {
public:
    void reserve(std::size_t bytes) { m_text.reserve(bytes); }

    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    // The key of the next value inside an object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool value);
    void value(int value) { integer(value); }
    void value(std::int64_t value) { integer(value); }
    // NaN and the infinities, which JSON cannot hold, as null.
    void value(double value);
    // As ISO 8601 local text (toIsoString).
    void value(LocalDateTime time);
    template <StoredEnum E>
    void value(E value) {
        this->value(storedName(value));
    }

    const std::string& text() const { return m_text; }

private:
    void open(char bracket);
    void close(char bracket);
    void separate();
    void integer(std::int64_t value);

    std::string m_text;
    bool m_afterValue = false;  // a value ends just before: the next one needs a comma
};

}  // namespace trainer
