/*
 * Builds the HTML fragment that a page adds to the published player page, for the three page types
 * that show formatted text. Every other type gets an empty string. htmlFragment dispatches on the
 * page type to imageText, menu or templatePage, and each of these wraps its parts in divs with
 * fixed class names. Formatted text passes through htmlText, which turns line feeds into breaks
 * and then filters the result with cleanDialect. Media references pass through mediaBlock, which
 * picks an image, a video or a Flash object by file extension.
 */
#include "publish/HtmlDialect.h"
#include "publish/JsonText.h"
#include "publish/PageData.h"
#include "util/Paths.h"

#include <charconv>

namespace tabrix::publish {

namespace {

// A formatted text of the page as HTML: its markup filtered to the text dialect, its line feeds
// made line breaks, backslashes of paths made slashes and tabs four spaces as in the player data.
std::string htmlText(std::string_view text) {
    std::string t = replaceAll(replaceAll(text, "\\", "/"), "\t", "    ");
    // Br writes each line feed as "</br>", the form used in the player data, and drops carriage
    // returns. Here that form becomes "<br>" before filtering, so "a\r\nb" ends as "a<br>b".
    return cleanDialect(replaceAll(Br(t), "</br>", "<br>"));
}

// A picture, a video or a Flash animation, chosen by the extension; nothing for other files. The
// reference, the text and the position come as HTML attribute values already.
std::string mediaBlock(std::string_view prefix, const std::string& ref, const std::string& alt,
                       const std::string& x, const std::string& y) {
    std::string ext = asciiLower(extensionOf(ref));
    // The extension is lower-cased and loses its first character, so a returned ".JPG" is compared
    // as "jpg".
    if (!ext.empty()) ext.erase(0, 1);
    std::string pos;
    // A style attribute is written only when a position is given: x "10" with an empty y gives
    // style="left:10px ;".
    if (!x.empty() || !y.empty()) {
        pos = "style=\"";
        if (!x.empty()) pos += "left:" + x + "px ;";
        if (!y.empty()) pos += "top:" + y + "px ;";
        pos += "\"";
    }
    const std::string open = std::string(" <div class=\"") + std::string(prefix);
    if (ext == "gif" || ext == "jpg" || ext == "jpeg" || ext == "png") {
        std::string out = open + "-im\" " + pos + "><img src=\"" + ref + "\" ";
        if (!alt.empty()) out += "alt=\"" + alt + "\" title=\"" + alt + "\"";
        return out + "></div>";
    }
    if (ext == "wbm" || ext == "webm" || ext == "mp4" || ext == "flv" || ext == "ogg" || ext == "ogv")
        return open + "-vi\" " + pos + "><video width=\"100%\" height=\"100%\" controls  src=\"" + ref +
               "\"></video></div>";
    if (ext == "swf")
        return open + "-sw\" " + pos + "> <object data=\"" + ref +
               "\" type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\"><embed src=\"" +
               ref +
               "\" type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\"/></object></div>";
    // An unknown or missing extension yields nothing, which leaves the caller's div with no media.
    return {};
}

// A type 2 page puts the optional media, placed by slots 28 and 29, before a text box. The box
// appears only when text 0 is non-empty and is placed by slots 8 to 10. Slots 18 and 19 hold
// colours without the "#". The background colour applies only when OwnBackground is "1".
std::string imageText(const PageData& p) {
    std::string out = " <div class=\"cltexto-b\">";
    if (p.set(slot::Image)) out += mediaBlock("cltexto", p.HM(slot::Image), p.H(slot::Alt), p.H(28), p.H(29));
    if (!p.T[0].empty()) {
        out += "<div class=\"cltexto-tx\" style=\"position:absolute;";
        if (p.set(8)) out += "left:" + p.H(8) + "px ;";
        if (p.set(9)) out += "top:" + p.H(9) + "px ;";
        if (p.set(10)) out += "height:" + p.H(10) + "px ;";
        if (p.set(18) && p.is(slot::OwnBackground, "1")) out += "background-color:#" + p.H(18) + " ;";
        if (p.set(19)) out += "color:#" + p.H(19) + " ;";
        out += "\">" + htmlText(p.html(0)) + "</div>";
    }
    return out + "</div>";
}

std::string menu(const PageData& p) {
    std::string out = "<div  class=\"clmenu-base\"><ul class=\"clmenu-tab\">";
    // Tab j is shown only when slot 6+j is set. For j=1 the title comes from slot 7, the content
    // from text 0 and the optional media from slot 22. For j=6 these are slots 12, text 5 and slot
    // 27.
    for (int j = 1; j <= 6; ++j) {
        if (!p.set(6 + j)) continue;
        out += "<li>  <a href=\"javascript:;\" class=\"clmenu-bottab\">" + p.H(6 + j) + "</a>";
        out += "<div class=\"clmenu-contenttab\">" + htmlText(p.html(j - 1));
        if (p.set(21 + j)) out += mediaBlock("clmenu", p.HM(21 + j), {}, {}, {});
        // The tab's content closes before its item: every item stays a child of the list.
        out += "</div></li>";
    }
    return out + "</ul></div>";
}

// Three layouts are possible. With no image, the text goes alone into z5t. With an image but empty
// text, the picture goes alone into z5m. With both, slot 8 chooses the class number, and the value
// "3" puts the picture before the text.
std::string templatePage(const PageData& p) {
    const std::string x = htmlText(p.html(0));
    std::string out = " <div class=\"clplan-b\">";
    if (!p.set(slot::Image)) {
        out += "<div class=\"clplan-z5t\" >" + x + "</div>";
    } else {
        const std::string picture = mediaBlock("clplan", p.HM(slot::Image), p.H(slot::Alt), {}, {});
        if (x.empty()) {
            out += "<div class=\"clplan-z5m\" >" + picture + "</div>";
        } else {
            int layout = 0;
            // from_chars leaves layout at 0 when S[8] is empty or unreadable, which gives
            // clplan-z1t and clplan-z1m. S[8] "1" gives z2t followed by z2m.
            std::from_chars(p.S[8].data(), p.S[8].data() + p.S[8].size(), layout);
            const std::string n = std::to_string(layout + 1);
            const std::string t = "clplan-z" + n + "t", m = "clplan-z" + n + "m";
            if (p.is(8, "3"))
                out +=
                    "<div class=\"" + m + "\">" + picture + "</div><div class=\"" + t + "\">" + x + "</div>";
            else
                out +=
                    "<div class=\"" + t + "\" >" + x + "</div><div class=\"" + m + "\">" + picture + "</div>";
        }
    }
    return out + "</div>";
}

} // namespace

// Only types 2, 15 and 38 produce a fragment; any other type gives an empty string.
std::string htmlFragment(const PageData& p) {
    switch (p.type) {
    case 2:
        return imageText(p);
    case 15:
        return menu(p);
    case 38:
        return templatePage(p);
    default:
        return {};
    }
}

} // namespace tabrix::publish
