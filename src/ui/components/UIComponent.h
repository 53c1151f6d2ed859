#pragma once

#include "core/utils/Lifecycle.h"
#include "platform/display/Sprite.h"
#include "ui/style/StyleSheet.h"

namespace zoltary {

class IFS;
class OverEffect;
class StylesCollector;

/// Base of every visual element. The constructor only stores its arguments; make<T>() then runs the hooks.
///
/// A child added with addChild() is drawn; one added with addComponent() is also updated every frame, for as
/// long as it stays a child.
class UIComponent : public Sprite, public IUpdatable, public IDestructable {
public:
    explicit UIComponent(std::shared_ptr<Style> style = nullptr);
    ~UIComponent() override;

    static IFS& vfs();
    static StylesCollector& styles();

    template <class T>
    std::shared_ptr<T> addComponent(std::shared_ptr<T> component) {
        return addComponentAt(std::move(component), numChildren());
    }
    /// The index is a place in the drawing order; the component is updated last all the same.
    template <class T>
    std::shared_ptr<T> addComponentAt(std::shared_ptr<T> component, int index) {
        insertComponent(component, index);
        return component;
    }

    /// Does nothing for null, or for a component that is not a child.
    void removeComponent(UIComponent* component);
    template <class T>
    void removeComponent(const std::shared_ptr<T>& component) {
        removeComponent(component.get());
    }
    /// The index counts in subComponentsList().
    void removeComponentAt(int index);
    /// Children added with addChild() stay.
    void removeComponents();
    /// In the order of their updates.
    std::vector<std::shared_ptr<UIComponent>> subComponentsList() const;

    /// Updates the sub-components, and then lays out if the layout was invalidated.
    void update(const WorldStep& worldStep = {}) override;
    void invalidateLayout() { invaildLayout = true; }
    /// Lays out at once.
    void onResize();
    /// Detaches the sub-components without destroying them, and ends updates and layouts.
    void destroy() override;

    /// The logical size: setting it scales nothing, and scaling does not change it.
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double width) override { width_ = width; }
    void setHeight(double height) override { height_ = height; }
    /// The logical size in the component's own coordinates, to place children in.
    Rect area() const { return {0, 0, width(), height()}; }
    double measureWidth() const { return bounds().width; }
    double measureHeight() const { return bounds().height; }

    bool mouseInteraction() const { return mouseInteraction_; }
    /// For the component and everything in it.
    virtual void setMouseInteraction(bool enabled);

    const std::shared_ptr<Style>& style() const { return style_; }
    /// Applies nothing: a style is read once, while the component is made.
    void setStyle(std::shared_ptr<Style> style) { style_ = std::move(style); }

    void setEffect(std::shared_ptr<OverEffect> effect);

    std::vector<std::shared_ptr<OverEffect>> effects;

protected:
    /// Runs the hooks from preinitialzie() to layoutChildren(), in the order in which they stand below.
    void construct() override;

    virtual void preinitialzie() {}
    virtual void buildStyleSheet() {}
    virtual void applyStyle();
    virtual void createChildren() {}
    virtual void configureChildren() {}
    virtual void updateDisplayList() {}
    virtual void initialize() {}
    /// May run at any time from here on, so it gives the same result however often it does.
    virtual void layoutChildren() { invaildLayout = false; }

    /// The first time the component is on the stage. Lays out again.
    virtual void onAdded() { onResize(); }
    virtual void destroyChildren() { removeComponents(); }

    /// Binds a key of the style to a member, or to a setter such as `&Text::setFont`.
    template <class Field>
    void addStyleSheet(const std::string& styleKey, Field& fieldToBind) {
        styleSheet_.bindStyle(styleKey, [&fieldToBind](const StyleValue& value) { value.read(fieldToBind); });
    }
    template <class Component, class Argument>
    void addStyleSheet(const std::string& styleKey, void (Component::*setter)(Argument)) {
        styleSheet_.bindStyle(styleKey,
                              [self = static_cast<Component*>(this), setter](const StyleValue& value) {
                                  std::remove_cvref_t<Argument> argument{};
                                  value.read(argument);
                                  (self->*setter)(argument);
                              });
    }
    /// Throws, naming the key, when the style left a picture empty that the component has to draw.
    void requirePicture(const std::shared_ptr<BitmapData>& picture, std::string_view styleKey) const;

    double width_ = 0;
    double height_ = 0;
    bool invaildLayout = true;

private:
    using UpdateList = std::vector<std::weak_ptr<UIComponent>>;

    void insertComponent(const std::shared_ptr<UIComponent>& component, int index);
    UpdateList updateListWithout(const UIComponent* component) const;
    void onFirstAttachment();

    std::shared_ptr<Style> style_;
    StyleSheet styleSheet_;
    /// Replaced and never edited, so that an update walks it without copying.
    std::shared_ptr<const UpdateList> updateList_;
    bool mouseInteraction_ = true;
    bool destroyed_ = false;
};

} // namespace zoltary
