/*
 * Checks how text is formatted, translated, fitted and typed, from single labels up to the chat
 * and its picker of smiles. Strings from outside are shown character by character, and markup
 * works only where the caller asks for it. Labels follow the current language, so the tests switch
 * it after creating them and read font and text again. The larger text classes put off layout
 * until update, and what they report to their listeners is gathered in the fixture's log.
 */
#include "ui/text/Text.h"
#include "platform/text/Utf.h"
#include "ui/UiTest.h"
#include "ui/text/TextInput.h"
#include "ui/textengine/SmilesViewControll.h"
#include "ui/textengine/TLFContainer.h"
#include "ui/textengine/TLFTextField.h"

namespace zoltary {
namespace {

using namespace testing;
using Labels = UiTest;
using ChatText = UiTest;

// Holds a tag and an entity. If any class parsed it, both would disappear from the shown text.
const std::string HOSTILE = "<font color='#FF0000' size='90'>Eve</font> &amp;";

// A sign counted as a digit would spoil the amounts whose digits fill whole groups: -999 would
// become "-.999".
TEST(Money, GroupsTheDigitsAndNotTheSign) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},       {999, "999"},      {1000, "1.000"},      {100000, "100.000"}, {1500000, "1.500.000"},
        {-999, "-999"}, {-1000, "-1.000"}, {-150000, "-150.000"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(moneyText(amount), text);
}

TEST_F(Labels, ShowStringsLiterallyAndMarkupOnlyWhenAskedTo) {
    EXPECT_EQ(boldLabel(HOSTILE, 12, 0)->text(), HOSTILE);
    EXPECT_EQ(make<SpriteButton>("okButton", HOSTILE)->label(), HOSTILE);
    // The value set into a translated text stays literal as well, whatever the text around it is.
    EXPECT_THAT(boldLabel(textKey("gameInfoText", HOSTILE), 12, 0)->text(), HasSubstr(HOSTILE));
    const auto text = make<Text>();
    text->setText(HOSTILE);
    EXPECT_EQ(text->text(), HOSTILE);

    const auto coloured = boldLabel(ownMarkup("a<font color='#09AF50'>b</font>"), 12, 0);
    // The switch makes the label work out its text again, and the markup and its colour must
    // survive that.
    Texts::instance().switchLanguage("jp_JP");
    EXPECT_EQ(coloured->text(), "ab");
    EXPECT_EQ(coloured->textFormatAt(1).color, 0x09AF50u);
}

TEST_F(Labels, FollowTheLanguageInFontAndText) {
    Texts::instance().switchLanguage("jp_JP");
    // One format serves several fields, so each has to choose its font for the language without
    // depending on the others.
    const TextFormat shared = boldFormat(12, 0);
    const auto first = TextFieldUtil::createTextField("x", shared);
    const auto keyed = TextFieldUtil::createTextField(textKey("alertCancelButton"), shared);
    const auto regular = regularLabel(textKey("alertCancelButton"), 12, 0);
    const auto fixed = fixedLabel("1", 12, 0);
    const auto forced = TextFieldUtil::createTextField("x", shared, {}, false, true);
    const auto capitals = boldLabel(Caption("izmir").inCapitals(), 12, 0);
    // Plain text replaces the key: after the switch the font still follows the language, but "Eve"
    // is not translated back.
    regular->setText("Eve");
    EXPECT_EQ(first->textFormatAt(0).font, Font::JP_FONT);
    EXPECT_EQ(fixed->textFormatAt(0).font, Font::STANDART_BOLD);
    EXPECT_EQ(capitals->text(), "IZMIR");

    Texts::instance().switchLanguage("tr_TR");
    EXPECT_EQ(keyed->textFormatAt(0).font, Font::STANDART_BOLD);
    EXPECT_EQ(keyed->text(), localized("alertCancelButton"));
    EXPECT_EQ(regular->textFormatAt(0).font, Font::STANDART);
    EXPECT_EQ(regular->text(), "Eve");
    EXPECT_EQ(forced->textFormatAt(0).font, Font::JP_FONT);
    // Turkish has a dotted capital I. It can only appear if the capitals are made anew from
    // "izmir", because the earlier "IZMIR" no longer shows which letter was meant.
    EXPECT_EQ(capitals->text(), "İZMİR");

    const size_t before = TextFieldUtil::registeredCount();
    // The label dies at the end of this statement and must leave the register with it, or a later
    // language switch would reach a dead field.
    boldLabel("gone at once", 12, 0);
    EXPECT_EQ(TextFieldUtil::registeredCount(), before);
}

TEST_F(Labels, KeepTheirLimitsAndPlaceThroughEveryChangeOfText) {
    const Rect box{10, 10, 120, 30};
    const auto label = boldLabel("", 20, 0);
    label->keepIn(box);
    label->setText("Donaudampfschifffahrt");
    // The long word is shrunk to fit the 120 units, but not much further than needed.
    EXPECT_THAT(label->width(), AllOf(Le(120), Gt(105)));
    EXPECT_NEAR(label->bounds().centre().x, 70, 0.01);
    label->setText("OK");
    // Shrinking starts from the original size each time, so a short text returns to 20. The middle
    // stays at 10 + 120 / 2 = 70 throughout.
    EXPECT_EQ(label->textFormatAt(0).size, 20);
    EXPECT_NEAR(label->bounds().centre().x, 70, 0.01);

    const auto paragraph = regularLabel("", 20, 0);
    paragraph->wrapIn(100, 60);
    paragraph->setText("one two three four five six seven eight nine ten");
    // A wrapped paragraph keeps its full width, and its height is limited instead.
    EXPECT_EQ(paragraph->width(), 100);
    EXPECT_THAT(paragraph->height(), AllOf(Le(60), Gt(40)));
}

TEST_F(Labels, AStyledTextTakesFormatAndSizeAtTheNextUpdate) {
    const auto name = show(make<Text>(UIComponent::styles().getStyle("nickNameText"), "Ada"));
    EXPECT_EQ(name->width(), name->textField->textWidth());
    name->setTextSize(30);
    // The setter only records the new size. The field shows the old 16 until the update.
    EXPECT_EQ(name->textField->textFormatAt(0).size, 16);
    update();
    EXPECT_EQ(name->textField->textFormatAt(0).size, 30);
    name->setText("");
    EXPECT_EQ(name->text(), "");

    const auto entry = show(make<Text>());
    entry->setType("input");
    entry->addEventListener(TextEvent::TEXT_ENTER,
                            {this, [this](const TextEvent& event) { log.push_back(event.text); }});
    update();
    // Without a style or a size of its own, an input field falls back to 100 by 20, which gives
    // the following tap something to hit.
    EXPECT_EQ(entry->textField->bounds(), (Rect{0, 0, 100, 20}));
    tap(entry);
    stage.typeText("hi");
    stage.keyDown(KeyEvent::ENTER);
    EXPECT_THAT(log, ElementsAre("hi"));
}

struct Entry : UiTest {
    // What the field displays, which may be the hint, while input->text() returns only what was
    // entered.
    std::string shown() const { return input->textField->text(); }
    uint32_t shownColor() const { return input->textField->textFormatAt(0).color.value(); }

    const std::shared_ptr<TextInput> input = root->addChild(make<TextInput>(20));
};

TEST_F(Entry, ShowsItsHintOnlyWhileEmptyAndLeftAlone) {
    input->setHintText("Write");
    EXPECT_EQ(shown(), "Write");
    EXPECT_EQ(input->text(), "");

    tap(input);
    EXPECT_EQ(shown(), "");
    stage.typeText("bc");
    // Puts the caret before the first letter, so the next one typed lands in front: "bc" becomes
    // "abc".
    tap(Point{3, 12});
    stage.typeText("a");
    input->setHintText("Yaz");
    EXPECT_EQ(input->text(), "abc");
    EXPECT_EQ(shown(), "abc");

    input->setText("");
    // The field is empty but still has the focus, so the hint stays away until the tap elsewhere.
    EXPECT_EQ(shown(), "");
    tap(Point{500, 500});
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(shown(), "Yaz");
    EXPECT_EQ(shownColor(), input->hintColor());

    input->setText(":)");
    EXPECT_EQ(shownColor(), input->textColor());
}

TEST_F(Entry, KeepsTheEndOfALongTextInWholeCharacters) {
    tap(input);
    stage.typeText(std::string(500, 'a') + std::string(2500, 'b'));
    // Of 3000 letters the last 2500 are kept, so the beginning is lost and not the newest input.
    EXPECT_EQ(input->text(), std::string(2500, 'b'));

    input->setText("");
    // Each of these characters takes two UTF-16 units. Four units exceed the limit of 3, and
    // cutting just one would split a pair, so the whole first character goes.
    input->maxSize = 3;
    stage.typeText("😀😀");
    EXPECT_EQ(input->text(), "😀");
    EXPECT_EQ(shown(), "😀");
}

/// The spans of the last line after its name and separator, with each picture as its symbol in brackets.
std::string lastMessage(const TLFContainer& chat) {
    std::string result;
    for (const RichSpan& span : std::span(chat.flow().paragraphs().back().spans).subspan(2))
        result +=
            span.picture ? "[" + dynamic_cast<SymbolClip&>(*span.picture).symbolName() + "]" : span.text;
    return result;
}

TEST_F(ChatText, TurnsTheLongestCodesOfAUserLineIntoSmiles) {
    const auto chat = make<TLFContainer>(50, SmilesMap::instance());
    // The longest code wins: ">:(" is one smile and not a bracket followed by ":(". Codes are
    // case-sensitive, and letters of more than one byte around them must stay whole.
    const std::pair<std::string, std::string> cases[] = {{"D:<", "[smile_7]"},
                                                         {">:(", "[smile_5]"},
                                                         {":):)", "[smile_0][smile_0]"},
                                                         {"ğ z&y ş:", "ğ [zoltary_icon] ş:"},
                                                         {":d", ":d"},
                                                         {HOSTILE, HOSTILE}};
    for (const auto& [message, expected] : cases) {
        chat->addUserText("Ada", 1, message, -1);
        EXPECT_EQ(lastMessage(*chat), expected);
    }
    // An index outside the list of colours, below or above, leaves the text without a colour of
    // its own.
    for (const auto& [index, color] :
         {std::pair<int, std::optional<uint32_t>>{2, 0x00FF00}, {-1, {}}, {99, {}}}) {
        chat->addUserText("Ada", 1, "hi", index);
        EXPECT_EQ(chat->flow().paragraphs().back().spans.back().format.color, color);
    }
    // Lines added this way are not searched for codes.
    chat->addText(":)");
    EXPECT_EQ(chat->flow().paragraphs().back().text(), ":)");
}

TEST_F(ChatText, DropsTheOldestLineGrowsAtTheUpdateAndReportsTappedNames) {
    const auto chat = show(make<TLFContainer>(3, SmilesMap::instance(), boldFormat(22, 0)));
    chat->setWidth(400);
    chat->addEventListener(LinkEvent::LINK_CLICK, {this, [this](const LinkEvent& event) {
                                                       log.push_back(std::to_string(event.linkId));
                                                   }});
    // Four lines go into a chat that holds three, so the first one and its link disappear. The
    // negative id checks that the sign survives the way through the link.
    for (const int id : {1, 2, 3, -4})
        chat->addUserText("User" + std::to_string(id), id, "hello :)", -1);
    EXPECT_EQ(chat->height(), 1);
    update();
    // Three lines of size 22 need more than 3 * 22 = 66 units. Before the update the height was
    // still 1.
    EXPECT_THAT(chat->height(), AllOf(Gt(66), Lt(100)));
    EXPECT_FALSE(chat->flow().linkBounds("1"));

    tap(chat->localToGlobal(chat->flow().linkBounds("-4").value().centre()));
    // Beside the names, so no further link may be reported.
    tap(chat->localToGlobal({300, 10}));
    EXPECT_THAT(log, ElementsAre("-4"));

    chat->clear();
    update();
    EXPECT_EQ(chat->height(), 0);
    EXPECT_EQ(chat->flow().numChildren(), 0);
}

TEST_F(ChatText, ARichTextWithNoWidthTakesThatOfItsFirstText) {
    const auto view = make<TLFTextField>(0);
    // The first text fixes the width for good. The doubled text then has to wrap and grows in
    // height only.
    view->setText("<TextFlow><p>Big sale</p></TextFlow>");
    const Size first{view->width(), view->height()};
    EXPECT_THAT(first.width, AllOf(Gt(20), Lt(80)));
    EXPECT_LT(first.height, 20);
    view->setText("<TextFlow><p>Big sale Big sale</p></TextFlow>");
    EXPECT_EQ(view->width(), first.width);
    EXPECT_GT(view->height(), first.height);
}

TEST_F(ChatText, ThePickerReportsTheCodeOfThePressedSmile) {
    const auto picker = show(make<SmilesViewControll>(10, SmilesMap::instance()));
    picker->addEventListener("selectSmile",
                             {this, [this](const DataBusEvent& event) { log.push_back(event.data); }});
    EXPECT_EQ(picker->area(), (Rect{0, 0, 308, 53}));
    // The three places are the first smile of the first row, the first of the second row, and an
    // empty spot behind the last smile, which reports nothing.
    for (const Point place : {Point{12, 12}, {12, 40}, {200, 40}})
        tap(picker->localToGlobal(place));
    EXPECT_THAT(log, ElementsAre(":)", ":'("));
}

} // namespace

} // namespace zoltary
