// Any bytes, read as a page text the visual editor opens: the runs are canonical, and writing them
// back and reading that again gives the same runs, so confirming a text twice never changes it. The
// bracket-markup and line conversions of the plain editor run over the same bytes.

#include "text/RichText.h"
#include "text/TextConversions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tabrix;

namespace {

[[noreturn]] void finding(const char* what, std::string_view input, const std::string& written) {
    std::fprintf(stderr, "%s\n--- input\n", what);
    std::fwrite(input.data(), 1, input.size(), stderr);
    std::fprintf(stderr, "\n--- written\n");
    std::fwrite(written.data(), 1, written.size(), stderr);
    std::fprintf(stderr, "\n---\n");
    std::abort();
}

void mustBeCanonical(const RichText& runs, std::string_view input) {
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].text.empty()) finding("empty run", input, {});
        if (i > 0 && runs[i].attributes == runs[i - 1].attributes) finding("equal neighbours", input, {});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const RichText runs = HtmlToRichText(input);
    mustBeCanonical(runs, input);
    const std::string html = RichTextToHtml(runs);
    if (runs.empty() != html.empty()) finding("empty text and empty HTML disagree", input, html);
    const RichText again = HtmlToRichText(html);
    if (again != runs) finding("runs changed by writing and reading them", input, html);
    if (RichTextToHtml(again) != html) finding("HTML changed by a second round", input, html);

    // The plain editor's way: markup out and back, line breaks, a plain text wrapped.
    const std::string lines = HtmlBreaksToLines(MarkupToHtml(HtmlToMarkup(input)));
    if (PlainTextToHtml(lines).size() < lines.size()) finding("a wrapped text lost characters", input, lines);
    return 0;
}
