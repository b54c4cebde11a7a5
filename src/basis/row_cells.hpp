#pragma once

// One schedule record's result cells as a basis fills them, and whether the
// record was sized whole, in part or not at all.

#include "text/refusal.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace motor460 {

// The cells in the order of the basis' columns. Their room grows to what the
// largest record needs and is then reused, so that a schedule allocates
// nothing per record and no text is ever cut.
class row_cells {
public:
    // The result cell of a record sized whole.
    static constexpr std::string_view sized_whole = "ok";
    // Before the reason in the result cell of a record not sized.
    static constexpr std::string_view refused_mark = "error: ";

    enum class outcome : std::uint8_t { whole, partly, refused };

    // `count` empty cells.
    void reset(std::size_t count);
    // A text that lives as long as the row is read: a table's, one the
    // row holds, or one of the sized value the row was filled from.
    void set(std::size_t column, std::string_view text) {
        if (column < count_) {
            cells_[column] = text;
        }
    }
    // A text copied into the row.
    void keep(std::size_t column, std::string_view text) { set(column, hold(text)); }
    // The row's own copy of a text, for a cell to be set to.
    std::string_view hold(std::string_view text);
    // Room in the row for a number to be rendered into.
    render_buffer& number_room();
    // Both circuits sized: the result cell says so.
    void done() { result(sized_whole, outcome::whole); }
    // Sized in part: the result cell says what is missing.
    void result(std::string_view text) { result(text, outcome::partly); }
    // The one before it, which names what the record was sized by.
    static constexpr std::size_t basis_from_end = 2;
    void basis(std::string_view text) {
        if (count_ >= basis_from_end) {
            set(count_ - basis_from_end, text);
        }
    }
    // The record cannot be used: its reason alone, after refused_mark.
    void refuse(const refusal& why);

    [[nodiscard]] std::span<const std::string_view> written() const {
        return std::span(cells_).first(count_);
    }
    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] outcome sized() const { return outcome_; }
    [[nodiscard]] bool error() const { return outcome_ == outcome::refused; }
    // The refused record's reason, without refused_mark.
    [[nodiscard]] std::string_view reason() const { return reason_; }

private:
    void result(std::string_view text, outcome how) {
        if (count_ > 0) {
            set(count_ - 1, text);
        }
        outcome_ = how;
    }

    // `n` bytes side by side in the room.
    char* room(std::size_t n);

    static constexpr std::size_t chunk_size = 1024;

    std::vector<std::string_view> cells_;
    std::size_t count_ = 0;
    outcome outcome_ = outcome::partly;
    std::string_view reason_;
    // A chunk is never resized once made, so the views into it stay good as
    // the room grows.
    std::vector<std::vector<char>> chars_;
    std::size_t chunk_at_ = 0;
    std::size_t used_ = 0;
    std::vector<std::unique_ptr<render_buffer>> numbers_;
    std::size_t numbers_used_ = 0;
};

} // namespace motor460
