// Formatted writes: conversions rendered, each call's text written at once.

#include "text/writer.hpp"

#include "text/render.hpp"

#include <algorithm>
#include <array>

namespace motor460 {

namespace {

// The text of one call is gathered here and leaves in as few writes as the
// buffer allows: one for every text of this program.
class assembler {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): buffer_, see below
    assembler(byte_sink& sink, std::string_view line_end) : sink_(sink), line_end_(line_end) {}
    assembler(const assembler&) = delete;
    assembler& operator=(const assembler&) = delete;
    assembler(assembler&&) = delete;
    assembler& operator=(assembler&&) = delete;
    ~assembler() = default;

    void add(std::string_view bytes) {
        if (line_end_ != "\n") {
            add_lines(bytes);
            return;
        }
        add_bytes(bytes);
    }

    // False once the sink has refused a write; nothing more is written then.
    bool flush() {
        if (used_ > 0 && written_) {
            written_ = sink_.write({buffer_.data(), used_});
        }
        used_ = 0;
        return written_;
    }

private:
    void add_lines(std::string_view bytes) {
        for (std::size_t end = bytes.find('\n'); end != std::string_view::npos;
             end = bytes.find('\n')) {
            add_bytes(bytes.substr(0, end));
            add_bytes(line_end_);
            bytes.remove_prefix(end + 1);
        }
        add_bytes(bytes);
    }

    void add_bytes(std::string_view bytes) {
        while (!bytes.empty()) {
            if (used_ == buffer_.size()) {
                flush();
            }
            const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
            std::copy_n(bytes.data(), n, buffer_.data() + used_);
            used_ += n;
            bytes.remove_prefix(n);
        }
    }

    byte_sink& sink_;
    std::string_view line_end_;
    bool written_ = true;
    // Not cleared: only the bytes up to used_ are ever read, and clearing it
    // on every call would cost more than the text itself.
    std::array<char, 1024> buffer_;
    std::size_t used_ = 0;
};

} // namespace

bool write_formatted(byte_sink& sink, std::string_view fmt, std::span<const format_arg> args,
                     std::string_view line_end) {
    assembler out(sink, line_end);
    std::size_t next_arg = 0;
    std::size_t i = 0;
    while (i < fmt.size()) {
        const std::size_t percent = fmt.find('%', i);
        if (percent == std::string_view::npos) {
            out.add(fmt.substr(i));
            break;
        }
        out.add(fmt.substr(i, percent - i));
        const auto c = format_detail::parse_conversion(fmt, percent);
        if (c.literal_tail) {
            out.add(fmt.substr(percent));
            break;
        }
        if (c.percent) {
            out.add("%");
        } else if (next_arg < args.size()) {
            const format_arg& a = args[next_arg++];
            render_buffer buffer{};
            switch (c.kind) {
            case arg_kind::text:
                out.add(a.text);
                break;
            case arg_kind::whole:
                out.add(render_u(a.whole, buffer));
                break;
            case arg_kind::number:
                out.add(render_g(a.number, c.digits, buffer));
                break;
            }
        }
        i = c.end;
    }
    return out.flush();
}

} // namespace motor460
