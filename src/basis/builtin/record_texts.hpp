#pragma once

#include "basis/builtin/circuit.hpp"
#include "basis/circuit_texts.hpp"
#include "text/render.hpp"

#include <array>

namespace motor460 {

// A sized record's figures as its reports write them: "%.2g" for every
// figure, the conduit with its inch mark. Views into the object itself.
class record_texts {
public:
    explicit record_texts(const circuit& c);
    record_texts(const record_texts&) = delete;
    record_texts& operator=(const record_texts&) = delete;
    record_texts(record_texts&&) = delete;
    record_texts& operator=(record_texts&&) = delete;
    ~record_texts() = default;

    [[nodiscard]] const circuit_texts& view() const { return texts_; }

private:
    std::array<render_buffer, 3> numbers_{};
    std::array<char, std::tuple_size_v<decltype(circuit::conduit_text)> + 1> conduit_{};
    circuit_texts texts_;
};

} // namespace motor460
