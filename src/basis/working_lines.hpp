#pragma once

// The lines every working is written in, whatever its basis.

#include <string>
#include <string_view>

namespace motor460::explain {

// A table figure, or an exact product of them, in six significant digits.
std::string num(double value);

// A figure below `limit`, as num writes it where that shows it below, else
// in as many more digits as it takes.
std::string num_below(double value, double limit);
// Both, `between` them, in the digits num_below takes for the value: the
// limit is never shown in the figures of a value below it.
std::string num_apart(double value, std::string_view between, double limit);

// A stored 32-bit figure in the fewest digits that name it alone, so that
// rounding what is shown gives what the reports show.
std::string exact(float value);

// The lines of a working: a step and, in brackets at its end, its source.
class lines {
public:
    void add(std::string_view text, std::string_view source);
    // Report lines, each ended by '\n', as they stand.
    void add_report(std::string_view text);
    [[nodiscard]] std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace motor460::explain
