/*
 * Pins down the helpers for Unicode text, XML and JSON with short inputs and known results. Both
 * parsers throw an Error on a malformed document, while asking a Json value for the wrong kind
 * gives the fallback.
 */
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "platform/events/Errors.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace zoltary {
namespace {

TEST(Utf, CountsAndCutsWithoutSplittingACharacter) {
    // The characters take 1, 1, 2 and 1 units in UTF-16, and 1, 2, 4 and 3 bytes in UTF-8.
    const std::string text = "aİ😀한";
    EXPECT_EQ(utf16Length(text), 5u);
    // Three units would end inside the emoji, so it is left out whole; a start at 3 falls inside
    // it and moves on to the next character.
    EXPECT_EQ(utf16Substring(text, 0, 3), "aİ");
    EXPECT_EQ(utf16Substring(text, 1, 3), "İ😀");
    EXPECT_EQ(utf16Substring(text, 3), "한");
    EXPECT_EQ(utf16Substring(text, 9, 2), "");
    EXPECT_EQ(cutToBytes(text, 6), "aİ");
    EXPECT_EQ(cutToBytes(text, 7), "aİ😀");
    EXPECT_EQ(cutToBytes(text, 99), text);
}

TEST(Utf, RepairsOnlyWhatIsBroken) {
    EXPECT_EQ(repairUtf8("a\xFFz"), "a\uFFFDz");
    EXPECT_EQ(repairUtf8("a\xC4"), "a\uFFFD");
    // A surrogate without its partner becomes one replacement character, and the letter after it
    // is kept.
    EXPECT_EQ(fromUtf16(std::u16string{u'a', 0xD83D, u'z'}), "a\uFFFDz");
    const std::string sound = std::string("\uFEFF😀") + '\0' + "z";
    EXPECT_EQ(repairUtf8(sound), sound);
    EXPECT_EQ(fromUtf16(toUtf16(sound)), sound);
}

TEST(Utf, KnowsTheTurkishI) {
    EXPECT_EQ(toUpperCase("misafir ılık", true), "MİSAFİR ILIK");
    EXPECT_EQ(toUpperCase("misafir ç"), "MISAFIR Ç");
    // The general Unicode rule would leave a combining dot after each i.
    EXPECT_EQ(toLowerCase("MİSAFİR"), "misafir");
}

TEST(Xml, ReadsATreeAndWritesItBack) {
    const Xml root = Xml::parse(R"(<?xml version="1.0"?><!-- beans -->
        <beans xmlns="urn:beans"><bean id="a &lt;&quot;'&amp;" class=""> İ <![CDATA[<b>]]> </bean><import/></beans>)");
    ASSERT_EQ(root.children.size(), 2u);
    const Xml& bean = root.children[0];
    EXPECT_EQ(bean.attribute("id"), "a <\"'&");
    // Plain text and CDATA are joined, and only the outer spaces are trimmed.
    EXPECT_EQ(bean.text, "İ <b>");
    EXPECT_TRUE(bean.hasAttribute("class"));
    EXPECT_FALSE(bean.hasAttribute("ref"));
    EXPECT_EQ(bean.attribute("ref"), "");
    EXPECT_EQ(Xml::parse(root.toString()), root);
}

TEST(Xml, RefusesWhatIsMalformed) {
    for (const char* document : {"", "text", "<a>", "<a><b></a>", "<a/><b/>", "<a x='1' x='2'/>"})
        EXPECT_THROW(Xml::parse(document), Error) << document;
}

TEST(Json, ReadsValuesAndFallsBackOnTheWrongKind) {
    const std::string text = R"({"list":[[1],"İ\"",null],"on":true,"price":4990000000})";
    const Json value = Json::parse(text);
    EXPECT_EQ(value.toString(), text);
    EXPECT_EQ(value["list"].items().at(1).asText(), "İ\"");
    EXPECT_EQ(value["price"].asNumber(), 4990000000.0);
    // The price exceeds 2147483647, the largest 32-bit int, so asInt gives the fallback.
    EXPECT_EQ(value["price"].asInt(-1), -1);
    EXPECT_EQ(value["on"].asText("none"), "none");
    // A missing entry acts as null and can be searched further without an error.
    EXPECT_TRUE(value["missing"]["deeper"].isNull());
}

TEST(Json, RefusesWhatIsMalformed) {
    for (const std::string& text :
         std::vector<std::string>{"", "{", "1,2", "1],[2", "{a:1}", std::string(5000, '[')})
        EXPECT_THROW(Json::parse(text), Error) << text;
}

} // namespace
} // namespace zoltary
