#include "tools/RichTextMapping.h"

#include "text/Utf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tabrix {

namespace {

std::string utf8(const QString& s) {
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

Alignment alignmentOf(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return Alignment::Center;
    if (a & Qt::AlignRight) return Alignment::Right;
    return Alignment::Left;
}

Qt::Alignment qtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

RunAttributes runAttributes(const QTextCharFormat& format, const QFont& base, Qt::Alignment alignment) {
    const QFont f = format.font().resolve(base);
    RunAttributes a;
    a.fontName = utf8(f.family());
    double points = f.pointSizeF();
    // Pasted web pages give sizes in pixels; 96 pixels make 72 points.
    if (points <= 0 && f.pixelSize() > 0) points = f.pixelSize() * 0.75;
    a.size = points > 0 ? static_cast<int>(std::lround(points)) : 12;
    if (format.foreground().style() != Qt::NoBrush) a.colour = format.foreground().color().rgb() & 0xFFFFFFu;
    a.bold = f.bold();
    a.italic = f.italic();
    a.underline = f.underline();
    a.alignment = alignmentOf(alignment);
    return a;
}

namespace {

// Characters the box holds for breaks inside a paragraph (a pasted <br>) and non-text objects.
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kObject = 0xFFFC;

} // namespace

RichText documentRuns(const QTextDocument& document, bool markup) {
    RichText runs;
    const QFont base = document.defaultFont();
    QString openLink;
    std::unordered_map<int, RunAttributes> attributes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment alignment = block.blockFormat().alignment();
        RunAttributes last = runAttributes(block.charFormat(), base, alignment);
        RunAttributes outsideLinks = last;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            // A text has few formats and many fragments: each format's attributes are worked out once.
            auto known = attributes.find(fragment.charFormatIndex());
            if (known == attributes.end())
                known =
                    attributes.emplace(fragment.charFormatIndex(), runAttributes(format, base, Qt::AlignLeft))
                        .first;
            last = known->second;
            last.alignment = alignmentOf(alignment);
            if (markup) {
                // A link's colour and underline are the pasting program's way of showing links, which
                // the player has its own way for: its text looks like the text around it.
                if (format.isAnchor())
                    last = outsideLinks;
                else
                    outsideLinks = last;
                const QString href = format.isAnchor() ? format.anchorHref() : QString();
                if (href != openLink) {
                    if (!openLink.isEmpty()) appendRun(runs, "]]", last);
                    if (!href.isEmpty()) appendRun(runs, "[[" + utf8(href) + "][", last);
                    openLink = href;
                }
            }
            QString text = fragment.text();
            if (format.isImageFormat()) {
                if (markup) appendRun(runs, "{{" + utf8(format.toImageFormat().name()) + "}}", last);
                continue;
            }
            text.remove(QChar(kObject));
            text.replace(QChar(kLineSeparator), QLatin1Char('\n'));
            text.replace(QChar(kParagraphSeparator), QLatin1Char('\n'));
            const QByteArray bytes = text.toUtf8();
            appendRun(runs, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), last);
        }
        if (block.next().isValid()) {
            if (markup && !openLink.isEmpty()) {
                appendRun(runs, "]]", last);
                openLink.clear();
            }
            appendRun(runs, "\n", last);
        }
    }
    if (markup && !openLink.isEmpty())
        appendRun(runs, "]]", runs.empty() ? RunAttributes() : runs.back().attributes);
    return runs;
}

QTextCharFormat charFormat(const RunAttributes& a) {
    QTextCharFormat f;
    f.setFontFamilies({QString::fromUtf8(a.fontName.data(), static_cast<qsizetype>(a.fontName.size()))});
    f.setFontPointSize(a.size);
    f.setForeground(QColor::fromRgb(a.colour));
    f.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(a.italic);
    f.setFontUnderline(a.underline);
    return f;
}

namespace {

// The character formats of a text, each made once: a text uses few distinct formats however often they
// change. A format is found by its attributes packed into one number, the font as its place in the list
// of the text's fonts (a text has a handful).
class FormatCache {
  public:
    const QTextCharFormat& operator[](const RunAttributes& a) {
        size_t font = 0;
        while (font < fonts_.size() && fonts_[font] != a.fontName)
            ++font;
        if (font == fonts_.size()) {
            fonts_.push_back(a.fontName);
            prototypes_.push_back(charFormat(a));
        }
        if (font > 0xFFFF || a.size < 0 || a.size > 0xFFFF) {
            odd_ = charFormat(a);
            return odd_;
        }
        const uint64_t key = uint64_t(font) << 43 | uint64_t(a.size) << 27 |
                             uint64_t(a.colour & 0xFFFFFF) << 3 | (a.bold ? 1 : 0) | (a.italic ? 2 : 0) |
                             (a.underline ? 4 : 0);
        auto found = formats_.find(key);
        if (found == formats_.end()) {
            // Made from the font's first format, whose properties are all there already: each is
            // overwritten in place, and the family list is not built again. The properties keep their
            // order, so the format equals the one charFormat makes (the document compares them in order).
            QTextCharFormat f = prototypes_[font];
            f.setFontPointSize(a.size);
            f.setForeground(QColor::fromRgb(a.colour));
            f.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(a.italic);
            f.setFontUnderline(a.underline);
            found = formats_.emplace(key, std::move(f)).first;
        }
        return found->second;
    }

  private:
    std::vector<std::string_view> fonts_;
    std::vector<QTextCharFormat> prototypes_;
    std::unordered_map<uint64_t, QTextCharFormat> formats_;
    QTextCharFormat odd_;
};

} // namespace

void insertRuns(QTextCursor& cursor, const RichText& runs) {
    FormatCache formats;
    QTextBlockFormat block = cursor.blockFormat();
    Qt::Alignment blockAlignment = block.alignment();
    bool blockHasText = cursor.block().length() > 1;
    for (const TextRun& run : runs) {
        if (run.text.empty()) continue;
        const QTextCharFormat& format = formats[run.attributes];
        // The run is the last so far to reach into the paragraph it starts in (with its text or with
        // the line feed that ends it), so that paragraph takes its alignment; the paragraphs the run's
        // line feeds start inherit it from there.
        const Qt::Alignment alignment = qtAlignment(run.attributes.alignment);
        if (alignment != blockAlignment) {
            block.setAlignment(alignment);
            cursor.setBlockFormat(block);
            blockAlignment = alignment;
        }
        // An empty paragraph keeps its own format, for the line feed that ends it and for typing.
        if (!blockHasText && run.text.front() == '\n') cursor.setBlockCharFormat(format);
        // One insertion a run: the cursor makes the paragraphs of its line feeds itself, each with the
        // run's format for its end.
        cursor.insertText(QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())),
                          format);
        blockHasText = run.text.back() != '\n';
    }
}

void fillDocument(QTextDocument& document, const RichText& runs) {
    // A new content: nothing to undo into, and recording every insertion would cost more than the
    // insertions themselves.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    // Emptied inside the edit block, the document reports one change from nothing to everything, and
    // its layout then works in steps, first the part on the screen (as for a plain text set at once).
    cursor.beginEditBlock();
    document.clear();
    insertRuns(cursor, runs);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

} // namespace tabrix
