// The figures and lines of a working.

#include "basis/working_lines.hpp"

#include "text/convert.hpp"
#include "text/render.hpp"

#include <cmath>

namespace motor460::explain {

// Turns the figures of a working into text and gathers its lines. The num functions write six
// significant digits, or as many as digits_below finds for a value under a limit, while exact
// looks for the shortest text that reads back as the same float. The class lines appends to one
// string, which take hands over at the end.
constexpr int working_digits = 6;

std::string num(double value) {
    render_buffer buffer{};
    return std::string(render_g(value, working_digits, buffer));
}

std::string num_below(double value, double limit) {
    render_buffer buffer{};
    return std::string(render_g(value, digits_below(value, limit, working_digits), buffer));
}

std::string num_apart(double value, std::string_view between, double limit) {
    const int digits = digits_below(value, limit, working_digits);
    render_buffer buffer{};
    std::string text(render_g(value, digits, buffer));
    text += between;
    text += render_g(limit, digits, buffer);
    return text;
}

std::string exact(float value) {
    constexpr int float_digits = 9; // always enough
    render_buffer buffer{};
    for (int digits = 1; digits < float_digits; ++digits) {
        std::string text(render_g(static_cast<double>(value), digits, buffer));
        const bool whole_digits_lost =
            text.find('e') != std::string::npos && std::fabs(value) >= 1.0F;
        // 300 in one digit would be 3e+02, which reads back equal but hides the whole digits; the
        // search goes on to three digits and 300.
        text_keys keys(text);
        float back = 0.0F;
        if (!whole_digits_lost && convert_float(keys, back) == scan_result::stored &&
            back == value) {
            return text;
        }
    }
    return std::string(render_g(static_cast<double>(value), float_digits, buffer));
}

void lines::add(std::string_view text, std::string_view source) {
    text_ += text;
    text_ += " [";
    text_ += source;
    text_ += "]\n";
}

void lines::add_report(std::string_view text) {
    text_ += text;
    // Looks at the gathered text, so an empty report adds no blank line.
    if (!text_.empty() && text_.back() != '\n') {
        text_ += '\n';
    }
}

} // namespace motor460::explain
