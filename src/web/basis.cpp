#include "web/basis.hpp"

#include "cli/options.hpp"

#include <vector>

namespace motor460 {

page_basis read_basis(std::string_view code, std::string_view terminals, std::string_view conduit,
                      std::string_view pf, std::string_view max_drop) {
    std::vector<std::string_view> args{"--code", code};
    if (code == "nec2023") {
        args.insert(args.end(), {"--terminals", terminals, "--conduit", conduit, "--pf", pf,
                                 "--max-drop", max_drop});
    }
    const command cmd = parse_command(args);
    page_basis basis;
    if (cmd.what == mode::usage_error) {
        basis.problem = cmd.problem;
    } else if (cmd.code == code_basis::nec2023) {
        basis.nec = cmd.nec;
    }
    return basis;
}

} // namespace motor460
