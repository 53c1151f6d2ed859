#pragma once

#include "core/ioc/ClassInfo.h"
#include "core/utils/DebugText.h"

namespace zoltary {

class Context;

/// What an annotation does to its member. Its tag is the name of its class.
class AbstractMetacommand {
public:
    virtual ~AbstractMetacommand() = default;

    std::string getTag() const { return getClassName(*this); }
    virtual void executeMethod(const MethodInfo& methodInfo, Object& object, Context& context) const = 0;
};

/// Overwrites the member with what it finds, also when that is nothing.
class Inject : public AbstractMetacommand {
public:
    static constexpr std::string_view ID = "id";

    void executeMethod(const MethodInfo& methodInfo, Object& object, Context& context) const override;
};

class Metatags {
public:
    template <class Command>
    void addTag() {
        const auto command = std::make_shared<Command>();
        metamap_.addItem(command->getTag(), command);
    }

    const AbstractMetacommand* getCommand(std::string_view tag) const;

private:
    SimpleMap<std::shared_ptr<AbstractMetacommand>> metamap_;
};

/// Runs the annotations of an object's class, which is examined only the first time.
class MetatagProcessor {
public:
    using ClassCashe = std::vector<MethodInfo>;

    explicit MetatagProcessor(Context& context) : context_(context) {}

    void process(Object& object, const std::type_info& type, ClassInfo (*examine)());
    void process(Object& object, const ClassCashe& members) const;

private:
    Context& context_;
    std::map<std::type_index, ClassCashe> cashe_;
};

} // namespace zoltary
