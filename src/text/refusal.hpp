#pragma once

// Why something asked for cannot be had, as one value everywhere: its words
// and its kind; and `expected`, the thing itself or that refusal. The words
// are plain sentences; line ends, bells, prefixes and exit statuses are each
// front end's own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace motor460 {

enum class refusal_kind : std::uint8_t {
    unusable,       // a value given cannot be used: a number, a cell, a record
    above_range,    // a number given lies above its limits
    below_range,    // a number given lies below its limits
    usage,          // an option or a setting cannot be taken as given
    too_large,      // no conductor of the catalogue carries the circuit
    fault,          // a range fault that nothing given in range meets
    fp_fault,       // a floating-point failure of the sizing
    input_ended,    // the input ended before what was asked for was complete
    output_refused, // the output refused a write; the words are its reason
};

class refusal {
public:
    // Words that outlive the refusal: a literal, or a text its source keeps.
    refusal(refusal_kind kind, std::string_view words) : kind_(kind), words_(words) {}
    refusal(refusal_kind kind, const char* words) : refusal(kind, std::string_view(words)) {}
    // Words of its own.
    refusal(refusal_kind kind, std::string words)
        : kind_(kind), own_(std::make_unique<std::string>(std::move(words))), words_(*own_) {}

    // Held apart, so that a refusal that lends its words, the one a hot path
    // meets, is as cheap to pass and to drop as a view.
    refusal(const refusal& other)
        : kind_(other.kind_),
          own_(other.own_ ? std::make_unique<std::string>(*other.own_) : nullptr),
          words_(own_ ? std::string_view(*own_) : other.words_) {}
    refusal& operator=(const refusal& other) {
        if (this != &other) {
            *this = refusal(other);
        }
        return *this;
    }
    refusal(refusal&&) noexcept = default;
    refusal& operator=(refusal&&) noexcept = default;
    ~refusal() = default;

    [[nodiscard]] refusal_kind kind() const { return kind_; }
    [[nodiscard]] std::string_view words() const { return words_; }
    // True for a value the user gave that cannot be used, whatever the reason.
    [[nodiscard]] bool unusable() const {
        return kind_ == refusal_kind::unusable || kind_ == refusal_kind::above_range ||
               kind_ == refusal_kind::below_range;
    }

private:
    refusal_kind kind_;
    std::unique_ptr<std::string> own_;
    std::string_view words_; // into own_ where it has its own
};

// The value, or why there is none.
template <class T> class [[nodiscard]] expected {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a value is its own answer
    expected(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    // NOLINTNEXTLINE(google-explicit-constructor): so is a refusal
    expected(refusal why) : held_(std::in_place_index<1>, std::move(why)) {}

    [[nodiscard]] bool has_value() const { return held_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] T& value() { return std::get<0>(held_); }
    [[nodiscard]] const T& value() const { return std::get<0>(held_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    [[nodiscard]] const refusal& error() const { return std::get<1>(held_); }

private:
    std::variant<T, refusal> held_;
};

// A value held where it lives.
template <class T> class [[nodiscard]] expected<T&> {
public:
    // NOLINTNEXTLINE(google-explicit-constructor)
    expected(T& value) : held_(std::in_place_index<0>, &value) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    expected(refusal why) : held_(std::in_place_index<1>, std::move(why)) {}

    [[nodiscard]] bool has_value() const { return held_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] T& value() const { return *std::get<0>(held_); }
    T& operator*() const { return value(); }
    T* operator->() const { return &value(); }
    [[nodiscard]] const refusal& error() const { return std::get<1>(held_); }

private:
    std::variant<T*, refusal> held_;
};

// Done, or why not.
template <> class [[nodiscard]] expected<void> {
public:
    expected() = default;
    // NOLINTNEXTLINE(google-explicit-constructor)
    expected(refusal why) : why_(std::move(why)) {}

    [[nodiscard]] bool has_value() const { return !why_.has_value(); }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] const refusal& error() const { return *why_; }

private:
    std::optional<refusal> why_;
};

} // namespace motor460
