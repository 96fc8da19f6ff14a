#include "publish/JsonText.h"
#include "publish/PageData.h"
#include "util/Paths.h"

#include <charconv>

namespace tabrix::publish {

namespace {

// A picture, a video or a Flash animation, chosen by the extension; nothing for other files.
std::string mediaBlock(std::string_view prefix, const std::string& ref, const std::string& alt,
                       const std::string& x, const std::string& y) {
    std::string ext = asciiLower(extensionOf(ref));
    if (!ext.empty()) ext.erase(0, 1);
    std::string pos;
    if (!x.empty() || !y.empty()) {
        pos = "style=\"";
        if (!x.empty()) pos += "left:" + x + "px ;";
        if (!y.empty()) pos += "top:" + y + "px ;";
        pos += "\"";
    }
    const std::string open = std::string(" <div class=\"") + std::string(prefix);
    if (ext == "gif" || ext == "jpg" || ext == "jpeg" || ext == "png") {
        std::string out = open + "-im\" " + pos + "><img src=\"" + ref + "\" ";
        if (!alt.empty()) out += "title=\"" + alt + "\"";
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
    return {};
}

std::string imageText(const PageData& p) {
    std::string out = " <div class=\"cltexto-b\">";
    if (p.set(slot::Image)) out += mediaBlock("cltexto", p.M(slot::Image), p.S[slot::Alt], p.S[28], p.S[29]);
    if (!p.T[0].empty()) {
        out += "<div class=\"cltexto-tx\" style=\"position:absolute;";
        if (p.set(8)) out += "left:" + p.S[8] + "px ;";
        if (p.set(9)) out += "top:" + p.S[9] + "px ;";
        if (p.set(10)) out += "height:" + p.S[10] + "px ;";
        if (p.set(18) && p.is(slot::OwnBackground, "1")) out += "background-color:#" + p.S[18] + " ;";
        if (p.set(19)) out += "color:#" + p.S[19] + " ;";
        out += "\">" + Br(p.T[0]) + "</div>";
    }
    return out + "</div>";
}

std::string menu(const PageData& p) {
    std::string out = "<div  class=\"clmenu-base\"><ul class=\"clmenu-tab\">";
    for (int j = 1; j <= 6; ++j) {
        if (!p.set(6 + j)) continue;
        out += "<li>  <a href=\"javascript:;\" class=\"clmenu-bottab\">" + p.S[6 + j] + "</a>";
        out += "<div class=\"clmenu-contenttab\">" + Br(p.T[j - 1]);
        if (p.set(21 + j)) out += mediaBlock("clmenu", p.M(21 + j), {}, {}, {});
        out += "</li>";
    }
    return out + "</ul></div>";
}

std::string templatePage(const PageData& p) {
    const std::string x = Br(p.T[0]);
    std::string out = " <div class=\"clplan-b\">";
    if (!p.set(slot::Image)) {
        out += "<div class=\"clplan-z5t\" >" + x + "</div>";
    } else {
        const std::string picture = mediaBlock("clplan", p.M(slot::Image), p.S[slot::Alt], {}, {});
        if (x.empty()) {
            out += "<div class=\"clplan-z5m\" >" + picture + "</div>";
        } else {
            int layout = 0;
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
