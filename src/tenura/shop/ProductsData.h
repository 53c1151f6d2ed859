#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zoltary {

/// An amount of gold that the store sells.
struct Product {
    std::string id;
    /// In millionths of the currency unit: 1990000 is 1.99.
    int64_t price = 0;
    /// An ISO 4217 code.
    std::string currency;
    int32_t goldValue = 0;
};

struct ProductsData {
    /// By id. The built-in prices give way to those that the store reports.
    static std::map<std::string, Product, std::less<>> products;
    static const std::vector<std::string> productsIds;
};

} // namespace zoltary
