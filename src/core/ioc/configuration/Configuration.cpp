/*
 * Turns a configuration document into readers, one for each top-level element named as a scope or
 * a bean, and runs each pass over all of them before the next pass starts. Elements of other names
 * are passed over.
 */
#include "core/ioc/configuration/Configuration.h"

#include "core/ioc/configuration/ConfigReaders.h"

namespace zoltary {
namespace {

using Readers = std::vector<std::unique_ptr<IConfigReader>>;

template <class Reader>
void readAll(const Xml& document, Readers& readers) {
    for (const Xml& element : document.children) {
        if (element.name == Reader::ident)
            readers.emplace_back(std::make_unique<Reader>())->read(element);
    }
}

} // namespace

void Configuration::processConfig(const IConfig& config) {
    Readers readers;
    // Scopes come first wherever they stand in the document, and each pass below keeps that order.
    readAll<EventScope>(config.value(), readers);
    readAll<Bean>(config.value(), readers);
    for (const auto pass :
         {&IConfigReader::handleProperties, &IConfigReader::invocMethods, &IConfigReader::postProcedures}) {
        for (const auto& reader : readers)
            (*reader.*pass)();
    }
}

} // namespace zoltary
