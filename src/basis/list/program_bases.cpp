// The one list of the program's bases: a basis is offered by its line here.

#include "basis/list/program_bases.hpp"

#include "basis/builtin/builtin_entry.hpp"
#include "basis/nec2023/nec_entry.hpp"

#include <array>

namespace motor460 {

std::span<const basis_entry> program_bases() {
    static const std::array list{
        builtin_entry(),
        nec2023_entry(),
    };
    return list;
}

} // namespace motor460
