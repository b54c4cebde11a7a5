#pragma once

// A file of a test's own, written whole in binary and removed when it ends.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace motor460_test {

// `name` in UTF-8, as the program takes it on every platform.
class stored_file {
public:
    stored_file(std::string name, const std::string& bytes)
        : name_(std::move(name)), path_(std::u8string(name_.begin(), name_.end())) {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    stored_file(const stored_file&) = delete;
    stored_file& operator=(const stored_file&) = delete;
    stored_file(stored_file&&) = delete;
    stored_file& operator=(stored_file&&) = delete;
    ~stored_file() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    std::string name_;
    std::filesystem::path path_;
};

} // namespace motor460_test
