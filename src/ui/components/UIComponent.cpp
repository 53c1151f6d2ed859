/*
 * Builds a display element through a fixed chain of virtual hooks, then updates it and lays it out
 * until it is destroyed. Sub-components are held in two places: the child list, which draws them,
 * and updateList_, which keeps weak pointers in update order. The child list decides membership,
 * so an entry whose component has expired or moved to another parent is skipped. invaildLayout
 * defers layout: invalidateLayout() raises it, and update() answers with one layout after the
 * sub-components have run.
 */
#include "ui/components/UIComponent.h"

#include "core/fileSystem/IFS.h"
#include "core/ioc/Context.h"
#include "platform/events/Errors.h"
#include "ui/effects/OverEffect.h"
#include "ui/style/StylesCollector.h"

namespace zoltary {

UIComponent::UIComponent(std::shared_ptr<Style> style) : style_(std::move(style)) {}

UIComponent::~UIComponent() = default;

IFS& UIComponent::vfs() {
    return *bean<IFS>();
}

StylesCollector& UIComponent::styles() {
    return StylesCollector::instance();
}

// The style is applied before createChildren(), so a setter bound to a style key must cope with
// children that do not exist yet. onResize() follows the other hooks because layout needs the
// finished children.
void UIComponent::construct() {
    preinitialzie();
    buildStyleSheet();
    applyStyle();
    createChildren();
    configureChildren();
    updateDisplayList();
    initialize();
    onResize();
    addEventListener(ADDED_TO_STAGE, {this, &UIComponent::onFirstAttachment});
}

void UIComponent::onFirstAttachment() {
    removeEventListener(ADDED_TO_STAGE, {this, &UIComponent::onFirstAttachment});
    onAdded();
}

void UIComponent::applyStyle() {
    if (!style_)
        return;
    for (const std::string& key : styleSheet_.styles().keyList())
        style_->applyStyle(key, *styleSheet_.styles().getItem(key));
}

void UIComponent::requirePicture(const std::shared_ptr<BitmapData>& picture,
                                 std::string_view styleKey) const {
    if (!picture)
        throw Error("The style of a " + simpleTypeName(typeid(*this)) + " has no picture \"" +
                    std::string(styleKey) + "\"");
}

void UIComponent::insertComponent(const std::shared_ptr<UIComponent>& component, int index) {
    if (!component)
        throw Error("An absent component cannot be added to a " + simpleTypeName(typeid(*this)));
    // Dropping an earlier entry first keeps a component that is added again from being listed, and
    // so updated, twice.
    UpdateList list = updateListWithout(component.get());
    list.push_back(component);
    updateList_ = std::make_shared<const UpdateList>(std::move(list));
    addChildAt(component, index);
}

void UIComponent::removeComponent(UIComponent* component) {
    updateList_ = std::make_shared<const UpdateList>(updateListWithout(component));
    removeChild(component);
}

void UIComponent::removeComponentAt(int index) {
    removeComponent(subComponentsList().at(index));
}

void UIComponent::removeComponents() {
    // These shared pointers keep the components within reach once updateList_ is gone.
    const auto components = subComponentsList();
    updateList_.reset();
    for (const auto& component : components)
        removeChild(component);
}

std::vector<std::shared_ptr<UIComponent>> UIComponent::subComponentsList() const {
    std::vector<std::shared_ptr<UIComponent>> components;
    if (!updateList_)
        return components;
    for (const auto& entry : *updateList_) {
        if (auto component = entry.lock(); component && component->parent() == this)
            components.push_back(std::move(component));
    }
    return components;
}

UIComponent::UpdateList UIComponent::updateListWithout(const UIComponent* component) const {
    UpdateList list;
    for (const auto& listed : subComponentsList()) {
        if (listed.get() != component)
            list.push_back(listed);
    }
    return list;
}

void UIComponent::update(const WorldStep& worldStep) {
    if (destroyed_)
        return;
    // The snapshot keeps this list alive while a child's update() adds or removes siblings: a new
    // one waits for the next update, a removed one fails the parent check.
    if (const auto snapshot = updateList_) {
        for (const auto& entry : *snapshot) {
            if (const auto component = entry.lock(); component && component->parent() == this)
                component->update(worldStep);
        }
    }
    if (invaildLayout)
        onResize();
}

void UIComponent::onResize() {
    if (destroyed_)
        return;
    layoutChildren();
    // Cleared here too, since an override of layoutChildren() may not call the base.
    invaildLayout = false;
}

void UIComponent::destroy() {
    destroyChildren();
    destroyed_ = true;
    for (const auto& effect : effects)
        effect->destroy();
}

void UIComponent::setMouseInteraction(bool enabled) {
    mouseInteraction_ = enabled;
    setTouchable(enabled);
}

void UIComponent::setEffect(std::shared_ptr<OverEffect> effect) {
    effect->initialize(*this);
    effects.push_back(std::move(effect));
}

} // namespace zoltary
