// The page's calls into the program: values in, values out, nothing kept
// between calls.

#include "basis/list/program_bases.hpp"
#include "web/basis.hpp"
#include "web/feeder_answer.hpp"
#include "web/motor_answer.hpp"
#include "web/schedule_answer.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using emscripten::val;

// Bytes to the page as they are: a Uint8Array of its own.
val bytes(const std::string& text) {
    // The view is only a window on the program's own memory, which ends with `text` and may move
    // when that memory grows. "slice" copies the bytes into an array the page can keep.
    return val(emscripten::typed_memory_view(text.size(),
                                             reinterpret_cast<const std::uint8_t*>(text.data())))
        .call<val>("slice");
}

// The page's basis choices: [{option, value}], texts, --code among them.
motor460::page_basis basis_of(const val& choices, bool feeder = false) {
    // Turns the JavaScript array into program values before any rule is applied. Each item needs
    // `option` and `value` as strings; their content is judged by `read_basis`, which gives back a
    // problem and a field for what it refuses.
    std::vector<motor460::page_choice> list;
    const auto n = choices["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
        list.push_back(
            {choices[i]["option"].as<std::string>(), choices[i]["value"].as<std::string>()});
    }
    // `feeder` decides which pointer is filled when there is no problem: `feeder` when true,
    // `basis` when false. The other stays null, so each caller uses only the one it asked for.
    return motor460::read_basis(motor460::program_bases(), list, feeder);
}

// The whole result when the conditions are refused: none of the other keys are set, so the page
// has to look at "basisProblem" before it reads anything else.
val refused_basis(const motor460::page_basis& basis) {
    val result = val::object();
    result.set("basisProblem", basis.problem);
    result.set("basisField", basis.field);
    return result;
}

// The figures' names: [{label, column, future}].
val names_of(const std::vector<motor460::figure_name>& names) {
    // The order of `names` is kept. The column names are copied into `std::string`, which embind
    // turns into a JavaScript string.
    val list = val::array();
    for (const motor460::figure_name& name : names) {
        val item = val::object();
        item.set("label", name.label);
        item.set("column", std::string(name.column));
        item.set("future", std::string(name.future_column));
        list.call<void>("push", item);
    }
    return list;
}

// The columns the user chose for the motor: {hp, feet}, each a heading or
// empty.
motor460::motor_headings headings_of(const val& chosen) {
    return {chosen["hp"].as<std::string>(), chosen["feet"].as<std::string>()};
}

// No bytes are copied: the view points into `data`, which must outlive its use. The callers hold
// the vector in a local until the answer is made.
std::string_view text_of(const std::vector<std::uint8_t>& data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// Conditions come first, then the motor's two fields. A refused basis ends the call before `hp`
// and `feet` are looked at, so the page hears of one kind of problem at a time.
val size_motor(const std::string& hp, const std::string& feet, const val& choices) {
    const motor460::page_basis basis = basis_of(choices);
    // Has to come before `*basis.basis`, which is null when a choice was refused.
    if (!basis.problem.empty()) {
        return refused_basis(basis);
    }
    const motor460::motor_answer answer = motor460::answer_motor(hp, feet, *basis.basis);
    val result = val::object();
    // Set though empty, so that the page can test the same key on a refused and on a sized result.
    result.set("basisProblem", std::string());
    // When either refusal has text, the motor was not sized, and the lines, figures, names,
    // verdict, note and working below go out empty.
    result.set("hpRefusal", answer.hp_refusal);
    result.set("feetRefusal", answer.feet_refusal);
    val lines = val::array();
    for (const std::string& line : answer.lines) {
        lines.call<void>("push", line);
    }
    result.set("lines", lines);
    val figures = val::object();
    // The figures become keys of one object, looked up by column name; if two had the same name,
    // the later would replace the earlier.
    for (const auto& [name, value] : answer.figures) {
        figures.set(std::string(name), value);
    }
    result.set("figures", figures);
    result.set("names", names_of(answer.names));
    result.set("verdict", answer.verdict);
    result.set("note", answer.note);
    result.set("working", answer.working);
    return result;
}

// `input` a Uint8Array: a byte-order mark and bytes that are not UTF-8 reach
// the schedule as the command line would read them from the file.
val size_schedule(const val& input, const std::string& name, unsigned preview_records,
                  const val& choices, const val& chosen) {
    // Without the flag this asks for the sizing basis, along with the columns its schedules may
    // not have, which are handed to the run below.
    const motor460::page_basis basis = basis_of(choices);
    if (!basis.problem.empty()) {
        return refused_basis(basis);
    }
    // Copies the file out of the page's array as numbers, not as text, so that no byte is decoded
    // or replaced on the way.
    const auto data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(input);
    // `list_conditions` is an argument, so it is worked out before the run starts: it sizes a
    // sample motor on this same basis and takes the conditions from its cells. The preview then
    // shows for a record only the conditions that differ from these.
    const motor460::schedule_answer answer =
        motor460::answer_schedule(text_of(data), name, preview_records, *basis.basis, basis.refused,
                                  headings_of(chosen), motor460::list_conditions(*basis.basis));
    val result = val::object();
    result.set("basisProblem", std::string());
    // Status 2 means the run ended early. The counts, summary, names, conditions and preview then
    // keep their empty values, while "header", "hpMissing" and "feetMissing" may tell which
    // columns to choose. With another status those three are cleared and the rest is filled.
    result.set("status", answer.status);
    // Goes out as bytes because the output may carry text that is not UTF-8, which a JavaScript
    // string would not keep.
    result.set("output", bytes(answer.output));
    result.set("messages", answer.messages);
    result.set("headings", answer.headings);
    // The positions and counts cross as doubles, the ordinary JavaScript number, exact for whole
    // numbers up to 2^53.
    result.set("hpField", static_cast<double>(answer.hp_field));
    result.set("feetField", static_cast<double>(answer.feet_field));
    result.set("records", static_cast<double>(answer.records));
    result.set("motors", static_cast<double>(answer.motors));
    result.set("errorRecords", static_cast<double>(answer.error_records));
    result.set("firstErrorLine", static_cast<double>(answer.first_error_line));
    result.set("firstError", answer.first_error);
    result.set("summary", answer.summary);
    result.set("names", names_of(answer.names));
    val header = val::array();
    for (const std::string& heading : answer.header) {
        header.call<void>("push", heading);
    }
    result.set("header", header);
    result.set("title", answer.title);
    result.set("conditions", answer.conditions);
    result.set("hpMissing", answer.hp_missing);
    result.set("feetMissing", answer.feet_missing);
    val preview = val::array();
    // Holds at most `preview_records` rows, whereas the counts above cover the whole list: with 20
    // asked for and 500 records written, "preview" has 20 rows and "records" is 500.
    for (const motor460::preview_record& record : answer.preview) {
        val fields = val::array();
        for (const std::string& field : record.fields) {
            fields.call<void>("push", field);
        }
        val row = val::object();
        row.set("fields", fields);
        row.set("error", record.error);
        row.set("verdict", record.verdict);
        row.set("note", record.note);
        // Each row has names of its own, since a record may be sized on other conditions than the
        // list's. They are empty for a record in error.
        row.set("names", names_of(record.names));
        row.set("conditions", record.conditions);
        preview.call<void>("push", row);
    }
    result.set("preview", preview);
    return result;
}

// The feeder of the schedule `input` (as sizeSchedule takes it, its motor
// from the `chosen` columns) over `feet`.
val size_feeder(const val& input, const std::string& name, const std::string& feet,
                const std::string& max_drop, const val& choices, const val& chosen) {
    // `true` asks for the feeder sizer, so `basis.basis` stays null here and only `basis.feeder`
    // may be used. A basis that cannot size feeders comes back as a problem, caught just below.
    const motor460::page_basis basis = basis_of(choices, true);
    if (!basis.problem.empty()) {
        return refused_basis(basis);
    }
    const auto data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(input);
    const motor460::feeder_answer answer = motor460::answer_feeder(
        text_of(data), name, feet, max_drop, *basis.feeder, basis.refused, headings_of(chosen));
    val result = val::object();
    result.set("basisProblem", std::string());
    // To be read before "status": when either field is refused nothing is run, and the status
    // stays at 0 with no feeders and no messages.
    result.set("feetRefusal", answer.feet_refusal);
    result.set("dropRefusal", answer.drop_refusal);
    result.set("status", answer.status);
    result.set("working", answer.working);
    result.set("messages", answer.messages);
    val feeders = val::array();
    for (const motor460::feeder_card& card : answer.feeders) {
        // An array of pairs, unlike the motor's figures, so that the page keeps the order in which
        // the card lists them.
        val figures = val::array();
        for (const motor460::feeder_figure& figure : card.figures) {
            val item = val::object();
            item.set("label", figure.label);
            item.set("value", figure.value);
            figures.call<void>("push", item);
        }
        val feeder = val::object();
        feeder.set("name", card.name);
        feeder.set("heading", card.heading);
        feeder.set("sized", card.sized);
        feeder.set("note", card.note);
        feeder.set("figures", figures);
        feeders.call<void>("push", feeder);
    }
    result.set("feeders", feeders);
    return result;
}

// A list's choices, {value, label} each, the default first so that the list
// opens on it.
val choices(const std::vector<motor460::setting_choice>& list) {
    val result = val::array();
    for (const motor460::setting_choice& c : list) {
        val choice = val::object();
        choice.set("value", c.value);
        choice.set("label", c.label);
        result.call<void>("push", choice);
    }
    return result;
}

} // namespace

// Every basis, as the page builds its choice of them, the default first:
// [{code, label, short, feeder}].
val basis_codes() {
    // The list's first entry is also the basis `read_basis` falls back on when the choices lack
    // "--code", so the page and the program start from the same default.
    val result = val::array();
    for (const motor460::page_code& c : motor460::page_codes(motor460::program_bases())) {
        val code = val::object();
        code.set("code", c.code);
        code.set("label", c.label);
        code.set("short", c.short_label);
        code.set("feeder", c.sizes_feeders);
        result.call<void>("push", code);
    }
    return result;
}

// Every basis setting, as the page builds its field from it:
// [{code, option, label, shown, takes, choices}].
val basis_settings() {
    val result = val::array();
    for (const motor460::page_setting& s : motor460::page_settings(motor460::program_bases())) {
        val setting = val::object();
        setting.set("code", s.code);
        setting.set("option", s.option);
        setting.set("label", s.label);
        setting.set("shown", s.shown);
        setting.set("takes", s.takes);
        // Nested within the setting, so that one call gives the page all it needs to build the
        // field.
        setting.set("choices", choices(s.choices));
        result.call<void>("push", setting);
    }
    return result;
}

// What the page writes beside the field as the user types; empty when the
// value is taken.
std::string check_setting(const std::string& option, const std::string& value) {
    // The feeder's two fields are no settings of a basis, so they are asked about first;
    // `page_refusal` looks only among the settings of the bases. An empty text returned here still
    // settles the matter: the field is the feeder's and its value is taken. Only no value at all
    // passes the option on.
    if (std::optional<std::string> feeder = motor460::feeder_refusal(option, value)) {
        return *feeder;
    }
    return motor460::page_refusal(motor460::program_bases(), option, value);
}

// The quoted names are what the page calls, so changing one means changing the page's script too;
// the C++ names behind them can change freely. They are registered as the module starts, and the
// page can call them only after that.
EMSCRIPTEN_BINDINGS(motor460) {
    emscripten::function("basisCodes", &basis_codes);
    emscripten::function("basisSettings", &basis_settings);
    emscripten::function("checkSetting", &check_setting);
    emscripten::function("sizeMotor", &size_motor);
    emscripten::function("sizeSchedule", &size_schedule);
    emscripten::function("sizeFeeder", &size_feeder);
}
