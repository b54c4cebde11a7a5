// The page's calls into the program: values in, values out, nothing kept
// between calls.

#include "web/basis.hpp"
#include "web/motor_answer.hpp"
#include "web/schedule_answer.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// Bytes to the page as they are: a Uint8Array of its own.
val bytes(const std::string& text) {
    return val(emscripten::typed_memory_view(text.size(),
                                             reinterpret_cast<const std::uint8_t*>(text.data())))
        .call<val>("slice");
}

// The page's basis choices: {code, terminals, conduit, pf, maxDrop}, texts.
motor460::page_basis basis_of(const val& choices) {
    const auto text = [&](const char* name) { return choices[name].as<std::string>(); };
    return motor460::read_basis(text("code"), text("terminals"), text("conduit"), text("pf"),
                                text("maxDrop"));
}

val refused_basis(const motor460::page_basis& basis) {
    val result = val::object();
    result.set("basisProblem", basis.problem);
    return result;
}

val size_motor(const std::string& hp, const std::string& feet, const val& choices) {
    const motor460::page_basis basis = basis_of(choices);
    if (!basis.problem.empty()) {
        return refused_basis(basis);
    }
    const motor460::motor_answer answer = motor460::answer_motor(hp, feet, *basis.basis);
    val result = val::object();
    result.set("basisProblem", std::string());
    result.set("hpRefusal", answer.hp_refusal);
    result.set("feetRefusal", answer.feet_refusal);
    val lines = val::array();
    for (const std::string& line : answer.lines) {
        lines.call<void>("push", line);
    }
    result.set("lines", lines);
    val figures = val::object();
    for (const auto& [name, value] : answer.figures) {
        figures.set(std::string(name), value);
    }
    result.set("figures", figures);
    result.set("working", answer.working);
    return result;
}

// `input` a Uint8Array: a byte-order mark and bytes that are not UTF-8 reach
// the schedule as the command line would read them from the file.
val size_schedule(const val& input, const std::string& name, unsigned preview_records,
                  const val& choices) {
    const motor460::page_basis basis = basis_of(choices);
    if (!basis.problem.empty()) {
        return refused_basis(basis);
    }
    const auto data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(input);
    const motor460::schedule_answer answer = motor460::answer_schedule(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), name,
        preview_records, *basis.basis);
    val result = val::object();
    result.set("basisProblem", std::string());
    result.set("status", answer.status);
    result.set("output", bytes(answer.output));
    result.set("messages", answer.messages);
    result.set("records", static_cast<double>(answer.records));
    result.set("motors", static_cast<double>(answer.motors));
    result.set("errorRecords", static_cast<double>(answer.error_records));
    val preview = val::array();
    for (const motor460::preview_record& record : answer.preview) {
        val fields = val::array();
        for (const std::string& field : record.fields) {
            fields.call<void>("push", field);
        }
        val row = val::object();
        row.set("fields", fields);
        row.set("error", record.error);
        preview.call<void>("push", row);
    }
    result.set("preview", preview);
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

// The NEC options' values before the user changes them, as the fields show
// them, and the choices of the lists.
val basis_defaults() {
    val result = val::object();
    result.set("pf", motor460::field_of("--pf").shown);
    result.set("maxDrop", motor460::field_of("--max-drop").shown);
    result.set("terminals", choices(motor460::field_of("--terminals").choices));
    result.set("conduit", choices(motor460::field_of("--conduit").choices));
    return result;
}

EMSCRIPTEN_BINDINGS(motor460) {
    emscripten::function("basisDefaults", &basis_defaults);
    emscripten::function("sizeMotor", &size_motor);
    emscripten::function("sizeSchedule", &size_schedule);
}
