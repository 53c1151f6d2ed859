/*
 * Pins down how the text classes measure, read markup, edit and lay out text, using the StageTest
 * fixture, whose stage stands in for a person's taps, keys and input method. Label tests configure
 * a field and read its measures back. Entry tests first focus a field with a tap, after which
 * typed text reaches it by way of the stage. Rich text tests check the imported paragraphs, or
 * compose a view by hand and then read positions and link bounds, which depend on the last
 * compose.
 */
#include "platform/text/TextField.h"
#include "platform/StageTest.h"
#include "platform/text/RichTextView.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using Labels = StageTest;
using RichText = StageTest;

TEST_F(Labels, TakeTheSizeOfTheirTextWithAGutter) {
    const auto label = make<TextField>("Ankara", TextFormat{.size = 10});
    const double narrow = label->textWidth();
    // The gutter adds 4 in all, however much text there is: three lines further down give 3 * line
    // + 4, not three gutters.
    EXPECT_DOUBLE_EQ(label->width(), narrow + 4);
    label->applyFormat({.size = 11.5});
    EXPECT_NEAR(label->textWidth(), narrow * 1.15, 0.1);
    EXPECT_GT(make<TextField>("Ankara", TextFormat{.font = "Unknown Bold", .size = 10})->textWidth(), narrow);

    const double line = label->textHeight();
    label->setWordWrap(true);
    label->setWidth(60);
    // The width of 60 breaks between the two words and \r\n counts as one break, so there are 2 +
    // 1 = 3 lines. Taken as two breaks it would give 4.
    label->setText("Ankara Ankara\r\n日本語");
    EXPECT_EQ(label->numLines(), 3);
    EXPECT_NEAR(label->height(), 3 * line + 4, 0.01);

    label->setWordWrap(false);
    label->setAutoSize(AutoSize::Center);
    // The field spans 0 to 60 here. Shrinking it to one digit must keep the centre at 30 instead
    // of the left edge.
    label->setText("7");
    EXPECT_NEAR(label->bounds().centre().x, 30, 0.01);
}

TEST_F(Labels, ReadTheHtmlSubsetAndKeepWhatIsNoTag) {
    const auto label = make<TextField>("", TextFormat{.color = 0xFFFFFF});
    // Entities are decoded once and what they yield is not read as markup. Unknown entities and a
    // less-than sign that opens no complete tag stay as typed, while a stray end tag and an image
    // vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"&lt;b&gt; &amp;amp; &#x130;&#39; R&D &nope;", "<b> &amp; İ' R&D &nope;"},
        {"I <3 you > 2 <b", "I <3 you > 2 <b"},
        {"</i><img src='/etc/passwd'>x", "x"},
        {"a <font color='#FF0000' size=20><b>b</font> c", "a b c"},
    };
    for (const auto& [markup, text] : cases) {
        label->setHtmlText(markup);
        EXPECT_EQ(label->text(), text);
    }
    // The label still holds the last case, "a b c": index 2 is the b inside both tags, index 4 the
    // c behind them, which has to be back at the default format.
    EXPECT_EQ(label->textFormatAt(2), (TextFormat{.size = 20, .color = 0xFF0000, .bold = true}));
    EXPECT_EQ(label->textFormatAt(4), label->defaultTextFormat());
}

TEST_F(Labels, DrawEmojiInColour) {
    stage.addChild(make<TextField>("😀", TextFormat{.size = 30}));
    const auto shot = stage.snapshot();
    EXPECT_NEAR(shot->colorBounds().height, 33, 6);
    // The top 16 bits are alpha and red, so this asks for an opaque pixel with red of at least
    // 0xF0: 0xFFF5C020 gives 0xFFF5 and passes.
    EXPECT_TRUE(std::ranges::any_of(shot->pixels(), [](uint32_t pixel) { return pixel >> 16 >= 0xFFF0; }));
}

class TextEntry : public StageTest {
protected:
    TextEntry() {
        field->setInput(true);
        field->setSize(100, 22);
        // Watching starts before the tap, so that the focusIn it causes is the first event
        // recorded.
        watch(stage, "stage", {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, Event::CHANGE});
        tap({50, 10});
    }

    std::shared_ptr<TextField> field = stage.addChild(make<TextField>());
};

TEST_F(TextEntry, EditsWholeCharactersAndUsesTheClipboard) {
    stage.typeText("aş😀");
    // Indices count UTF-16 units: one each for a and ş, two for the emoji. Backspace still has to
    // remove both halves at once.
    EXPECT_EQ(field->caretIndex(), 4);
    stage.keyDown(KeyEvent::BACKSPACE);
    stage.keyDown(KeyEvent::LEFT, {.shift = true});
    // Cuts the ş selected by the step before, leaving "a". The paste at the start then gives "şa",
    // and Enter adds nothing to a single-line field.
    stage.keyDown('X', {.control = true});
    stage.keyDown(KeyEvent::HOME);
    stage.keyDown('V', {.control = true});
    stage.keyDown(KeyEvent::ENTER);
    EXPECT_EQ(field->text(), "şa");

    tap({3, 10});
    EXPECT_EQ(field->caretIndex(), 0);
    EXPECT_EQ(field->charIndexAt({90, 10}), -1);
    // A tap outside takes the focus, so the text typed next goes nowhere.
    tap({150, 100});
    stage.typeText("lost");
    // The four changes are the typing as a whole, the backspace, the cut and the paste. Moving the
    // caret, selecting and Enter report none.
    EXPECT_THAT(takeSeen(), ElementsAre("stage:focusIn", "stage:change", "stage:change", "stage:change",
                                        "stage:change", "stage:focusOut"));
}

TEST_F(TextEntry, AdmitsOnlyWhatIsAllowedAndFits) {
    field->setMaxChars(4);
    // The line break turns into a space. The emoji needs two units and 3 + 2 exceeds 4, so it is
    // dropped whole, not cut in half.
    stage.typeText("a\nb😀");
    EXPECT_EQ(field->text(), "a b");
    field->setRestrict("0-9");
    stage.keyDown('A', {.control = true});
    // Forbidden characters are removed before the length is limited: 123456 is cut to 1234.
    // Cutting first would leave "-1x2" and thus only "12".
    stage.typeText("-1x23456");
    EXPECT_EQ(field->text(), "1234");
}

TEST_F(TextEntry, ShowsAComposingTextWithoutHoldingIt) {
    stage.typeText("ab");
    stage.keyDown(KeyEvent::LEFT);
    const double before = stage.caretRect()->x;
    stage.setPreedit("にほ", 2);
    EXPECT_EQ(field->text(), "ab");
    // The composing text is drawn at the caret, which moves behind its two characters of 12 pixels
    // each, though the field's text stays "ab".
    EXPECT_NEAR(stage.caretRect()->x, before + 24, 0.5);
    stage.typeText("日本");
    EXPECT_EQ(field->text(), "a日本b");

    stage.typeText(std::string(200, 'w'));
    // The text is far wider than the field, so it has to scroll to keep the caret within the width
    // of 100.
    EXPECT_LE(stage.caretRect()->right(), 100);
}

TEST_F(TextEntry, EnterThatSendsTheTextAddsNoLine) {
    field->setMultiline(true);
    stage.typeText("a");
    stage.keyDown(KeyEvent::ENTER);
    EXPECT_EQ(field->text(), "a\n");
    // The listener empties the field during the key press, as a chat does on sending. The line
    // break must not be put into the emptied field afterwards.
    stage.addEventListener(KeyEvent::KEY_DOWN, {this, [this] { field->setText(""); }});
    stage.keyDown(KeyEvent::ENTER);
    EXPECT_EQ(field->text(), "");
}

TEST_F(RichText, ImportsParagraphsWithInheritedFormats) {
    const auto flow = importRichText(R"(<?xml version="1.0"?><TextFlow fontSize="20" color="#FF0000">
        <p textAlign="center" paragraphSpaceAfter="6" lineHeight="150%">
            One  <span fontWeight="bold">two</span><br/><a href="7">three</a></p>
        <p lineHeight="1.35"><font size="30">four</font><img source="file:///etc/passwd"/></p></TextFlow>)");
    ASSERT_EQ(flow.size(), 2);
    EXPECT_EQ(flow[0].text(), "One two\nthree");
    // The spans are "One ", "two", the line break and "three". The second takes size and colour
    // from the flow, alignment from the paragraph and only the weight from itself.
    EXPECT_EQ(flow[0].spans[1].format,
              (TextFormat{.size = 20, .color = 0xFF0000, .bold = true, .align = TextAlign::Center}));
    EXPECT_EQ(flow[0].spans[3].link, "7");
    EXPECT_EQ(flow[0].spaceAfter, 6);
    EXPECT_EQ(flow[0].lineHeight, 1.5);
    EXPECT_EQ(flow[1].lineHeight, 1.35);
    EXPECT_EQ(flow[1].text(), "four");
    EXPECT_EQ(flow[1].spans[0].format.size, 30);

    // Input that cannot be parsed comes back unchanged as one paragraph, so plain text such as "1
    // < 2" survives and the entity is not expanded.
    for (const char* malformed :
         {"<p>open", "1 < 2", "<!DOCTYPE p [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><p>&e;</p>"})
        EXPECT_EQ(importRichText(malformed).at(0).text(), malformed);
}

TEST_F(RichText, WrapsPicturesWithTheTextAndReportsTapsOnLinks) {
    const auto view = stage.addChild(make<RichTextView>(TextFormat{.size = 20}));
    const auto first = box({0, 0, 5, 5});
    const auto second = box({0, 0, 5, 5});
    view->paragraphs().emplace_back().addText("😀");
    view->paragraphs()
        .emplace_back()
        .addLink("Ayşe", "42")
        .addText(": ")
        .addPicture(first, 20)
        .addPicture(second, 20);
    const Size natural = view->compose(500);
    EXPECT_NEAR(second->x(), first->right(), 0.1);
    EXPECT_NEAR(second->right(), natural.width, 0.1);
    EXPECT_EQ(view->compose(natural.width), natural);
    // With 5 pixels less the second picture no longer fits and moves to the start of a new line,
    // which adds 24 to the height.
    EXPECT_NEAR(view->compose(natural.width - 5).height, natural.height + 24, 0.01);
    EXPECT_EQ(second->x(), 0);

    std::vector<std::string> links;
    view->addEventListener(RichLinkEvent::LINK,
                           {this, [&](const RichLinkEvent& event) { links.push_back(event.link); }});
    const Point name = view->linkBounds("42")->centre();
    tap(name);
    tap(first->bounds().centre());
    // A press on the link that is released 20 pixels lower is no tap, and neither is a tap on the
    // picture a link, so a single "42" is reported.
    stage.pointerDown(name);
    stage.pointerUp(name + Point{0, 20});
    EXPECT_THAT(links, ElementsAre("42"));

    // Emptying the paragraphs must also take the pictures off the view, or the snapshot would
    // still show them.
    view->paragraphs().clear();
    EXPECT_EQ(view->compose(100), Size());
    EXPECT_TRUE(stage.snapshot()->colorBounds().isEmpty());
}

} // namespace
} // namespace zoltary
