/*
 * Builds the properties object of one page. The PageData constructor copies every slot and wide
 * text in raw and escaped form. pageProperties then adds the keys all types share, and typeKeys
 * adds the type's own; the type name and number are put in front. A and html send typed addresses
 * through a ResourceAddresses, which records each resource file it maps. The optional HTML
 * fragment is built from the same PageData.
 */
#include "pages/PageCatalogue.h"
#include "publish/JsonBookWriter.h"
#include "publish/PageKeys.h"
#include "text/Utf.h"
#include "util/Paths.h"

namespace tabrix::publish {

PageData::PageData(const Book& book, int pg, const JsonBookOptions& options, ResourceAddresses& addresses)
    : type(book.pageType(pg)), page(pg), exportMode(options.exportMode), folder(options.resourceFolderName),
      addresses(&addresses) {
    for (int s = 0; s < kSlotCount; ++s) {
        // R keeps the raw slot for M, H, HM and A, while S holds the escaped form that the
        // properties write directly.
        R[s] = book.at(pg, s);
        S[s] = escapeSlot(R[s]);
    }
    for (int t = 0; t < kTextCount; ++t) {
        RT[t] = utf16ToUtf8(book.text(pg, t));
        T[t] = escapeWideText(RT[t]);
    }
}

// Taken from the slot as the book holds it: the export copies the file under the name made from
// that, and the player must ask for the same name (an apostrophe is no "&#39;" in a file name).
std::string PageData::M(int n) const {
    return MediaRef(replaceAll(R[n], "\\", "/"), exportMode, folder);
}

std::string PageData::H(int n) const {
    return htmlEscape(R[n]);
}

std::string PageData::HM(int n) const {
    return htmlEscape(MediaRef(R[n], exportMode, folder));
}

std::string PageData::A(int n) const {
    std::string moved = addresses->published(R[n], exportMode, folder);
    // A non-resource address comes back unchanged, so the escaped slot is written; a resource gets
    // the reference that published returns.
    return moved == R[n] ? S[n] : moved;
}

std::string PageData::html(int t) const {
    return addresses->publishedHtml(RT[t], exportMode, folder);
}

std::string pageProperties(const Book& book, int page, const JsonBookOptions& options, std::string* fragment,
                           ResourceAddresses* addresses) {
    // Used only when the caller passes no ResourceAddresses, so the files it names are not seen
    // outside this call.
    ResourceAddresses own(book.BookFolder, book.settings.recursos);
    const PageData p(book, page, options, addresses ? *addresses : own);
    Props props;
    Keys k{p, props};

    k.add("id", std::to_string(page));
    if (p.is(slot::NoBack, "1")) k.add("ipasar", "1");
    if (p.is(slot::NoPass, "1")) k.add("dpasar", "1");
    k.add("txcabe", p.S[slot::Header]);
    k.add("txpe", p.S[slot::Footer]);
    // Written only when the text is set: the text, "||" and the published address of
    // slot::MoreLink.
    if (p.set(slot::MoreText)) k.add("pxliga", p.S[slot::MoreText] + "||" + p.A(slot::MoreLink));
    k.add("mensaben", p.S[slot::EvalCorrect]);
    k.add("mensamal", p.S[slot::EvalWrong]);

    if (p.set(slot::Image) && p.type != 12 && p.type != 21 && p.type != 43) {
        k.add("imaxe", p.M(slot::Image));
        if (p.type == 2 || p.type == 30) {
            k.add("autoim", flag(p.is(slot::ImageAuto, "1")));
            k.add("posx", p.S[28]);
            k.add("posy", p.S[29]);
            k.add("altim", p.S[slot::Alt]);
        } else if (p.type == 1 || p.type == 19 || p.type == 38) {
            k.add("altim", p.S[slot::Alt]);
        }
    }
    if (p.type != 28 && p.set(slot::Sound)) {
        k.add("ison", p.M(slot::Sound));
        k.add("autoson", flag(p.is(slot::SoundAuto, "1")));
    }

    typeKeys(k, p);
    // The player finds a page's renderer by its type number: several types share a player name.
    if (const PageTypeInfo* info = pageTypeInfo(p.type)) {
        // Both pairs go in front after every other key, and type is inserted last, so the object
        // begins type, tipo, id.
        props.number("tipo", p.type, true);
        props.add("type", std::string(info->playerType), true);
    }
    if (fragment) *fragment = htmlFragment(p);
    return props.text();
}

} // namespace tabrix::publish
