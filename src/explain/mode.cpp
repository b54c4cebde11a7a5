#include "explain/mode.hpp"

#include "text/fields.hpp"

#include <string>

namespace motor460 {

int run_explain(std::string_view hp, std::string_view feet, sizing_basis& basis, byte_sink& out,
                byte_sink& err) {
    const hp_field rating = read_horsepower(hp);
    const feet_field length = read_length(feet);
    const std::string_view unusable = rating.error.empty() ? length.error : rating.error;
    if (!unusable.empty()) {
        static_cast<void>(err.write(std::string(unusable) + "\n"));
        return 1;
    }
    const working_text working = basis.size({rating.hp, length.feet}, {}).working();
    if (!working.error.empty()) {
        static_cast<void>(err.write(std::string(working.error) + "\n"));
        return working.status;
    }
    if (!out.write(working.text)) {
        static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
        return 2;
    }
    return working.status;
}

} // namespace motor460
