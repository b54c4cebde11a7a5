#pragma once

// One schedule record's result cells as a basis fills them, and whether the
// record was sized whole, in part or not at all.

#include "text/refusal.hpp"
#include "text/render.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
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

    row_cells() = default;
    // Its cells are views into its own room.
    row_cells(const row_cells&) = delete;
    row_cells& operator=(const row_cells&) = delete;
    row_cells(row_cells&&) = delete;
    row_cells& operator=(row_cells&&) = delete;
    ~row_cells() = default;

    // `count` empty cells.
    void reset(std::size_t count) {
        if (cells_.size() < count) {
            cells_.resize(count);
        }
        count_ = count;
        std::fill_n(cells_.begin(), count_, std::string_view{});
        outcome_ = outcome::partly;
        reason_ = {};
        chunk_at_ = 0;
        chunk_ = first_chunk_.data();
        chunk_room_ = first_chunk_.size();
        used_ = 0;
        numbers_used_ = 0;
    }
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
    std::string_view hold(std::string_view text) {
        char* const at = room(text.size());
        std::copy_n(text.begin(), text.size(), at);
        return {at, text.size()};
    }
    // Room in the row for a number to be rendered into.
    render_buffer& number_room() {
        if (numbers_used_ < first_numbers_.size()) {
            return first_numbers_[numbers_used_++];
        }
        return more_number_room();
    }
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
    // `n` bytes side by side in the room: in the chunk in use, or the next.
    char* room(std::size_t n) {
        if (used_ + n > chunk_room_) {
            next_chunk(n);
        }
        char* const at = chunk_ + used_;
        used_ += n;
        return at;
    }
    void next_chunk(std::size_t n);
    render_buffer& more_number_room();

    static constexpr std::size_t chunk_size = 1024;

    std::vector<std::string_view> cells_;
    std::size_t count_ = 0;
    outcome outcome_ = outcome::partly;
    std::string_view reason_;
    // The first chunk and numbers serve every record the program writes; a
    // record that needs more gets chunks and numbers that are then kept, and
    // never moved, so the views into them stay good.
    std::array<char, chunk_size> first_chunk_{};
    std::vector<std::vector<char>> more_chunks_;
    std::size_t chunk_at_ = 0; // 0 the first, then more_chunks_[chunk_at_ - 1]
    char* chunk_ = first_chunk_.data();
    std::size_t chunk_room_ = chunk_size;
    std::size_t used_ = 0;
    std::array<render_buffer, 16> first_numbers_{};
    std::deque<render_buffer> more_numbers_;
    std::size_t numbers_used_ = 0;
};

} // namespace motor460
