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
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment alignment = block.blockFormat().alignment();
        RunAttributes last = runAttributes(block.charFormat(), base, alignment);
        RunAttributes outsideLinks = last;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            last = runAttributes(format, base, alignment);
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
            appendRun(runs, utf8(text), last);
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

// The attributes a character format stands for, the font name viewed in the run it comes from: a
// lookup builds no string.
struct FormatKey {
    std::string_view font;
    int size;
    uint32_t colour;
    int style;
    bool operator==(const FormatKey&) const = default;
};

struct FormatKeyHash {
    size_t operator()(const FormatKey& k) const {
        size_t h = std::hash<std::string_view>()(k.font);
        h = h * 31 + static_cast<size_t>(k.size);
        h = h * 31 + k.colour;
        return h * 31 + static_cast<size_t>(k.style);
    }
};

} // namespace

void insertRuns(QTextCursor& cursor, const RichText& runs) {
    // A text uses few distinct formats however often they change: each is made once.
    std::unordered_map<FormatKey, QTextCharFormat, FormatKeyHash> formats;
    QTextBlockFormat block = cursor.blockFormat();
    Qt::Alignment blockAlignment = block.alignment();
    bool blockHasText = false;
    for (const TextRun& run : runs) {
        const RunAttributes& a = run.attributes;
        const FormatKey key{a.fontName, a.size, a.colour,
                            (a.bold ? 1 : 0) + (a.italic ? 2 : 0) + (a.underline ? 4 : 0)};
        auto found = formats.find(key);
        if (found == formats.end()) found = formats.emplace(key, charFormat(a)).first;
        const QTextCharFormat& format = found->second;
        const Qt::Alignment alignment = qtAlignment(a.alignment);
        std::string_view text = run.text;
        while (!text.empty()) {
            const size_t lf = text.find('\n');
            const std::string_view piece = text.substr(0, lf);
            if (!piece.empty()) {
                cursor.insertText(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())),
                                  format);
                blockHasText = true;
            }
            if (lf == std::string_view::npos) break;
            // An empty paragraph keeps its own format, for the line feed that ends it and for typing.
            if (!blockHasText) cursor.setBlockCharFormat(format);
            if (alignment != blockAlignment) {
                block.setAlignment(alignment);
                cursor.setBlockFormat(block);
            }
            // The next paragraph starts with this one's alignment and changes it only if it differs.
            cursor.insertBlock(block, format);
            blockAlignment = alignment;
            blockHasText = false;
            text.remove_prefix(lf + 1);
        }
        if (blockHasText && alignment != blockAlignment) {
            block.setAlignment(alignment);
            cursor.setBlockFormat(block);
            blockAlignment = alignment;
        }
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
