/*
 * Opens the payment page for one product, shows the web view at each location other than the
 * answer page, and ends the flow there.
 */
#include "gameui/webView/Pay.h"

#include "gameui/webView/WebAddress.h"
#include "platform/device/Settings.h"

namespace zoltary {

void Pay::show(const std::string& product) {
    execute();
    loadPage(withQuery(Settings::instance().facebookCanvasHost + "/zoltary/",
                       {{"paymentDialog", "1"}, {"product", percentEncoded(product)}}));
}

void Pay::onLocationChange(const LocationChangeEvent& event) {
    if (WebAddress(event.location).isGamePage("answer_pay.html"))
        exit();
    else
        pageLoaded();
}

} // namespace zoltary
