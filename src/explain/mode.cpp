#include "explain/mode.hpp"

#include "basis/builtin/print.hpp"
#include "basis/builtin/working.hpp"
#include "basis/nec2023/nec_print.hpp"
#include "text/fields.hpp"

#include <string>

namespace motor460 {

namespace {

int written(const std::string& text, int status, byte_sink& out, byte_sink& err) {
    if (!out.write(text)) {
        static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
        return 2;
    }
    return status;
}

} // namespace

int run_explain(std::string_view hp, std::string_view feet,
                const std::optional<nec2023::options>& nec, byte_sink& out, byte_sink& err) {
    const hp_field rating = read_horsepower(hp);
    const feet_field length = read_length(feet);
    const std::string_view unusable = rating.error.empty() ? length.error : rating.error;
    if (!unusable.empty()) {
        static_cast<void>(err.write(std::string(unusable) + "\n"));
        return 1;
    }
    if (nec) {
        const nec2023::motor_result r = nec2023::size_motor(rating.hp, length.feet, *nec);
        if (r.result != nec2023::outcome::ok) {
            // The field readers and the command line let no such motor or option through.
            static_cast<void>(err.write("error: motor or options out of range\n"));
            return 2;
        }
        return written(explain::nec_working_text(rating.hp, length.feet, *nec, r), 0, out, err);
    }
    const explain::working w = explain::explain_sizing(rating.hp, length.feet);
    const auto& stopped = w.has_future ? w.future.stopped : w.minimum.stopped;
    return written(explain::working_text(w), stopped ? stopped->status : 0, out, err);
}

} // namespace motor460
