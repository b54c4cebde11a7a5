#pragma once

// Formatted writes whose formats are checked against their arguments when the
// program is built: to a console, to a sink, or as lines.

#include "console/console.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace motor460 {

enum class arg_kind { text, whole, number };

// One argument of a formatted write, already checked against its conversion.
struct format_arg {
    arg_kind kind;
    std::string_view text;
    std::uint16_t whole;
    double number;
};

namespace format_detail {

template <class T> consteval arg_kind kind_of() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::uint16_t>) {
        return arg_kind::whole;
    } else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, float>) {
        return arg_kind::number;
    } else {
        static_assert(std::is_convertible_v<T, std::string_view>,
                      "a text argument must be a string");
        return arg_kind::text;
    }
}

// Reached only when a format and its arguments disagree: not constexpr, so
// the disagreement fails the build.
void format_mismatch();

// One step of the format walk, shared by the compile-time check and the
// runtime writer so the two read a format the same way.
struct conversion {
    std::size_t end;   // index just past the conversion
    arg_kind kind;     // what it takes
    int digits;        // significant digits of a g conversion
    bool percent;      // "%%"
    bool literal_tail; // no conversion: the rest is written as it stands
};

constexpr conversion parse_conversion(std::string_view fmt, std::size_t at) {
    // fmt[at] is the percent sign.
    std::size_t i = at + 1;
    if (i < fmt.size() && fmt[i] == '%') {
        return {i + 1, arg_kind::text, 0, true, false};
    }
    int precision = -1;
    if (i < fmt.size() && fmt[i] == '.') {
        ++i;
        if (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
            precision = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
                precision = precision * 10 + (fmt[i] - '0');
                precision = precision > 99 ? 99 : precision;
                ++i;
            }
        }
    }
    if (i < fmt.size()) {
        const int p = precision < 0 ? 6 : (precision == 0 ? 1 : precision);
        switch (fmt[i]) {
        case 'g':
            return {i + 1, arg_kind::number, p + 1, false, false};
        case 'u':
            return {i + 1, arg_kind::whole, 0, false, false};
        case 's':
            return {i + 1, arg_kind::text, 0, false, false};
        default:
            break;
        }
    }
    return {fmt.size(), arg_kind::text, 0, false, true};
}

template <class... Args> consteval void check(std::string_view fmt) {
    constexpr std::array<arg_kind, sizeof...(Args)> kinds{kind_of<Args>()...};
    std::size_t used = 0;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') {
            continue;
        }
        const conversion c = parse_conversion(fmt, i);
        if (c.literal_tail) {
            break;
        }
        if (!c.percent) {
            if (used >= kinds.size() || kinds[used] != c.kind) {
                format_mismatch();
            }
            ++used;
        }
        i = c.end - 1;
    }
    if (used != kinds.size()) {
        format_mismatch();
    }
}

} // namespace format_detail

// A format text whose conversions are checked against the argument types
// when the program is built.
template <class... Args> struct format_text {
    std::string_view text;
    template <class S>
    consteval format_text(const S& s) // NOLINT(google-explicit-constructor)
        : text(s) {
        format_detail::check<Args...>(text);
    }
};

// One formatted write of a text to a sink; false when the sink refused it.
// Each '\n' of the text is written as `line_end`.
bool write_formatted(byte_sink& sink, std::string_view fmt, std::span<const format_arg> args,
                     std::string_view line_end = "\n");

template <class T> format_arg make_arg(const T& value) {
    constexpr arg_kind kind = format_detail::kind_of<T>();
    if constexpr (kind == arg_kind::whole) {
        return {kind, {}, value, 0.0};
    } else if constexpr (kind == arg_kind::number) {
        return {kind, {}, 0, static_cast<double>(value)};
    } else {
        return {kind, std::string_view(value), 0, 0.0};
    }
}

// One formatted write of the console's own bytes, as they stand; false when
// the channel refused it.
template <class... Args>
bool print_to(console& con, channel where, format_text<std::type_identity_t<Args>...> fmt,
              const Args&... args) {
    const std::array<format_arg, sizeof...(Args)> list{make_arg(args)...};
    return write_formatted(con.sink(where), fmt.text, list);
}

// The same to standard output.
template <class... Args>
bool print(console& con, format_text<std::type_identity_t<Args>...> fmt, const Args&... args) {
    const std::array<format_arg, sizeof...(Args)> list{make_arg(args)...};
    return write_formatted(con.sink(channel::out), fmt.text, list);
}

// Text written as lines, one write a text: each '\n' of it ends a line and
// is written as the writer's line end, so the same sentences serve a console
// ("\r\n"), a working and the page ("\n"). After a refused write nothing
// more is written; the caller asks failed() once its text is out.
class line_writer {
public:
    line_writer(byte_sink& out, std::string_view line_end) : out_(out), line_end_(line_end) {}

    template <class... Args>
    void say(format_text<std::type_identity_t<Args>...> fmt, const Args&... args) {
        if (failed_) {
            return;
        }
        const std::array<format_arg, sizeof...(Args)> list{make_arg(args)...};
        failed_ = !write_formatted(out_, fmt.text, list, line_end_);
    }
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] std::string_view reason() const { return out_.reason(); }

private:
    byte_sink& out_;
    std::string_view line_end_;
    bool failed_ = false;
};

} // namespace motor460
