#include "explain/mode.hpp"

#include "explain/print.hpp"
#include "explain/working.hpp"
#include "schedule/fields.hpp"

#include <string>

namespace motor460 {

int run_explain(std::string_view hp, std::string_view feet, output_sink& out, output_sink& err) {
    const hp_field rating = read_horsepower(hp);
    const feet_field length = read_length(feet);
    const std::string_view unusable = rating.error.empty() ? length.error : rating.error;
    if (!unusable.empty()) {
        static_cast<void>(err.write(std::string(unusable) + "\n"));
        return 1;
    }
    const explain::working w = explain::explain_sizing(rating.hp, length.feet);
    if (!out.write(explain::working_text(w))) {
        static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
        return 2;
    }
    const auto& stopped = w.has_future ? w.future.stopped : w.minimum.stopped;
    return stopped ? stopped->status : 0;
}

} // namespace motor460
