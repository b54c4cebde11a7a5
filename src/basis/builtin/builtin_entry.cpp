// The built-in basis' entry in the list of bases.

#include "basis/builtin/builtin_entry.hpp"

#include "basis/builtin/builtin_basis.hpp"

namespace motor460 {

namespace {

// It has no settings: its options are none.
struct no_options final : basis_options {
    [[nodiscard]] std::unique_ptr<basis_options> copy() const override {
        return std::make_unique<no_options>(*this);
    }
};

std::unique_ptr<basis_options> defaults() {
    return std::make_unique<no_options>();
}

std::unique_ptr<sizing_basis> make(const basis_options& /*opts*/) {
    return std::make_unique<builtin_basis>();
}

} // namespace

basis_entry builtin_entry() {
    basis_entry entry{};
    entry.code = "builtin";
    entry.words.name = "the built-in tables";
    entry.words.page_label = "motor460's own tables";
    entry.defaults = defaults;
    entry.make = make;
    return entry;
}

} // namespace motor460
