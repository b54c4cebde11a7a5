#pragma once

// A schedule record's conditions: the basis' options with the record's
// condition cells applied by the settings' own rows, and the words of its
// basis column. The last few distinct sets of cells are kept, so that a long
// schedule reads each set once and its memory stays bound.

#include "basis/nec2023/circuit_plans.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/settings.hpp"
#include "text/refusal.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace motor460::nec2023 {

class record_conditions {
public:
    explicit record_conditions(const options& base);

    struct reading {
        const options* opts = nullptr;
        std::string_view words;         // the basis column's
        circuit_plans* plans = nullptr; // of opts
    };
    // One cell per setting, in the settings' order, empty where the record
    // has none; a blank cell takes the base options' value. Or why a cell is
    // refused. Valid until the next call.
    expected<reading> read(std::span<const std::string_view, settings.size()> cells);

    [[nodiscard]] const options& base() const { return base_.opts; }
    [[nodiscard]] std::string_view base_words() const { return base_.words; }
    // The plans are made as they are used: not a const member, though the
    // pointer to them would allow one.
    // NOLINTNEXTLINE(readability-make-member-function-const)
    circuit_plans& base_plans() { return *base_.plans; }

private:
    struct entry {
        std::string key;
        options opts;
        std::string words; // the basis column's, or why a cell is refused
        bool ok = false;
        // Of opts, when ok; large, so kept apart, and made again in place.
        std::unique_ptr<circuit_plans> plans;
    };
    static constexpr std::size_t kept = 16;
    // Longer sets of cells are read every time rather than kept.
    static constexpr std::size_t longest_key = 256;

    void fill(entry& e, std::span<const std::string_view, settings.size()> cells) const;

    entry base_;
    std::array<entry, kept> entries_{};
    std::size_t used_ = 0;
    std::size_t next_ = 0;
    entry unkept_;
    std::string key_;
};

} // namespace motor460::nec2023
