/*
 * Keeps a log of paragraphs in a RichTextView and drops the oldest when it is full. Adding,
 * clearing and a new width only reset isComposed_; the next update() composes once for all of them
 * and takes over the height. The view is made in createChildren(), which must have run before text
 * is added. A link carries the user's id as text, and a tap on it is passed on as a LinkEvent.
 */
#include "ui/textengine/TLFContainer.h"

#include "tenura/user/TypingColors.h"

#include <utility>

namespace zoltary {

TLFContainer::TLFContainer(int32_t maxSize, const SmilesMap& smilesMap, TextFormat format)
    : maxSize_(maxSize), smilesMap_(smilesMap), format_(std::move(format)) {
    setMouseEnabled(false);
    height_ = 1;
}

void TLFContainer::initialize() {
    flow_->addEventListener(RichLinkEvent::LINK, {this, &TLFContainer::onLink});
}

void TLFContainer::addText(const std::string& message) {
    addParagraph().addText(message);
}

void TLFContainer::addUserText(const std::string& name, int32_t id, const std::string& message,
                               int32_t color) {
    // An index outside the palette leaves the colour unset.
    TextFormat messageFormat;
    if (TypingColors::contains(color))
        messageFormat.color = TypingColors::colors[color];
    addWithSmiles(addParagraph().addLink(name, std::to_string(id)).addText(": "), message, messageFormat);
}

void TLFContainer::clear() {
    flow_->paragraphs().clear();
    isComposed_ = false;
}

RichParagraph& TLFContainer::addParagraph() {
    std::vector<RichParagraph>& paragraphs = flow_->paragraphs();
    // The check for an empty log keeps erase() valid even when maxSize_ is 0, in which case one
    // paragraph remains.
    if (!paragraphs.empty() && std::ssize(paragraphs) >= maxSize_)
        paragraphs.erase(paragraphs.begin());
    isComposed_ = false;
    // The reference holds only until the list changes again, so finish one paragraph before adding
    // another.
    return paragraphs.emplace_back();
}

void TLFContainer::addWithSmiles(RichParagraph& paragraph, std::string_view text,
                                 const TextFormat& format) const {
    // The codes are ASCII, so none can begin inside a character of several bytes.
    std::string gathered;
    while (!text.empty()) {
        const std::string_view code = smilesMap_.codeAtStartOf(text);
        if (code.empty()) {
            gathered += text.front();
            text.remove_prefix(1);
            continue;
        }
        const auto smile = smilesMap_.getSmile(code);
        smile->setTouchable(false);
        // The text gathered so far goes in before the picture, to keep the order: "hi :)!" becomes
        // "hi ", the smile and "!". The exchange empties the buffer for what follows.
        paragraph.addText(std::exchange(gathered, {}), format).addPicture(smile, format_.size.value_or(12));
        text.remove_prefix(code.size());
    }
    if (!gathered.empty())
        paragraph.addText(std::move(gathered), format);
}

void TLFContainer::setWidth(double width) {
    // Setting the same width again costs no new composition.
    if (std::exchange(width_, width) != width)
        isComposed_ = false;
}

void TLFContainer::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    if (!std::exchange(isComposed_, true))
        height_ = flow_->compose(width_).height;
}

void TLFContainer::onLink(const RichLinkEvent& event) {
    dispatchEvent(LinkEvent(std::stoi(event.link)));
}

} // namespace zoltary
