// --help: the usage, the schedule's forms and each basis' settings, columns
// and modes, in lines of at most 77 columns.

#include "cli/help.hpp"

#include "basis/record.hpp"
#include "basis/request.hpp"
#include "cli/feeder_options.hpp"
#include "cli/list_options.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace motor460 {

namespace {

// Builds the --help text as one string, from fixed paragraphs and from tables: the motor columns,
// the list and feeder options, and each basis' entry. A row added to a table therefore appears in
// the help by itself. help_text joins the parts in reading order, with wrapped breaking running
// text into lines and padded lining up the options. The order of the bases matters: the first is
// called the default, the second supplies the example words, and the first with settings is
// introduced by the --code lines.
constexpr std::size_t widest = 77;     // a lined-up option's text
constexpr std::size_t paragraph = 74;  // a paragraph's lines
constexpr std::size_t option_at = 25;  // where --code's words begin
constexpr std::size_t setting_at = 23; // where a setting's words begin, after its usage

// The result columns are spelled out in this literal, not built from shared_columns, so a column
// renamed or added there has to be changed here by hand. The line breaks are fixed too.
constexpr std::string_view schedule_head =
    "A schedule is a CSV file (FILE - is standard input) whose header names a\n"
    "horsepower and a length column. The header is the first of the first 20\n"
    "rows that names a horsepower column; the rows above it, a title, are\n"
    "copied as they stand. Every record is written to standard output with the\n"
    "minimum and future-upgrade sizing added: fla_a, conductor, conduit,\n"
    "starter, vd_v, vd_pct, future_hp, future_starter, future_conductor,\n"
    "future_conduit, future_fla_a, future_vd_v, future_vd_pct, basis (what the\n"
    "record was sized by) and result; conduit sizes with the inch mark (3/4\").\n"
    "Blank rows stay blank. Result columns in the input are replaced when all of\n"
    "them are there (a sized file, also one without basis), else refused.\n"
    "The file may be UTF-8, with or without a byte-order mark, or UTF-16 LE or\n"
    "BE with its mark (\"Unicode Text\"), which is written as UTF-8 with a mark;\n"
    "its line ends LF, CR LF or CR alone, the output keeping the header's. A\n"
    "workbook (xlsx, ods, xls) is refused: save it as CSV.\n"
    "\n";

constexpr std::string_view motor_forms =
    "Horsepower: 0 to 500, as 7.5, 3/4, 1-1/2 or 1 1/2, optionally with hp.\n"
    "Length: whole feet, 10 to 5000, optionally with ft or '.\n"
    "A file separated by ; or tabs writes decimal commas (7,5), in every number\n"
    "column, and gets its figures back with them; one separated by commas\n"
    "keeps points.\n"
    "\n";

// Begins with a line end, which sets it apart from the last basis' lines before it.
constexpr std::string_view schedule_statuses =
    "\n"
    "Exit status: 0 every record sized; 1 some record has an error, and standard\n"
    "error says how many and where the first is; 2 the run could not be\n"
    "completed (empty or bad input file, failed output, usage error).\n";

// Words in lines of at most `width` columns: the first after `first`, the
// others after `indent`.
std::string wrapped(std::string_view text, std::string_view first, std::string_view indent,
                    std::size_t width) {
    // `first` is part of the first line and `indent` of the others, so both count towards the
    // width.
    std::string lines(first);
    std::size_t line_start = 0;
    bool line_empty = true;
    while (!text.empty()) {
        // Without a further blank, find gives npos: substr then takes the whole rest, and the
        // prefix removed below is the whole text, which ends the loop.
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The 1 is the blank before the word. At width 74 a line of 70 still takes a word of three
        // letters (70 + 1 + 3 = 74), while one of four starts a new line. A line without a word
        // yet takes its word whatever the length, so an overlong word stands whole.
        if (!line_empty && lines.size() - line_start + 1 + word.size() > width) {
            lines += '\n';
            line_start = lines.size();
            lines += indent;
            line_empty = true;
        }
        if (!line_empty) {
            lines += ' ';
        }
        lines += word;
        line_empty = false;
    }
    return lines + '\n';
}

std::string padded(std::string_view text, std::size_t at) {
    std::string line(text);
    // At least two blanks always follow the text. With `at` 23, a text of 20 gets three blanks and
    // ends at 23; one of 22 gets two and runs on to 24. The test also keeps the unsigned
    // subtraction from wrapping when the text is longer than `at`.
    line.append(text.size() + 2 > at ? 2 : at - text.size(), ' ');
    return line;
}

// "  --hp-column NAME    the horsepower column is the one named NAME", the
// texts lined up two blanks after the longest option.
std::string column_option_lines(std::span<const input_column> columns) {
    // Two passes: the first picks the columns that have an option and finds the widest, the second
    // writes them. "--hp-column NAME" is 16 characters, so if it is the longest, the words begin
    // 18 after the indent. The pointers refer into the caller's span.
    std::vector<const input_column*> named;
    std::size_t longest = 0;
    for (const input_column& column : columns) {
        if (!column.option.empty()) {
            named.push_back(&column);
            longest = std::max(longest, column.option.size() + std::string_view(" NAME").size());
        }
    }
    std::string lines;
    for (const input_column* column : named) {
        lines += "  " + padded(std::string(column->option) + " NAME", longest + 2) + "the " +
                 std::string(column->what) + " column is the one named NAME\n";
    }
    return lines;
}

std::string usage_lines(std::span<const basis_entry> bases) {
    std::string lines = "Usage: motor460                      the interactive calculator\n"
                        "       motor460 --schedule FILE [--hp-column NAME] [--feet-column NAME]\n"
                        "                                     size every motor of a CSV schedule\n"
                        "       motor460 --explain HP FEET    show how one motor is sized, step "
                        "by step\n";
    std::vector<std::string_view> feeders;
    for (const basis_entry& entry : bases) {
        // A basis without a feeder sizer is left out of the --code choices, and if no basis has
        // one, the --feeder usage is not printed at all.
        if (entry.make_feeder != nullptr) {
            feeders.push_back(entry.code);
        }
    }
    if (!feeders.empty()) {
        const auto code = [](std::string_view c) { return c; };
        // The options that do not fit go on a line of their own.
        constexpr std::size_t width = 77;
        std::string line =
            "       motor460 --code " + word_list(feeders, code, "|", "|") + " --feeder FEET FILE";
        for (const feeder_option& row : feeder_options) {
            std::string option = " [";
            option += row.name;
            option += " ";
            option += row.value;
            option += "]";
            // An option is moved whole, never split at its inner blank. " [--feeder-max-drop PCT]"
            // is 24 characters, so it stays only on a line of at most 53.
            if (line.size() + option.size() > width) {
                lines += line + "\n";
                // The option brings its own leading blank, which adds to this indent.
                line = "               ";
            }
            line += option;
        }
        lines += line +
                 "\n                                     size the feeders of a schedule's motors\n";
    }
    return lines + "       motor460 --help (or -h) | --version\n\n";
}

// The example of option words: the code of the basis after the default, and
// the first word among its settings' values.
std::string option_words(std::span<const basis_entry> bases) {
    std::string such_as;
    // Skips the default basis; on an empty list the offset has to be 0, as subspan may not start
    // past the end. The break at the end of the body stops after this one basis.
    for (const basis_entry& entry : bases.subspan(bases.empty() ? 0 : 1)) {
        for (const setting_row& row : entry.settings) {
            for (const setting_choice& choice : row.choices()) {
                // A value with no small letter, such as a plain number, would not show that words
                // are taken in any case, so it is passed over. If no value qualifies, such_as
                // stays empty and the sentence reads on without an example.
                const bool word = std::any_of(choice.value.begin(), choice.value.end(),
                                              [](char c) { return c >= 'a' && c <= 'z'; });
                if (word && such_as.empty()) {
                    such_as = ", such as " + std::string(entry.code) + " or " + choice.value + ",";
                }
            }
        }
        break;
    }
    return wrapped("Option words" + such_as +
                       " are taken in any case, with spaces, - and . ignored.",
                   "", "", paragraph);
}

// The headings each column is read from, and the options on reading a list.
std::string heading_lines(std::span<const basis_entry> bases) {
    std::string text = "Headings, in any case, with spaces, _ and - alike:";
    // Gathers the motor's columns and then each basis' own, so that one numbering decides the
    // separators: a blank before the first column, a semicolon before the others, and commas
    // between the headings of one column.
    std::vector<const input_column*> columns;
    columns.reserve(motor_columns.size());
    for (const input_column& column : motor_columns) {
        columns.push_back(&column);
    }
    for (const basis_entry& entry : bases) {
        for (const input_column& column : entry.columns) {
            columns.push_back(&column);
        }
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const input_column& column = *columns[i];
        text += i == 0 ? " " : "; ";
        text += std::string(column.name);
        for (const std::string_view also : column.also) {
            text += ", " + std::string(also);
        }
    }
    text += ". A unit may follow a heading in parentheses or brackets or after a comma "
            "(Length (ft), Ambient [F]); an ambient's is the unit of the values that give none. "
            "Standard error says which heading each column was read from where it is not the "
            "column's own name, and names every heading that looks like a column's but is not "
            "read.";
    std::string lines = wrapped(text, "", "", paragraph);
    std::size_t longest = 0;
    for (const list_option& row : list_options) {
        // The width has to be known before the first line is written, hence a loop of its own. An
        // option without a value is padded to the same column as the rest.
        longest = std::max(longest, row.name.size() + 1 + row.value.size());
    }
    for (const list_option& row : list_options) {
        // Appended a piece at a time: g++ -O3 misreads a literal plus a
        // string as an overlapping copy.
        std::string usage(row.name);
        if (!row.value.empty()) {
            usage += ' ';
            usage += row.value;
        }
        lines += "  ";
        lines += padded(usage, longest + 2);
        lines += row.help;
        lines += '\n';
    }
    return lines;
}

std::string code_lines(std::span<const basis_entry> bases) {
    std::string text = "size by ";
    // Codes of the bases that have settings, in list order. Only the first is named below, because
    // help_text gives each later one a heading of its own.
    std::vector<std::string_view> with_settings;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        text += i == 0 ? "" : " or by ";
        text += bases[i].words.name;
        text += " (";
        text += bases[i].code;
        text += i == 0 ? ", the default)" : ")";
        if (!bases[i].settings.empty()) {
            with_settings.push_back(bases[i].code);
        }
    }
    text += ", interactively or with --schedule";
    // Ending in "also:" makes this the heading of the settings that help_text writes further on;
    // with no settings to follow, the sentence just closes.
    text += with_settings.empty() ? "." : "; with " + std::string(with_settings.front()) + " also:";
    // The option's label is the first line's start and counts towards its width, and the following
    // lines are indented to the same column, 25.
    return wrapped(text, padded("  " + std::string(code_option) + " NAME", option_at),
                   std::string(option_at, ' '), widest);
}

// A basis' settings, one a line with its default, then the schedule columns
// that set them, its own paragraph and its column options.
std::string basis_lines(const basis_entry& entry) {
    std::string lines;
    for (const setting_row& row : entry.settings) {
        // A usage too long for the column pushes its words to the right, two blanks after it, and
        // does not take a line of its own.
        lines += "  " + padded(row.usage(), setting_at) + row.help() + " (" + row.shown_default() +
                 ")\n";
    }
    std::vector<const setting_row*> with_column;
    for (const setting_row& row : entry.settings) {
        if (!row.column.empty()) {
            with_column.push_back(&row);
        }
    }
    if (!with_column.empty()) {
        // "raceway (--conduit)" where the names differ.
        const auto named = [](const setting_row* row) {
            // The option a column's name would suggest, with _ turned into -. A column "pf"
            // suggests "--pf"; where that is the setting's name the column stands alone, otherwise
            // the real option follows in parentheses.
            std::string option = "--";
            for (const char c : row->column) {
                option += c == '_' ? '-' : c;
            }
            std::string text(row->column);
            return option == row->name ? text : text + " (" + std::string(row->name) + ")";
        };
        lines += wrapped("A schedule's columns " + word_list(with_column, named, " and ") +
                             " set these for each motor, in the same words; a blank cell keeps "
                             "the option's value.",
                         "  ", "  ", widest);
    }
    // Added as it stands, without wrapping or a line end, so the basis' text must bring its own
    // line breaks; the column options after it start at once. The same holds for help_closing.
    lines += entry.words.schedule_help;
    lines += column_option_lines(entry.columns);
    lines += entry.words.help_closing;
    return lines;
}

std::string explain_lines(std::span<const basis_entry> bases) {
    std::string text = "--explain prints the working of the minimum and future-upgrade sizing "
                       "for one motor: each table row, factor and voltage drop tried, ending in "
                       "the long report;";
    // The arguments whose bad values end in status 1. The bases add theirs after these two, so the
    // list in the sentence is never empty.
    std::vector<std::string_view> unusable{"HP", "FEET"};
    for (const basis_entry& entry : bases) {
        if (!entry.words.explain_help.empty()) {
            text += " ";
            text += entry.words.explain_help;
        }
        if (!entry.words.explain_unusable.empty()) {
            unusable.push_back(entry.words.explain_unusable);
        }
    }
    // Begins with a blank because it follows either the fixed opening or the last basis'
    // explain_help, which are joined without one.
    text += " HP and FEET as in a schedule. Exit status: 0 worked out (also when the conductor "
            "would be too large); 1 " +
            word_list(unusable, [](std::string_view w) { return w; }) +
            " cannot be used; 2 usage error or failed output.";
    return wrapped(text, "", "", paragraph);
}

} // namespace

std::string help_text(std::span<const basis_entry> bases) {
    std::string text = usage_lines(bases);
    text += schedule_head;
    text += column_option_lines(motor_columns);
    text += heading_lines(bases);
    text += option_words(bases);
    text += "\n";
    text += motor_forms;
    text += code_lines(bases);
    // True until a basis with settings has been written. That one needs no heading, as the --code
    // lines have just introduced it; each later one gets its "With --code" line.
    bool first = true;
    for (const basis_entry& entry : bases) {
        // Passes over the basis' whole section, its schedule paragraph, column options and closing
        // included, not just the settings' lines.
        if (entry.settings.empty()) {
            continue;
        }
        if (!first) {
            text += "With --code " + std::string(entry.code) + " also:\n";
        }
        first = false;
        text += basis_lines(entry);
    }
    text += schedule_statuses;
    text += "\n";
    text += explain_lines(bases);
    // Feeder paragraphs come last, after the working's, each set off by an empty line and added
    // unwrapped; a basis without one adds nothing.
    for (const basis_entry& entry : bases) {
        if (!entry.words.feeder_help.empty()) {
            text += "\n";
            text += entry.words.feeder_help;
        }
    }
    return text;
}

} // namespace motor460
