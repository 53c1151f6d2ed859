#include "tenura/shop/ProductsData.h"

namespace zoltary {

namespace {

const Product BUILT_IN[] = {
    {"10gold", 1'990'000, "TRY", 10},      {"30gold", 3'990'000, "TRY", 30},
    {"100gold", 10'990'000, "TRY", 100},   {"300gold", 29'990'000, "TRY", 300},
    {"1000gold", 95'990'000, "TRY", 1000}, {"20gold", 2'990'000, "TRY", 20},
};

} // namespace

std::map<std::string, Product, std::less<>> ProductsData::products = [] {
    decltype(products) byId;
    for (const Product& product : BUILT_IN)
        byId.emplace(product.id, product);
    return byId;
}();

const std::vector<std::string> ProductsData::productsIds = [] {
    std::vector<std::string> ids;
    for (const Product& product : BUILT_IN)
        ids.push_back(product.id);
    return ids;
}();

} // namespace zoltary
