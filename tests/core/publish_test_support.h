/*
 * Helpers for the publishing tests. StrictJson is a recursive-descent checker that walks one
 * string_view with a single cursor and a nesting counter; it is used only through its static
 * valid. ScratchFolder makes a uniquely named temporary folder and removes it with everything
 * inside when it is destroyed. writeText and readText move whole files as raw bytes, with
 * writeText creating missing parent folders first. run captures a shell command's standard output
 * through popen, and shellQuoted wraps a string in single quotes for such commands.
 */
#pragma once
// Helpers of the publishing tests: a strict JSON checker, scratch folders and small files.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tabrix::testing {

// Accepts exactly the JSON grammar (RFC 8259): one value, strings with valid escapes and no raw
// control characters, valid UTF-8, nothing after the value.
class StrictJson {
  public:
    // Whitespace is skipped around exactly one value, so " [1] " passes while "[1] x" fails. On
    // failure, why receives the last message plus the cursor offset; for example, "nul" gives "bad
    // literal at 0".
    static bool valid(std::string_view text, std::string* why = nullptr) {
        StrictJson p(text);
        p.ws();
        bool ok = p.value();
        p.ws();
        if (ok && p.i_ != text.size()) ok = p.fail("text after the value");
        if (!ok && why) *why = p.why_ + " at " + std::to_string(p.i_);
        return ok;
    }

  private:
    explicit StrictJson(std::string_view t) : t_(t) {}
    // It returns false so that callers can write "return fail(...)". Each call overwrites the
    // previous message.
    bool fail(const char* w) {
        why_ = w;
        return false;
    }
    bool eof() const { return i_ >= t_.size(); }
    // Past the end it returns '\0', which matches no case or digit range, so the callers need no
    // bounds checks of their own.
    char peek() const { return eof() ? '\0' : t_[i_]; }
    void ws() {
        while (!eof() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }
    // substr stops at the end of the text, so a truncated literal simply compares unequal.
    bool lit(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) return fail("bad literal");
        i_ += w.size();
        return true;
    }
    bool value() {
        // Nesting deeper than 200 values is rejected. depth_ is decremented on the normal path so
        // that sibling values do not add up.
        if (++depth_ > 200) return fail("too deep");
        bool ok;
        // Anything that is not a structural or literal start, end of text included, goes to
        // number, which reports "value expected".
        switch (peek()) {
        case '{':
            ok = object();
            break;
        case '[':
            ok = array();
            break;
        case '"':
            ok = string();
            break;
        case 't':
            ok = lit("true");
            break;
        case 'f':
            ok = lit("false");
            break;
        case 'n':
            ok = lit("null");
            break;
        default:
            ok = number();
        }
        --depth_;
        return ok;
    }
    bool object() {
        ++i_;
        ws();
        // "{}" is accepted. After a comma the loop demands another key, so {"a":1,} fails with
        // "key expected".
        if (peek() == '}') return ++i_, true;
        for (;;) {
            ws();
            // string() runs only when a quote is seen. A failure inside it is overwritten with
            // "key expected".
            if (peek() != '"' || !string()) return fail("key expected");
            ws();
            if (peek() != ':') return fail("colon expected");
            ++i_;
            ws();
            if (!value()) return false;
            ws();
            if (peek() == ',')
                ++i_;
            else if (peek() == '}')
                return ++i_, true;
            else
                return fail("comma or } expected");
        }
    }
    bool array() {
        ++i_;
        ws();
        // "[]" is accepted, while "[1,]" fails inside value with "value expected".
        if (peek() == ']') return ++i_, true;
        for (;;) {
            ws();
            if (!value()) return false;
            ws();
            if (peek() == ',')
                ++i_;
            else if (peek() == ']')
                return ++i_, true;
            else
                return fail("comma or ] expected");
        }
    }
    bool number() {
        const size_t start = i_;
        if (peek() == '-') ++i_;
        // A leading zero stands alone. For "01", number stops after the 0, and valid then reports
        // "text after the value".
        if (peek() == '0')
            ++i_;
        else if (peek() >= '1' && peek() <= '9')
            while (peek() >= '0' && peek() <= '9')
                ++i_;
        else
            return fail("value expected");
        if (peek() == '.') {
            ++i_;
            if (!(peek() >= '0' && peek() <= '9')) return fail("digit expected");
            while (peek() >= '0' && peek() <= '9')
                ++i_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++i_;
            if (peek() == '+' || peek() == '-') ++i_;
            if (!(peek() >= '0' && peek() <= '9')) return fail("digit expected");
            while (peek() >= '0' && peek() <= '9')
                ++i_;
        }
        return i_ > start;
    }
    bool string() {
        ++i_;
        while (!eof()) {
            const unsigned char c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') return ++i_, true;
            // Bytes below 0x20 must be escaped, so a raw tab or line feed in a string fails.
            if (c < 0x20) return fail("raw control character in a string");
            if (c == '\\') {
                ++i_;
                const char e = peek();
                if (e == 'u') {
                    // Four hex digits must follow "u". Past the end 'x' is tested instead, so a
                    // truncated escape fails. Adding 5 skips the "u" and its four digits.
                    for (int k = 1; k <= 4; ++k)
                        if (!std::isxdigit(static_cast<unsigned char>(i_ + k < t_.size() ? t_[i_ + k] : 'x')))
                            return fail("bad \\u escape");
                    i_ += 5;
                } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos && e != '\0') {
                    ++i_;
                } else {
                    return fail("bad escape");
                }
                continue;
            }
            if (c < 0x80) {
                ++i_;
                continue;
            }
            // The lead byte sets the sequence length: 0xC2–0xDF means 2, 0xE0–0xF4 means 3 or 4,
            // and continuation bytes and 0xC0–0xC1 give 0. For example, "é" is C3 A9: n is 2, and
            // A9 masked with 0xC0 is 0x80.
            const int n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
            // It checks that the whole sequence fits before any continuation byte is read.
            if (n == 0 || i_ + n > t_.size()) return fail("bad UTF-8");
            for (int k = 1; k < n; ++k)
                if ((static_cast<unsigned char>(t_[i_ + k]) & 0xC0) != 0x80) return fail("bad UTF-8");
            i_ += n;
        }
        return fail("unterminated string");
    }

    // A view into the caller's text, not a copy. It stays valid because the parser lives only
    // inside valid.
    std::string_view t_;
    // The read position, which is also reported in why.
    size_t i_ = 0;
    int depth_ = 0;
    std::string why_;
};

// A folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
  public:
    // The name joins the process id with a random number, so parallel test processes and several
    // folders in one process get different paths.
    ScratchFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("tabrix-publish-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so that only one object removes the folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The folder with a trailing "/", or a path below it.
    std::string str(const std::string& below = {}) const { return path_.string() + "/" + below; }

  private:
    std::filesystem::path path_;
};

// Missing parent folders are created first. The bytes are written without newline translation, and
// the temporary stream is closed at the end of the statement.
inline void writeText(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened yields an empty string.
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs a shell command and returns what it printed on standard output.
inline std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    // If popen fails, the output is empty and *status is left untouched.
    if (!p) return out;
    char buf[4096];
    size_t n;
    // Output is read in 4096-byte chunks until end of file. pclose then waits for the command, and
    // its wait status is stored when status is given.
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int st = ::pclose(p);
    if (status) *status = st;
    return out;
}

// Each embedded quote becomes '\'' (close, escaped quote, reopen), so it's becomes 'it'\''s'.
inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace tabrix::testing
