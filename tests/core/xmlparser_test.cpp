/*
 * Tests the XML reader: LoadFromText turns text into a declaration plus a list of top-level nodes,
 * each element owning a child list, or throws EXMLException with a fixed message and leaves the
 * document empty. The helpers parseError, root and isEmpty read that state back, so each test can
 * load again into the same TXMLDoc and check what a parse kept or cleared. The cases pin down each
 * scanner message, how text nodes keep raw references in Value but decoded text in Name, attribute
 * order and lookup, the owner links between nodes and lists, the checking setters, and a
 * million-deep tree.
 */
#include "book/xmlparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tabrix::xml;

namespace {

// The message LoadFromText raises for text, or "" when it parses.
std::string parseError(TXMLDoc& doc, std::string_view text) {
    // Only EXMLException is caught; any other exception leaves the test and fails it.
    try {
        doc.LoadFromText(text);
    } catch (const EXMLException& e) {
        return e.what();
    }
    return "";
}

// The first Element among the top-level nodes, skipping processing instructions and comments
// before it; throws when there is none.
const TXMLNode& root(const TXMLDoc& doc) {
    for (int i = 0; i < doc.Nodes().Count(); ++i)
        if (doc.Nodes().Item(i)->Kind() == NodeKind::Element) return *doc.Nodes().Item(i);
    throw std::logic_error("no root element");
}

// The state a failed parse or empty text must leave: no nodes and every declaration field empty.
bool isEmpty(const TXMLDoc& doc) {
    const TXMLDeclaration& d = doc.Declaration();
    return doc.Nodes().Count() == 0 && d.Version().empty() && d.Encoding().empty() && d.Standalone().empty();
}

// One input and the exact message it must raise; several messages have more than one input, and a
// closing tag that does not match, a bad tag name or a misplaced DOCTYPE all give the same general
// message.
struct ErrorCase {
    const char* input;
    const char* message;
};

// Every message the scanner can raise, with the inputs that reach it. The three messages that only
// the setters can raise are covered by SettersCheckWhatTheyStore.
const ErrorCase errorCases[] = {
    {"<?xml  version=\"1.0\"?><a/>",
     "The xml declaration must have 'version' and 'encoding' and/or 'standalone' in this order."},
    {"<?xml encoding=\"UTF-8\" version=\"1.0\"?><a/>",
     "The xml declaration must have 'version' and 'encoding' and/or 'standalone' in this order."},
    {"<?xml version=\"1.1\"?><a/>", "Unsupported XML version, must be '1.0'."},
    {"<?xml version=\"10\"?><a/>", "Unsupported XML version, must be '1.0'."},
    {"<?xml version=\"1", "Unsupported XML version, must be '1.0'."},
    {"<?xml version=\"1.0\" encoding=\"8bit\"?><a/>", "Wrong XML encoding declaration."},
    {"<?xml version=\"1.0\" encoding=\"\"?><a/>", "Wrong XML encoding declaration."},
    {"<?xml version=\"1.0\" encoding=\"utf 8\"?><a/>", "Wrong XML encoding declaration."},
    {"<?xml version=\"1.0\" standalone=\"maybe\"?><a/>",
     "Wrong XML standalone declaration, must be 'yes' or 'no'."},
    {"<a/><?xml version=\"1.0\"?>", "The xml declaration must be on the first line and first character."},
    {"<!-- c --><?xml version=\"1.0\"?><a/>",
     "The xml declaration must be on the first line and first character."},
    {"<?xml?><a/>", "The xml declaration must be on the first line and first character."},
    {"<? pi?><a/>", "Processing Instruction target name missing."},
    {"<a><?1?></a>", "Processing Instruction target name missing."},
    {"<?XML version=\"1.0\"?><a/>", "Processing Instruction target name is 'xml'."},
    {"<a><?xMl x?></a>", "Processing Instruction target name is 'xml'."},
    {"<a><!-- a -- b --></a>", "Illegal sequence '--' in comment."},
    {"<!-- a ---><a/>", "Illegal sequence '--' in comment."},
    {"<a>&#65x;</a>", "Missing reference end ';'."},
    {"<a>&#x41 ;</a>", "Missing reference end ';'."},
    {"<a>&#;</a>", "Reference name is not valid."},
    {"<a>&#x;</a>", "Reference name is not valid."},
    {"<a>&#X41;</a>", "Reference name is not valid."},
    {"<a>Tom & Jerry;</a>", "Reference name is not valid."},
    {"<a>&1x;</a>", "Reference name is not valid."},
    {"<a>&;</a>", "Reference name is not valid."},
    {"<a x/>", "Missing equal sign for an attribute."},
    {"<a x \"1\"/>", "Missing equal sign for an attribute."},
    {"<?xml version \"1.0\"?><a/>", "Missing equal sign for an attribute."},
    {"<?xml version=\"1.0\" encoding 'UTF-8'?><a/>", "Missing equal sign for an attribute."},
    {"<a x=1/>", "Missing quote for an attribute's value."},
    {"<a x=\"1/>", "Missing quote for an attribute's value."},
    {"<a x='1\"/>", "Missing quote for an attribute's value."},
    {"<?xml version=\"1.0'?><a/>", "Missing quote for an attribute's value."},
    {"<?xml version=1.0?><a/>", "Missing quote for an attribute's value."},
    {"<?xml version=\"1.0\" encoding=\"UTF-8?><a/>", "Missing quote for an attribute's value."},
    {"<a x=\"1\" x='2'/>", "Attribute x already used."},
    {"<a b:c=\"1\" d=\"\" b:c=\"\">", "Attribute b:c already used."},
    {"   ", "The main xml document is empty."},
    {"no markup at all", "The main xml document is empty."},
    {"<!-- only a comment -->", "The main xml document is empty."},
    {"<?pi data?>", "The main xml document is empty."},
    {"<a/><b/>", "The main xml document is empty."},
    {"<a/>text", "The main xml document is empty."},
    {"<a/><![CDATA[x]]>", "The main xml document is empty."},
    {"<!-- c --> text <a/>", "The main xml document is empty."},
    {"<a>", "End of tag '<a>' missing (</a>)."},
    {"<a><b></b>", "End of tag '<a>' missing (</a>)."},
    {"<a><b>text", "End of tag '<b>' missing (</b>)."},
    {"<a x=\"1\"", "End of tag '<' missing (>)."},
    {"<a/ >", "End of tag '<' missing (>)."},
    {"<a \"x\">", "End of tag '<' missing (>)."},
    {"<a><![CDATA[x</a>", "End of tag '<![CDATA[' missing (]]>)."},
    {"<a><!-- x</a>", "End of tag '<!--' missing (-->)."},
    {"<!---><a/>", "End of tag '<!--' missing (-->)."},
    {"<a><?pi x</a>", "End of tag '<?' missing (?>)."},
    {"<?xml version=\"1.0\" ?", "End of tag '<?xml' missing (?>)."},
    {"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><a/>", "End of tag '<?xml' missing (?>)."},
    {"<a></b>", "Imposible abrir o libro."},
    {"<paxina></paxinas>", "Imposible abrir o libro."},
    {"<1/>", "Imposible abrir o libro."},
    {"< a/>", "Imposible abrir o libro."},
    {"<", "Imposible abrir o libro."},
    {"<!DOCTYPEa><a/>", "Imposible abrir o libro."},
    {"<![CDATA[x]]><a/>", "Imposible abrir o libro."},
    {"<a><!DOCTYPE b></a>", "Imposible abrir o libro."},
    {"<a><b></a></b>", "Imposible abrir o libro."},
    {"<!DOCTYPE kib><kib/>", "DTD not handle in this version."},
    {"<a/><!DOCTYPE\nkib>", "DTD not handle in this version."},
};

} // namespace

// A good book is loaded before each case, so isEmpty shows the failure cleared the old tree and
// declaration, not just that it built nothing.
TEST(XmlParser, EachMalformedInputRaisesItsMessageAndLeavesTheDocumentEmpty) {
    TXMLDoc doc;
    for (const ErrorCase& c : errorCases) {
        // A previous successful parse must not survive the failing one.
        doc.LoadFromText("<?xml version=\"1.0\" encoding=\"utf-8\"?><old><x/></old>");
        // Checks the setup parse itself worked before the failing one is tried.
        ASSERT_EQ(doc.Nodes().Count(), 1);
        EXPECT_EQ(parseError(doc, c.input), c.message) << "input: " << c.input;
        EXPECT_TRUE(isEmpty(doc)) << "input: " << c.input;
    }
}

// Here the declaration is already filled and several elements are open when the error comes; both
// must be discarded.
TEST(XmlParser, ErrorAfterTheDeclarationAndManyNodesLeavesNothingBehind) {
    TXMLDoc doc;
    EXPECT_EQ(parseError(doc, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                              "<kib version=\"5.6.3\"><config><titulo>T</titulo></config><libro><paxina>"),
              "End of tag '<paxina>' missing (</paxina>).");
    EXPECT_TRUE(isEmpty(doc));
}

// Forty attributes put the duplicates near the start (n3) and at the very end (n39), so the check
// is not limited to the first few names.
TEST(XmlParser, DuplicateFoundAmongManyAttributes) {
    std::string many = "<a";
    for (int i = 0; i < 40; ++i)
        many += " n" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    TXMLDoc doc;
    // An empty message means the text parsed.
    EXPECT_EQ(parseError(doc, many + "/>"), "");
    EXPECT_EQ(root(doc).Attributes().Count(), 40);
    EXPECT_EQ(root(doc).Attributes().Find("n39")->Value, "39");
    EXPECT_EQ(parseError(doc, many + " n3=\"x\"/>"), "Attribute n3 already used.");
    EXPECT_EQ(parseError(doc, many + " n39=\"x\"/>"), "Attribute n39 already used.");
}

// Value keeps the text as written with its blanks trimmed, references undecoded; Name holds the
// decoded form: "  x &amp; y  " gives "x &amp; y" and "x & y".
TEST(XmlParser, TextKeepsReferencesInValueAndDecodesThemInName) {
    TXMLDoc doc;
    doc.LoadFromText("<a>  x &amp; y  </a>");
    const TXMLNode& a = root(doc);
    ASSERT_EQ(a.ChildCount(), 1);
    const TXMLNode* t = a.Child(0);
    EXPECT_EQ(t->Kind(), NodeKind::Text);
    EXPECT_EQ(t->Value(), "x &amp; y");
    EXPECT_EQ(t->Name(), "x & y");
    EXPECT_FALSE(t->HasAttributes());
}

// An ampersand with a later ";" must form a valid reference or the load fails, as "Tom & Jerry;"
// does among the error cases; one with no later ";" is dropped instead, so "&#65 and &" loses both
// ampersands.
TEST(XmlParser, DecodesReferencesOfText) {
    struct Case {
        std::string raw, name;
    } cases[] = {
        {"&lt;&gt;&amp;&apos;&quot;", "<>&'\""},
        {"&#65;&#x42;&#x6a;", "ABj"},
        {"caf&#233;", "caf\xC3\xA9"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#1114112; &#99999999999999999999999;", "\xEF\xBF\xBD \xEF\xBF\xBD"},
        {"&nbsp;&x:y;", "&nbsp;&x:y;"}, // unknown entities stay as written
        {"a & b", "a  b"},              // an ampersand without any later ";" is dropped
        {"&#65 and &", "#65 and "},
        {"&amp;lt;", "&lt;"}, // decoded once only
        {"plain text", "plain text"},
    };
    // One document serves every case; each load replaces the tree before.
    TXMLDoc doc;
    for (const Case& c : cases) {
        doc.LoadFromText("<a>" + c.raw + "</a>");
        const TXMLNode* t = root(doc).Child(0);
        ASSERT_NE(t, nullptr) << c.raw;
        // Value always stays exactly as written; only Name is decoded.
        EXPECT_EQ(t->Value(), c.raw);
        EXPECT_EQ(t->Name(), c.name) << c.raw;
    }
}

// Text of only blanks and line breaks makes no child node.
TEST(XmlParser, TextIsTrimmedOfControlBytesAndEmptyTextMakesNoNode) {
    TXMLDoc doc;
    doc.LoadFromText("<a> \n\t\r \n </a>");
    EXPECT_EQ(root(doc).ChildCount(), 0);
    // The length 14 keeps the embedded NUL, which the string constructor would otherwise stop at;
    // the control bytes at both ends are trimmed while the NUL inside stays.
    doc.LoadFromText(std::string("<a>\x01 x\0y \x1f</a>", 14));
    ASSERT_EQ(root(doc).ChildCount(), 1);
    EXPECT_EQ(root(doc).Child(0)->Value(), std::string("x\0y", 3));
}

// CDATA content, blanks and references included, goes to Name untouched and Value stays empty.
TEST(XmlParser, CDataKeepsItsContentUntouched) {
    TXMLDoc doc;
    doc.LoadFromText("<a><![CDATA[ <b>&amp; ]]></a>");
    ASSERT_EQ(root(doc).ChildCount(), 1);
    EXPECT_EQ(root(doc).Child(0)->Kind(), NodeKind::CData);
    EXPECT_EQ(root(doc).Child(0)->Name(), " <b>&amp; ");
    EXPECT_EQ(root(doc).Child(0)->Value(), "");
}

// Attribute values are kept raw: references stay undecoded, the other quote kind and "<" may
// appear inside, and order of writing is kept.
TEST(XmlParser, AttributesAreRawAndInOrder) {
    TXMLDoc doc;
    doc.LoadFromText("<a x='1 &amp; \"2\"' y = \"it's <b>\"/>");
    const TXMLNode& a = root(doc);
    EXPECT_EQ(a.ChildCount(), 0);
    ASSERT_TRUE(a.HasAttributes());
    ASSERT_EQ(a.Attributes().Count(), 2);
    EXPECT_EQ(a.Attributes().Item(0).Name, "x");
    EXPECT_EQ(a.Attributes().Item(0).Value, "1 &amp; \"2\"");
    EXPECT_EQ(a.Attributes().Item(1).Name, "y");
    EXPECT_EQ(a.Attributes().Item(1).Value, "it's <b>");
    // Find returns the address of the stored item, null when no attribute has that name.
    EXPECT_EQ(a.Attributes().Find("y"), &a.Attributes().Item(1));
    EXPECT_EQ(a.Attributes().Find("z"), nullptr);
    doc.LoadFromText("<a x=\"1\"y='2'></a>"); // no space needed between attributes
    EXPECT_EQ(root(doc).Attributes().Count(), 2);
}

TEST(XmlParser, AnythingBeforeTheFirstTagIsIgnored) {
    TXMLDoc doc;
    // Everything before the first "<" is skipped unread, even a reference "&;" that would fail
    // inside an element, and the declaration after it still counts as first.
    for (std::string prefix : {"\xEF\xBB\xBF", "stray text &; ", "\n\n"}) {
        doc.LoadFromText(prefix + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kib/>");
        EXPECT_EQ(doc.Declaration().Encoding(), "UTF-8") << prefix;
        EXPECT_EQ(root(doc).Name(), "kib");
    }
}

TEST(XmlParser, ReadsTheDeclaration) {
    TXMLDoc doc;
    // A tab after "xml", single quotes, no blank between attributes, blanks round "=" and trailing
    // blanks before "?>" are all accepted.
    doc.LoadFromText("<?xml\tversion='1.0'encoding = \"iso-8859-1\"  standalone='no'   ?><a/>");
    EXPECT_EQ(doc.Declaration().Version(), "1.0");
    EXPECT_EQ(doc.Declaration().Encoding(), "iso-8859-1");
    EXPECT_EQ(doc.Declaration().Standalone(), "no");
    doc.LoadFromText("<?xml version=\"1.0\"?><a/>");
    EXPECT_EQ(doc.Declaration().Encoding(), "");
    // Without a declaration the fields stay empty; the declaration is never one of the nodes, so
    // the root is the only one.
    doc.LoadFromText("<a/>");
    EXPECT_EQ(doc.Declaration().Version(), "");
    EXPECT_EQ(doc.Nodes().Count(), 1);
}

TEST(XmlParser, BuildsTheTreeOfABookFile) {
    TXMLDoc doc;
    // The declaration is not a node; the stylesheet instruction and the comment are top-level
    // nodes before the root, blanks between elements make no nodes, and closing tags may end with
    // blanks.
    doc.LoadFromText(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<?xml-stylesheet href=\"kib.css\"?>\n"
        "<!-- made by hand -->\n"
        "<kib version=\"5.6.3\">\n"
        " <config><titulo>Animais</titulo><recursos>$/home/u/rec/</recursos></config>\n"
        " <libro>\n"
        "  <paxina><tipo>1</tipo><imaxe trans=\"100\" posx=\"0\" posy=\"0\">/home/u/rec/can.jpg</imaxe>"
        "<texto><![CDATA[<b>Ola</b>]]></texto><?note kept ?></paxina>\n"
        "  <paxina ><tipo>2</tipo></paxina  >\n"
        " </libro>\n"
        "</kib   >\n");
    ASSERT_EQ(doc.Nodes().Count(), 3);
    const TXMLNode* pi = doc.Nodes().Item(0);
    EXPECT_EQ(pi->Kind(), NodeKind::ProcessingInstruction);
    EXPECT_EQ(pi->Name(), "xml-stylesheet");
    EXPECT_EQ(pi->Value(), "href=\"kib.css\"");
    EXPECT_EQ(doc.Nodes().Item(1)->Kind(), NodeKind::Comment);
    EXPECT_EQ(doc.Nodes().Item(1)->Name(), " made by hand ");
    const TXMLNode* kib = doc.Nodes().Item(2);
    // A top-level node's list is the document's own, which has no owner node; a child's list is
    // its parent's Children(), owned by that parent.
    EXPECT_EQ(kib->OwnerList(), &doc.Nodes());
    EXPECT_EQ(doc.Nodes().Owner(), nullptr);
    ASSERT_EQ(kib->ChildCount(), 2);
    EXPECT_EQ(kib->Attributes().Find("version")->Value, "5.6.3");
    const TXMLNode* config = kib->Child(0);
    EXPECT_EQ(config->Child(1)->Name(), "recursos");
    EXPECT_EQ(config->Child(1)->Child(0)->Value(), "$/home/u/rec/");
    const TXMLNode* libro = kib->Child(1);
    ASSERT_EQ(libro->ChildCount(), 2);
    const TXMLNode* p1 = libro->Child(0);
    EXPECT_EQ(p1->OwnerList(), &libro->Children());
    EXPECT_EQ(p1->OwnerList()->Owner(), libro);
    // The four children are tipo, imaxe, texto and the processing instruction.
    ASSERT_EQ(p1->ChildCount(), 4);
    EXPECT_EQ(p1->Child(1)->Attributes().Count(), 3);
    EXPECT_EQ(p1->Child(1)->Child(0)->Value(), "/home/u/rec/can.jpg");
    EXPECT_EQ(p1->Child(2)->Child(0)->Kind(), NodeKind::CData);
    EXPECT_EQ(p1->Child(2)->Child(0)->Name(), "<b>Ola</b>");
    EXPECT_EQ(p1->Child(3)->Name(), "note");
    // An instruction's Value is the text after its target and one blank, up to "?>", keeping the
    // blank before it.
    EXPECT_EQ(p1->Child(3)->Value(), "kept ");
    EXPECT_EQ(libro->Child(1)->Child(0)->Child(0)->Value(), "2");
    // Child returns null for an index past the end or below zero.
    EXPECT_EQ(libro->Child(2), nullptr);
    EXPECT_EQ(libro->Child(-1), nullptr);
    EXPECT_FALSE(libro->HasAttributes());
}

// Empty text loads without an error, unlike "   ", which raises the empty-document message, and
// still clears the earlier book.
TEST(XmlParser, EmptyTextGivesAnEmptyDocumentEvenAfterABook) {
    TXMLDoc doc;
    doc.LoadFromText("<?xml version=\"1.0\"?><kib version=\"5.6.3\"/>");
    doc.LoadFromText("");
    EXPECT_TRUE(isEmpty(doc));
}

// Each setter checks what it stores: an instruction target that is empty, starts with a digit or
// is "xml" fails, CDATA may not hold "]]>", and a comment may not hold "--" or end in "-".
TEST(XmlParser, SettersCheckWhatTheyStore) {
    struct Case {
        NodeKind kind;
        std::string name;
        const char* message;
    } cases[] = {
        {NodeKind::ProcessingInstruction, "1x", "Processing Instruction target name is not valid."},
        {NodeKind::ProcessingInstruction, "", "Processing Instruction target name is not valid."},
        {NodeKind::ProcessingInstruction, "xml", "Processing Instruction target name is not valid."},
        {NodeKind::ProcessingInstruction, "xml-stylesheet", ""},
        {NodeKind::CData, "a]]>b", "Illegal sequence ']]>' in CDATA."},
        {NodeKind::CData, "a]] >b", ""},
        {NodeKind::Comment, "a--b", "Illegal sequence '--' in comment."},
        {NodeKind::Comment, "a-", "Illegal sequence '--' in comment."},
        {NodeKind::Comment, "a - b", ""},
    };
    TXMLDoc doc;
    doc.LoadFromText("<a/>");
    TXMLNode* a = doc.Nodes().Item(0);
    for (const Case& c : cases) {
        // AddChild appends before the name is checked, so a failed SetName still leaves the node,
        // and the count below is 9.
        TXMLNode* n = a->AddChild(c.kind);
        std::string got;
        try {
            n->SetName(c.name);
        } catch (const EXMLException& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.message) << c.name;
    }
    EXPECT_EQ(a->ChildCount(), 9);
    EXPECT_EQ(a->Child(0)->OwnerList()->Owner(), a);

    TXMLNode* t = a->AddChild(NodeKind::Text);
    // SetValue also refreshes the decoded Name; a value with an invalid reference throws.
    t->SetValue("1 &lt; 2");
    EXPECT_EQ(t->Name(), "1 < 2");
    t->SetValue("plain");
    EXPECT_EQ(t->Name(), "plain");
    EXPECT_THROW(t->SetValue("&#;"), EXMLException);

    // A list built by hand checks names too: an empty name or a repeated one throws, and neither
    // is stored.
    TXMLAttributes attrs;
    attrs.Add("x", "1");
    try {
        attrs.Add("", "v");
        ADD_FAILURE();
    } catch (const EXMLException& e) {
        EXPECT_STREQ(e.what(), "Attribute's name is empty.");
    }
    try {
        attrs.Add("x", "2");
        ADD_FAILURE();
    } catch (const EXMLException& e) {
        EXPECT_STREQ(e.what(), "Attribute x already used.");
    }
    EXPECT_EQ(attrs.Count(), 1);

    // Setting standalone or encoding fills the version with "1.0"; a bad encoding or version
    // throws and leaves the stored encoding as it was.
    TXMLDeclaration d;
    d.SetStandalone("yes");
    EXPECT_EQ(d.Version(), "1.0"); // a standalone or encoding implies version 1.0
    TXMLDeclaration e;
    e.SetEncoding("Shift_JIS-2.x");
    EXPECT_EQ(e.Version(), "1.0");
    EXPECT_THROW(e.SetEncoding("-x"), EXMLException);
    EXPECT_THROW(e.SetVersion("1.00"), EXMLException);
    EXPECT_EQ(e.Encoding(), "Shift_JIS-2.x");
}

// A million levels would exhaust the stack if parsing or freeing the tree recursed once per level.
TEST(XmlParser, MillionNestedElementsNeitherOverflowParsingNorFreeing) {
    constexpr int depth = 1'000'000;
    std::string text;
    // Seven bytes per level, three for "<a>" and four for "</a>", plus room for "deep".
    text.reserve(depth * 7 + 16);
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    text += "deep";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    {
        TXMLDoc doc;
        doc.LoadFromText(text);
        const TXMLNode* n = doc.Nodes().Item(0);
        int levels = 1;
        // Walks down first children while they are elements, counting levels.
        while (n->Child(0) && n->Child(0)->Kind() == NodeKind::Element) {
            n = n->Child(0);
            ++levels;
        }
        EXPECT_EQ(levels, depth);
        EXPECT_EQ(n->Child(0)->Name(), "deep");
    } // the tree is freed here

    // Unclosed, the same depth fails on the innermost element and leaves nothing behind.
    text.resize(depth * 3);
    // Cut at depth*3, the text holds only the million openings, so the innermost element is the
    // one reported unclosed.
    TXMLDoc doc;
    EXPECT_EQ(parseError(doc, text), "End of tag '<a>' missing (</a>).");
    EXPECT_TRUE(isEmpty(doc));
}
