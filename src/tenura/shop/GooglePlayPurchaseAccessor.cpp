#include "tenura/shop/GooglePlayPurchaseAccessor.h"

#include "tenura/shop/GooglePlayPurchaeService.h"

namespace zoltary {

IGooglePlayPurchaseService& GooglePlayPurchaseAccessor::instance() {
    return service_ ? *service_ : GooglePlayPurchaeService::instance();
}

} // namespace zoltary
