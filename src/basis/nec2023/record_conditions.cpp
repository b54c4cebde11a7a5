// A record's conditions read through the settings' rows, the last few sets of
// cells kept under a key made of them.

#include "basis/nec2023/record_conditions.hpp"

#include "basis/nec2023/conditions_text.hpp"
#include "text/field_text.hpp"

#include <algorithm>
#include <cstdint>

namespace motor460::nec2023 {

namespace {

constexpr std::string_view basis_name = "NEC 2023: ";

// Options out of range name no row of the tables (they size nothing).
std::string words_of(const options& opts) {
    if (!options_valid(opts)) {
        return {};
    }
    std::string words(basis_name);
    words += conditions_text(opts).view();
    return words;
}

// Each cell with its length before it, so that no two sets of cells share
// a key whatever bytes they hold.
// Written in place at its full length: every record of a schedule with
// conditions builds one.
void key_of(std::span<const std::string_view, settings.size()> cells, std::string& key) {
    constexpr std::size_t length_bytes = 4;
    std::size_t total = 0;
    for (const std::string_view cell : cells) {
        total += length_bytes + cell.size();
    }
    // The writes below go through a bare pointer, so the size must be exact. Cells "ab","c" and
    // "a","bc" join to the same letters, but their lengths 2,1 and 1,2 keep the keys apart.
    key.resize(total);
    char* out = key.data();
    for (const std::string_view cell : cells) {
        const auto size = static_cast<std::uint32_t>(cell.size());
        for (std::size_t byte = 0; byte < length_bytes; ++byte) {
            *out++ = static_cast<char>((size >> (8U * byte)) & 0xFFU);
        }
        out = std::copy(cell.begin(), cell.end(), out);
    }
}

} // namespace

record_conditions::record_conditions(const options& base)
    : base_{{}, base, words_of(base), true, std::make_unique<circuit_plans>(base)} {}

void record_conditions::fill(entry& e,
                             std::span<const std::string_view, settings.size()> cells) const {
    nec_options applied(base_.opts);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (!cells[i].empty() && !settings.at(i).apply(cells[i], applied)) {
            e.ok = false;
            e.words = "column '";
            e.words += settings.at(i).column;
            e.words += "' takes ";
            e.words += settings.at(i).takes();
            e.words += ", not '";
            e.words += cells[i];
            e.words += "'";
            return;
        }
    }
    e.opts = applied.value;
    e.ok = true;
    e.words = words_of(e.opts);
    if (e.plans) {
        e.plans->reset(e.opts);
    } else {
        e.plans = std::make_unique<circuit_plans>(e.opts);
    }
}

expected<record_conditions::reading>
record_conditions::read(std::span<const std::string_view, settings.size()> cells) {
    // Most schedules have no condition columns at all.
    if (std::all_of(cells.begin(), cells.end(),
                    [](std::string_view cell) { return cell.empty(); })) {
        return reading{&base_.opts, base_.words, base_.plans.get()};
    }
    std::array<std::string_view, settings.size()> trimmed{};
    std::transform(cells.begin(), cells.end(), trimmed.begin(), trim_blanks);
    entry* found = &base_;
    if (std::any_of(trimmed.begin(), trimmed.end(),
                    [](std::string_view cell) { return !cell.empty(); })) {
        key_of(trimmed, key_);
        const std::span<entry> kept_entries = std::span(entries_).first(used_);
        const auto hit = std::find_if(kept_entries.begin(), kept_entries.end(),
                                      [&](const entry& e) { return e.key == key_; });
        if (hit != kept_entries.end()) {
            found = &*hit;
        } else {
            entry& e = key_.size() <= longest_key ? entries_.at(next_) : unkept_;
            if (&e != &unkept_) {
                e.key = key_;
                next_ = (next_ + 1) % kept;
                used_ = std::max(used_, next_ == 0 ? kept : next_);
            }
            fill(e, trimmed);
            found = &e;
        }
    }
    if (!found->ok) {
        return refusal{refusal_kind::unusable, std::string_view(found->words)};
    }
    return reading{&found->opts, found->words, found->plans.get()};
}

} // namespace motor460::nec2023
