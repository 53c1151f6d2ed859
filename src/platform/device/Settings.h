#pragma once

#include <string>

namespace zoltary {

/// What differs from one deployment to the next, taken from the settings file and the command line.
struct Settings {
    static Settings& instance();

    /// Takes over the members of a JSON object that are named like these fields. Throws Error for a file that
    /// cannot be read, an unknown name or a value of the wrong kind.
    void load(const std::string& path);

    /// The game server. While the host is empty, the one in the configuration files holds.
    std::string serverHost;
    int serverPort = 0;
    /// Scheme and host, with no slash at the end.
    std::string webServerBaseUrl = "http://127.0.0.1:8080";

    /// The social network's full site, its site for phones and its site for applications, each as scheme and
    /// host.
    std::string facebookHost = "https://www.facebook.com";
    std::string facebookMobileHost = "https://m.facebook.com";
    std::string facebookCanvasHost = "https://apps.facebook.com";
    std::string facebookAppId;

    /// In its scrambled form.
    std::string storeKey;
    /// Purchases succeed without payment, with receipts that are marked as test receipts.
    bool sandboxStore = false;
    /// What the debugging purchase sends in place of a receipt and its signature.
    std::string testReceipt;
    std::string testReceiptSignature;

    std::string adUnitAndroid;
    std::string adUnitIos;
    std::string interstitialUnitAndroid;
    std::string interstitialUnitIos;

    /// The version of the resources that the client asks for.
    std::string version = "0";
};

} // namespace zoltary
