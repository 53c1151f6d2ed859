/*
 * Checks how language files are collected and how faulty translations are refused. Each test
 * varies only the German table; withGerman sets it beside a fixed English one, whose keys and
 * placeholders it is measured against.
 */
#include "Sources.h"

#include "Texts.h"

namespace packer {
namespace {

Files withGerman(const QByteArray& german) {
    const Sources sources({{"texts_en_EN.cfg", "pay={0} pays {1}\r\ntable=Table \r\n"},
                           {"rules_en_EN.txt", "Rules"},
                           {"texts_de_DE.cfg", german},
                           {"rules_de_DE.txt", "Regeln"}});
    return collectTexts(sources.path());
}

TEST(TextsTest, TablesArePackedAsTheClientReadsThem) {
    // Comments and blank lines are dropped and line ends become CRLF, but the space after "Tisch"
    // stays. A translation may put the placeholders in another order.
    const Files files = withGerman("// Log\npay={1} zahlt {0}\n\ntable=Tisch ");

    EXPECT_EQ(files.at("res/tenura/config/texts_de_DE.cfg"), "pay={1} zahlt {0}\r\ntable=Tisch \r\n");
    EXPECT_EQ(files.at("res/tenura/config/rules_de_DE.txt"), "Regeln");
}

TEST(TextsTest, AFaultNamesFileAndKey) {
    // Apart from its one fault, each table is complete, so the expected message is not hidden
    // behind another.
    const std::pair<QByteArray, std::string> cases[] = {
        {"table=Tisch", "\"pay\" is missing"},
        {"table=Tisch\npay={0} zahlt {2}", "\"pay\" uses other placeholders"},
        {"table=Tisch\npay={0}{1}", "\"pay\" has placeholders side by side"},
        {"table=a//b\npay={0} {1}", "\"table\" holds \"//\""},
        {"table=a\ntable=b\npay={0} {1}", "\"table\" is given twice"},
        {"table=a\ntabel=b\npay={0} {1}", "\"tabel\" is not in the English"},
    };
    for (const auto& [german, fault] : cases)
        EXPECT_THAT([&] { withGerman(german); }, failsWith("texts_de_DE.cfg", fault));
}

} // namespace
} // namespace packer
