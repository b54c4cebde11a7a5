// The page's calls into the program: values in, values out, nothing kept
// between calls.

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

val size_motor(const std::string& hp, const std::string& feet) {
    const motor460::motor_answer answer = motor460::answer_motor(hp, feet);
    val result = val::object();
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
    return result;
}

// `input` a Uint8Array: a byte-order mark and bytes that are not UTF-8 reach
// the schedule as the command line would read them from the file.
val size_schedule(const val& input, const std::string& name, unsigned preview_records) {
    const auto data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(input);
    const motor460::schedule_answer answer = motor460::answer_schedule(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), name,
        preview_records);
    val result = val::object();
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

} // namespace

EMSCRIPTEN_BINDINGS(motor460) {
    emscripten::function("sizeMotor", &size_motor);
    emscripten::function("sizeSchedule", &size_schedule);
}
