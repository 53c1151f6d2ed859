/*
 * Checks how SVG drawings become PNG pictures and symbols. Each test writes a scratch source tree,
 * and picturesOf or symbolsOf finds the drawings in their folder and renders or collects them.
 * Both also pass the root of the tree, because an include names its part from there and not from
 * the drawing's own folder.
 */
#include "Sources.h"

#include "Artwork.h"

#include <QImage>

namespace packer {
namespace {

using ArtworkTest = PackerTest;

QByteArray svg(const QByteArray& content, const QByteArray& root = "viewBox='0 0 10 10'") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + root + '>' + content + "</svg>";
}

const QByteArray SQUARE = svg("<rect width='10' height='10'/>");

Files picturesOf(const Sources& sources) {
    return renderPictures(findDrawings(sources.path("pictures")), "res/", sources.path());
}

Symbols symbolsOf(const Sources& sources) {
    return collectSymbols(findDrawings(sources.path("symbols")), sources.path());
}

TEST_F(ArtworkTest, AFamilyIsRenderedFromItsTableAndItsParts) {
    // Two rows come from the range 1..2, with n as the number. The sine takes degrees, so sin(30)
    // is 0.5 and x is -2 + n * 2, which gives 2 for the second bar. The include hands x to the
    // part, while the colour reaches it from the table.
    const Sources sources({
        {"parts/bar.svg", svg("<rect x='{{x}}' width='2' height='4' fill='{{color}}'/>")},
        {"pictures/ui/bar.svg", svg("<include href='parts/bar.svg' x='{{= -2 + n * (1 + 2 * sin(30))}}'/>",
                                    "viewBox='0 0 6 4' data-density='3'")},
        {"pictures/ui/bar.variants", "# Bars\nname | color\nred/bar_{1..2} | #f00\n"},
    });
    const Files files = picturesOf(sources);

    ASSERT_EQ(files.size(), 2U);
    const QImage second = QImage::fromData(files.at("res/ui/red/bar_2.png"));
    // A view of 6 by 4 at density 3 gives 18 by 12 pixels. The bar starts at x = 2, so pixel 6 is
    // the first red one and pixel 5 is still clear.
    EXPECT_EQ(second.size(), QSize(18, 12));
    EXPECT_EQ(second.text("density"), "3");
    EXPECT_EQ(second.pixel(5, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(second.pixel(6, 0), qRgb(255, 0, 0));
}

TEST_F(ArtworkTest, FramesAreOrderedByNumberAndNotByName) {
    const Sources sources({
        {"symbols/fx/spark.svg", svg("<rect id='frame{{n}}' width='9' height='9'/>")},
        {"symbols/fx/spark.variants", "name\nspark@{1..11}"},
        {"symbols/logo.svg", svg("<circle r='5'/>", "viewBox='-5 -5 10 10' data-kind='bitmap'")},
    });
    const Symbols symbols = symbolsOf(sources);

    ASSERT_EQ(symbols.at("spark").parts.size(), 11);
    // Sorted by name, frames 10 and 11 would follow frame 1 and put frame 8 at this index.
    EXPECT_TRUE(symbols.at("spark").parts[9].contains("'frame10'"));
    EXPECT_EQ(symbols.at("logo").kind, Symbol::Bitmap);
    // The view is 10 units wide and no density is given, so the default is 2 pixels to the unit.
    EXPECT_EQ(QImage::fromData(symbols.at("logo").parts[0]).size(), QSize(20, 20));
}

TEST_F(ArtworkTest, AFaultNamesItsFile) {
    // Each case holds one fault. The circle at 50 lies outside the view and draws nothing; the two
    // drawings named bad clash because a symbol's name leaves out its folder; and a series that
    // starts at @2 has a gap where 1 should be.
    const std::pair<SourceFiles, std::string> cases[] = {
        {{{"symbols/bad.svg", svg("<rect")}}, "broken drawing"},
        {{{"symbols/bad.svg", svg("<rect width='9' height='9' fill='url(#nowhere)'/>")}}, "nowhere"},
        {{{"symbols/bad.svg", svg("<circle cx='50' r='5'/>")}}, "empty"},
        {{{"symbols/bad.svg", svg("<circle r='5'/>", "")}}, "viewBox"},
        {{{"symbols/bad.svg", svg("<mask/>")}}, "<mask>"},
        {{{"symbols/bad.svg", svg("<circle r='{{size}}'/>")}}, "unknown parameter \"size\""},
        {{{"symbols/bad.svg", svg("<circle r='{{= 2 * (3}}'/>")}}, "\")\" is missing"},
        {{{"symbols/bad.svg", svg("<include href='symbols/bad.svg'/>")}}, "includes itself"},
        {{{"symbols/bad.svg", SQUARE}, {"symbols/group/bad.svg", SQUARE}}, "also made by"},
        {{{"symbols/bad@2.svg", SQUARE}}, "without a gap"},
        {{{"symbols/bad.svg", SQUARE}, {"symbols/bad.variants", "name | size\na"}}, "1 cells under 2"},
        {{{"pictures/bad.svg", SQUARE}, {"pictures/bad.variants", "name\na\na"}}, "also made by"},
        {{{"pictures/bad.v2.svg", SQUARE}}, "dot"},
    };
    for (const auto& [files, fault] : cases) {
        const Sources sources(files);
        // Pictures are made first, so a case with symbols alone must get past the absent pictures
        // folder to reach its own fault.
        EXPECT_THAT([&] { (picturesOf(sources), symbolsOf(sources)); }, failsWith("/bad", fault));
    }
}

} // namespace
} // namespace packer
