/*
 * Makes a new built-in basis for the caller to own, whatever values are given.
 */
#include "basis/builtin/builtin_entry.hpp"

#include "basis/builtin/builtin_basis.hpp"

namespace motor460 {

std::unique_ptr<sizing_basis> make_builtin_basis(std::span<const std::string_view> /*values*/) {
    return std::make_unique<builtin_basis>();
}

} // namespace motor460
