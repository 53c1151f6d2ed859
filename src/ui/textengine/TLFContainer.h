#pragma once

#include "platform/text/RichTextView.h"
#include "ui/components/UIComponent.h"
#include "ui/textengine/SmilesMap.h"

namespace zoltary {

/// A tap on a user's name.
class LinkEvent : public Event {
public:
    static constexpr std::string_view LINK_CLICK = "linkClick";

    explicit LinkEvent(int32_t linkId = -1) : Event(LINK_CLICK), linkId(linkId) {}

    int32_t linkId;
};

/// A chat log of at most `maxSize` lines, all shown literally. Give it a width; its height follows at the
/// next update, which composes all that was added since the last one.
class TLFContainer : public UIComponent {
public:
    TLFContainer(int32_t maxSize, const SmilesMap& smilesMap, TextFormat format = {});

    void addText(const std::string& message);
    /// Codes in the message become smiles. `color` is an index into TypingColors::colors, or -1.
    void addUserText(const std::string& name, int32_t id, const std::string& message, int32_t color);
    void clear();

    void setWidth(double width) override;
    void update(const WorldStep& worldStep = {}) override;

    const RichTextView& flow() const { return *flow_; }

protected:
    void createChildren() override { flow_ = make<RichTextView>(format_); }
    void updateDisplayList() override { addChild(flow_); }
    void initialize() override;

private:
    RichParagraph& addParagraph();
    void addWithSmiles(RichParagraph& paragraph, std::string_view text, const TextFormat& format) const;
    void onLink(const RichLinkEvent& event);

    int32_t maxSize_;
    const SmilesMap& smilesMap_;
    TextFormat format_;
    std::shared_ptr<RichTextView> flow_;
    bool isComposed_ = false;
};

} // namespace zoltary
