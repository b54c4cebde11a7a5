// The messages of a list's run turned from the command line's options to
// the page's selects and choices.

#include "web/page_words.hpp"

#include "basis/record.hpp"
#include "basis/request.hpp"

namespace motor460 {

namespace {

// Every `from` in `text` replaced by `to`.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string_view page_name(const basis_entry& entry) {
    return entry.words.page_short.empty() ? entry.words.page_label : entry.words.page_short;
}

std::string page_words(std::string_view text, std::span<const basis_entry> bases) {
    std::string words(text);
    for (const input_column& column : motor_columns) {
        const std::string option(column.option);
        replace_all(words, "; name it with " + option,
                    "; choose the " + std::string(column.what) + " column");
        replace_all(words, " (" + option + ")", "");
    }
    for (const basis_entry& entry : bases) {
        const std::string code = std::string(code_option) + " " + std::string(entry.code);
        const std::string name(page_name(entry));
        replace_all(words, "' needs " + code,
                    "': choose " + name + " to size by this list's condition columns");
        replace_all(words, " and size with " + code, " and choose " + name);
        replace_all(words, code, name);
    }
    return words;
}

} // namespace motor460
