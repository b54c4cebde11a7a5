// A sized schedule through LibreOffice Calc, as a user takes it: Calc opens
// the CSV and saves it as .xlsx, opens that and saves it as CSV again. Every
// result cell must read back as the program wrote it. The same table without
// the inch marks must not, or the test would not see the fault it guards.
// A `;` list goes the same way through a German Calc, every figure back as
// the same number with its decimal comma; written with points it must not.
#include "process/run_binary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace {

namespace fs = std::filesystem;

using table = std::vector<std::vector<std::string>>;

// A field as read, and whether it was quoted: Calc's export told to quote
// every text cell leaves a number bare.
struct csv_cell {
    std::string text;
    bool quoted = false;
};

using csv_rows = std::vector<std::vector<csv_cell>>;

// CSV as RFC 4180 has it, with `separator` between fields, independent of the
// program's own reader; a byte-order mark at the start is dropped, an empty
// line is a row of none.
csv_rows read_csv(std::string_view text, char separator) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    csv_rows rows;
    std::vector<csv_cell> row;
    csv_cell field;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field.text += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field.text += c;
            }
        } else if (c == '"') {
            quoted = true;
            field.quoted = true;
            any = true;
        } else if (c == separator) {
            row.push_back(field);
            field = {};
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (any || !field.text.empty()) {
                row.push_back(field);
            }
            rows.push_back(row);
            row.clear();
            field = {};
            any = false;
            i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 1 : 0;
        } else {
            field.text += c;
            any = true;
        }
    }
    if (any || !field.text.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

table texts(const csv_rows& rows) {
    table cells;
    for (const auto& row : rows) {
        cells.emplace_back();
        for (const csv_cell& c : row) {
            cells.back().push_back(c.text);
        }
    }
    return cells;
}

table parse_csv(std::string_view text, char separator = ',') {
    return texts(read_csv(text, separator));
}

std::string csv_field(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        return value;
    }
    std::string text = "\"";
    for (const char c : value) {
        text += c;
        if (c == '"') {
            text += '"';
        }
    }
    return text + "\"";
}

std::string to_csv(const table& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += (i > 0 ? "," : "") + csv_field(row[i]);
        }
        text += "\r\n";
    }
    return text;
}

std::string read_whole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_whole(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The folder of this test's files and of Calc's own profiles, under the
// build tree, so that no profile of the machine's users is read or changed.
const fs::path work = MOTOR460_SHEET_DIR;

// A user's Calc: the locale it is set to, which decides the decimal mark it
// saves numbers with, and the CSV filter's options on opening and saving.
struct calc_user {
    std::string locale;
    std::string open_options;
    std::string save_options;
    char separator;
};

// Calc's CSV filter: separator, double quotes, UTF-8, from line 1, standard
// cell formats, the language the numbers are read in, quoted fields not
// forced to text and special numbers (dates among them) detected, as a user
// opening the file gets it; on export the cells as shown.
constexpr std::string_view csv_filter = "Text - txt - csv (StarCalc)";

// Comma, en-US; on export quoted only where CSV needs it.
const calc_user american{"en-US", "44,34,76,1,,1033,false,true,true",
                         "44,34,76,1,,1033,false,true,true", ','};

// Semicolon, de-DE (1031), the decimal comma read and written. On export
// every text cell is quoted, so that a figure kept as text shows; the
// language there is not used, the locale decides.
const calc_user german{"de-DE", "59,34,76,1,,1031,false,true,true",
                       "59,34,76,1,,1031,true,true,true", ';'};

// The user's own profile, its locale set before Calc first starts it: left
// unset, it follows the environment's.
fs::path profile(const calc_user& user) {
    fs::path folder = work / ("profile-" + user.locale);
    const fs::path settings = folder / "user" / "registrymodifications.xcu";
    if (!fs::exists(settings)) {
        fs::create_directories(settings.parent_path());
        write_whole(settings, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">\n"
                              "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop "
                              "oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\"><value>" +
                                  user.locale + "</value></prop></item>\n</oor:items>\n");
    }
    return folder;
}

// An argv or envp over `words`, ended by a null pointer.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> list;
    list.reserve(words.size() + 1);
    for (std::string& w : words) {
        list.push_back(w.data());
    }
    list.push_back(nullptr);
    return list;
}

// Runs soffice headless as `user` with `args`, its output into `log`, HOME
// in the work folder; the exit status, or -1 when it could not be started.
int soffice(const calc_user& user, const std::vector<std::string>& args, const fs::path& log) {
    std::vector<std::string> words{"soffice",
                                   "-env:UserInstallation=file://" + profile(user).string(),
                                   "--headless", "--norestore", "--nolockcheck"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(words);
    std::vector<std::string> env_words{"HOME=" + work.string()};
    for (char** e = environ; *e != nullptr; ++e) {
        if (!std::string_view(*e).starts_with("HOME=")) {
            env_words.emplace_back(*e);
        }
    }
    std::vector<char*> envp = pointers(env_words);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "soffice", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// `name`.csv from the work folder through `user`'s Calc to .xlsx and back to
// CSV, as it reads.
csv_rows through_calc(const std::string& name, const std::string& csv, const calc_user& user) {
    const fs::path in = work / (name + ".csv");
    const fs::path xlsx_dir = work / "xlsx";
    const fs::path back_dir = work / "back";
    const fs::path log = work / (name + ".log");
    fs::remove(xlsx_dir / (name + ".xlsx"));
    fs::remove(back_dir / (name + ".csv"));
    fs::remove(log);
    write_whole(in, csv);
    const std::string filter = std::string(csv_filter) + ":";
    const int to_xlsx = soffice(user,
                                {"--infilter=" + filter + user.open_options, "--convert-to", "xlsx",
                                 "--outdir", xlsx_dir.string(), in.string()},
                                log);
    if (to_xlsx == -1) {
        ADD_FAILURE() << "soffice cannot be started: install libreoffice-calc-nogui";
        return {};
    }
    const int to_csv = soffice(user,
                               {"--convert-to", "csv:" + filter + user.save_options, "--outdir",
                                back_dir.string(), (xlsx_dir / (name + ".xlsx")).string()},
                               log);
    const fs::path back = back_dir / (name + ".csv");
    if (to_xlsx != 0 || to_csv != 0 || !fs::exists(back)) {
        ADD_FAILURE() << "Calc did not convert " << name << ":\n" << read_whole(log);
        return {};
    }
    return read_csv(read_whole(back), user.separator);
}

const std::array<std::string, 15> result_names{
    "fla_a",          "conductor",      "conduit",
    "starter",        "vd_v",           "vd_pct",
    "future_hp",      "future_starter", "future_conductor",
    "future_conduit", "future_fla_a",   "future_vd_v",
    "future_vd_pct",  "basis",          "result",
};

struct difference {
    std::size_t row;
    std::string column;
    std::string written;
    std::string read_back;
};

std::string cell(const table& t, std::size_t row, std::size_t column) {
    return row < t.size() && column < t[row].size() ? t[row][column] : std::string{};
}

// The result cells, and the header, that Calc gave back otherwise.
std::vector<difference> differences(const table& written, const table& read_back) {
    std::vector<difference> found;
    const std::vector<std::string>& header = written.front();
    for (std::size_t r = 0; r < std::max(written.size(), read_back.size()); ++r) {
        for (std::size_t c = 0; c < header.size(); ++c) {
            const bool result = std::find(result_names.begin(), result_names.end(), header[c]) !=
                                result_names.end();
            if ((r == 0 || result) && cell(written, r, c) != cell(read_back, r, c)) {
                found.push_back({r, header[c], cell(written, r, c), cell(read_back, r, c)});
            }
        }
    }
    return found;
}

// `text` as a number written with the decimal `mark`: digits, at most one
// mark and a leading minus, nothing else, so that 0.242 is none to a comma.
std::optional<double> figure(std::string_view text, char mark) {
    std::string plain;
    bool digits = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            plain += c;
        } else if (c == mark && plain.find('.') == std::string::npos) {
            plain += '.';
        } else if (c == '-' && i == 0) {
            plain += c;
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    if (!digits || std::from_chars(plain.data(), plain.data() + plain.size(), value).ptr !=
                       plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

// Every cell that Calc, saving text quoted, gave back otherwise: a figure
// read with `mark` must come back a number of the same value, whatever
// digits Calc shows it with (3,0 as 3); any other cell as written.
std::vector<difference> figure_differences(const table& written, const csv_rows& read_back,
                                           char mark) {
    std::vector<difference> found;
    const std::vector<std::string>& header = written.front();
    for (std::size_t r = 0; r < std::max(written.size(), read_back.size()); ++r) {
        for (std::size_t c = 0; c < header.size(); ++c) {
            const std::string wrote = cell(written, r, c);
            const csv_cell back =
                r < read_back.size() && c < read_back[r].size() ? read_back[r][c] : csv_cell{};
            const std::optional<double> number = figure(wrote, mark);
            if (number ? back.quoted || figure(back.text, mark) != number : back.text != wrote) {
                found.push_back({r, header[c], wrote, back.text + (back.quoted ? " (text)" : "")});
            }
        }
    }
    return found;
}

std::string shown(const std::vector<difference>& found) {
    std::ostringstream text;
    for (const difference& d : found) {
        text << "row " << d.row << " " << d.column << ": wrote '" << d.written << "', read '"
             << d.read_back << "'\n";
    }
    return text.str();
}

// A spreadsheet's export: mark, CR LF, quoted fields with delimiters, quotes
// and line ends, blank rows and an empty line, fractional ratings, and motors
// whose minimum or future conduit is each trade size of the catalogue.
const std::string schedule = "\xEF\xBB\xBFTag,Description,HP,Feet\r\n"
                             "P-1,\"Pump, \"\"main\"\"\",5,10\r\n"
                             "P-2,\"Fan\r\nnorth\",5,1500\r\n"
                             ",,,\r\n"
                             "P-3,Fan,3/4 hp,2000 ft\r\n"
                             "P-4,Conveyor,1-1/2,1500\r\n"
                             "\r\n"
                             "P-5,Mixer,10,1500\r\n"
                             "P-6,Mixer,10,2000\r\n"
                             "P-7,Press,25,2000\r\n"
                             ",,,\r\n"
                             "P-8,Press,50,1500\r\n"
                             "P-9,Press,50,2000\r\n"
                             "P-10,Kiln,100,1500\r\n"
                             "P-11,Kiln,100,2000\r\n"
                             "P-12,Crusher,250,1500\r\n"
                             "P-13,Crusher,250,2000\r\n"
                             "P-14,Kiln fan,450,900\r\n"
                             "P-15,Spare,600,100\r\n"
                             "P-16,Pump,25,300\r\n";

// The catalogue's trade sizes, with the mark.
const std::set<std::string> every_conduit{"3/4\"", "1\"",   "1-1/4\"", "1-1/2\"", "2\"",   "3\"",
                                          "2x2\"", "2x3\"", "2x4\"",   "3x3\"",   "3x4\"", "3x5\""};

TEST(Spreadsheet, CalcKeepsEveryResultCell) {
    fs::create_directories(work);
    const fs::path input = work / "motors.csv";
    write_whole(input, schedule);
    const auto sized = motor460_test::run_binary("", {"--schedule", input.string()});
    ASSERT_EQ(sized.status, 1) << sized.err; // P-15 is over 500 hp
    const table written = parse_csv(sized.out);
    ASSERT_FALSE(written.empty());
    // tag, description, hp, feet, 13 results, basis, result.
    ASSERT_EQ(written.front().size(), 19U);

    // The schedule does hold every trade size.
    std::set<std::string> conduits;
    for (const auto& row : written) {
        for (const std::size_t c : {6U, 13U}) {
            if (c < row.size() && !row[c].empty() && row[c] != "conduit" &&
                row[c] != "future_conduit") {
                conduits.insert(row[c]);
            }
        }
    }
    EXPECT_EQ(conduits, every_conduit);

    const std::vector<difference> found =
        differences(written, texts(through_calc("sized", sized.out, american)));
    EXPECT_TRUE(found.empty()) << shown(found);

    // The same table as sized before the marks: Calc turns the sizes into
    // dates and numbers.
    table unmarked = written;
    for (std::size_t r = 1; r < unmarked.size(); ++r) {
        for (const std::size_t c : {6U, 13U}) {
            if (c < unmarked[r].size() && unmarked[r][c].ends_with('"')) {
                unmarked[r][c].pop_back();
            }
        }
    }
    const std::vector<difference> old =
        differences(unmarked, texts(through_calc("unmarked", to_csv(unmarked), american)));
    EXPECT_TRUE(
        std::any_of(old.begin(), old.end(), [](const difference& d) { return d.written == "3/4"; }))
        << "Calc kept 3/4 as written; the test no longer sees the fault:\n"
        << shown(old);
}

// A list as a spreadsheet in a German locale saves it: semicolons, CR LF,
// decimal commas in the ratings, umlauts in UTF-8 after the mark.
const std::string german_schedule = "\xEF\xBB\xBFTag;Beschreibung;HP;Feet\r\n"
                                    "P-1;Kühlwasserpumpe;7,5;150\r\n"
                                    "P-2;Lüfter;1,5;80\r\n"
                                    "P-3;Presse;25;1200\r\n"
                                    "P-4;Mühle;0,75;40\r\n";

// `list` sized on the NEC's tables with `mark`, the comma a `;` list gets
// unasked or points asked for, as the program wrote it, and what a German
// Calc gave back otherwise.
struct german_round_trip {
    table written;
    std::vector<difference> found;
};

german_round_trip through_german_calc(const std::string& name, const std::string& list, char mark) {
    const fs::path input = work / (name + "-input.csv");
    write_whole(input, list);
    std::vector<std::string> args{"--schedule", input.string(), "--code", "nec2023"};
    if (mark == '.') {
        args.insert(args.end(), {"--decimal", "point"});
    }
    const auto sized = motor460_test::run_binary("", args);
    EXPECT_EQ(sized.status, 0) << sized.err;
    german_round_trip trip{parse_csv(sized.out, ';'), {}};
    if (!trip.written.empty()) {
        trip.found = figure_differences(trip.written, through_calc(name, sized.out, german), mark);
    }
    return trip;
}

TEST(Spreadsheet, GermanCalcReadsEveryFigureAsWritten) {
    fs::create_directories(work);
    const german_round_trip commas = through_german_calc("german", german_schedule, ',');
    ASSERT_FALSE(commas.written.empty());
    // 7.5 hp at 460 V is 11 A in the NEC's table; the disconnect 115% of it.
    const std::vector<std::string>& header = commas.written.front();
    const auto disconnect = static_cast<std::size_t>(
        std::find(header.begin(), header.end(), "disconnect_a") - header.begin());
    EXPECT_EQ(cell(commas.written, 1, disconnect), "12,65");
    EXPECT_TRUE(commas.found.empty()) << shown(commas.found);

    // Written with points, German Calc takes a figure such as 0.242 for 242,
    // the point grouping thousands, and keeps one such as 7.64 as text.
    std::string pointed = german_schedule;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const german_round_trip points = through_german_calc("german-points", pointed, '.');
    EXPECT_TRUE(std::any_of(points.found.begin(), points.found.end(),
                            [](const difference& d) { return figure(d.written, '.').has_value(); }))
        << "German Calc kept every figure written with points; the test no longer sees the "
           "fault:\n"
        << shown(points.found);
}

} // namespace
