#pragma once

// Where bytes are written when a failure must be known: every byte or a
// failure, with the reason.

#include <string_view>

namespace motor460 {

class byte_sink {
public:
    byte_sink() = default;
    byte_sink(const byte_sink&) = delete;
    byte_sink& operator=(const byte_sink&) = delete;
    byte_sink(byte_sink&&) = delete;
    byte_sink& operator=(byte_sink&&) = delete;
    virtual ~byte_sink() = default;

    // False when not every byte could be written; reason() then says why.
    virtual bool write(std::string_view bytes) = 0;
    // The system's reason for the last failed write.
    [[nodiscard]] virtual std::string_view reason() const = 0;
};

} // namespace motor460
