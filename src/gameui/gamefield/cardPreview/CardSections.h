#pragma once

#include "platform/display/Bitmap.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;

/// By its name in the card's folder, without the extension.
std::shared_ptr<Bitmap> createCardPicture(const std::string& name);

/// A part of a field's card: as wide as the separator line, and as high as what has been appended.
class CardSection : public UIComponent {
protected:
    void preinitialzie() override;

    /// Centred, `gap` below what is there.
    void append(const std::shared_ptr<DisplayNode>& node, double gap = 0);
    void appendLine(double gap);
};

/// The name, the picture and the buy price.
class HeaderView : public CardSection {
public:
    explicit HeaderView(const Field& field) : field_(field) {}

protected:
    void createChildren() override;

private:
    const Field& field_;
};

/// The rent table.
class MiddleSection : public CardSection {
public:
    explicit MiddleSection(const Field& field) : field_(field) {}

protected:
    void createChildren() override;

private:
    void appendRow(const std::string& icon, int iconsNumber, int level);

    const Field& field_;
};

/// What building costs and selling returns.
class BottomSection : public CardSection {
public:
    explicit BottomSection(const Field& field) : field_(field) {}

protected:
    void createChildren() override;

private:
    const Field& field_;
};

/// The rule of a special field. `info` may hold markup.
class InfoSection : public CardSection {
public:
    InfoSection(std::string info, int fieldIndex) : info_(std::move(info)), fieldIndex_(fieldIndex) {}

protected:
    void createChildren() override;

private:
    std::string info_;
    int fieldIndex_;
};

/// A row of the rent table: icons to the left of its origin, and an amount to the right.
class LevelPriceView : public UIComponent {
public:
    LevelPriceView(std::string icon, int iconsNumber, int32_t value)
        : icon_(std::move(icon)), iconsNumber_(iconsNumber), value_(value) {}

protected:
    void createChildren() override;

private:
    std::string icon_;
    int iconsNumber_;
    int32_t value_;
};

} // namespace zoltary
