#pragma once

// A sized record's figures as text, for its reports and for a schedule's row.

#include "basis/builtin/circuit.hpp"
#include "basis/circuit_texts.hpp"
#include "basis/row_cells.hpp"
#include "text/render.hpp"

#include <array>
#include <tuple>

namespace motor460 {

// Where a sized record's figures are rendered: the numbers, and the conduit
// with its inch mark.
struct record_text_room {
    render_buffer* fla;
    render_buffer* volts;
    render_buffer* percent;
    std::array<char, std::tuple_size_v<decltype(circuit::conduit_text)> + 1>* conduit;
};

// A sized record's figures as its reports write them: "%.2g" for every
// figure, the conduit with its inch mark; views into `room` and the record.
circuit_texts texts_of(const circuit& c, const record_text_room& room);

// The same held by the object itself, for a report.
class record_texts {
public:
    explicit record_texts(const circuit& c)
        : texts_(texts_of(c, {&numbers_[0], &numbers_[1], &numbers_[2], &conduit_})) {}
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

// The same rendered into a schedule's row, so that the row holds them; the
// conductor and starter stay views into the record.
circuit_texts texts_in_row(const circuit& c, row_cells& cells);

} // namespace motor460
